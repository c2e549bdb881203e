// Text from the unit and the user, character by character: the name field as text, UTF-8
// walked with its faults, and what counts as printable.
#include "protocol/unit_text.h"

#include <gtest/gtest.h>

#include "protocol/messages.h"

namespace kv {
namespace {

UserNameField NameOf(std::initializer_list<uint16_t> units) {
  UserNameField field{};
  size_t i = 0;
  for (uint16_t unit : units) {
    field[i++] = static_cast<uint8_t>(unit);
    field[i++] = static_cast<uint8_t>(unit >> 8);
  }
  return field;
}

TEST(UnitTextTest, NameFieldAsText) {
  const struct {
    const char* legend;
    UserNameField field;
    std::string text;
  } cases[] = {
      {"plain", NameOf({'A', 'n', 'n'}), "Ann"},
      {"pair", NameOf({'x', 0xD83D, 0xDE00}), "x\xF0\x9F\x98\x80"},
      {"lone high surrogate", NameOf({'a', 0xD800, 'b'}),
       "a\xEF\xBF\xBD"
       "b"},
      {"lone low surrogate", NameOf({0xDC00, 'b'}),
       "\xEF\xBF\xBD"
       "b"},
      {"high surrogate last", NameOf({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0xD800}),
       "abcdefg\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(UserNameText(c.field), c.text) << c.legend;
}

TEST(UnitTextTest, TextThatIsNotUtf8BecomesReplacementCharactersInTheField) {
  // A stray continuation byte and a surrogate written as UTF-8 are one character each.
  EXPECT_EQ(UserNameFromText("a\x80"
                             "b\xED\xA0\x80"),
            NameOf({'a', 0xFFFD, 'b', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST(UnitTextTest, WalksUtf8) {
  const struct {
    const char* text;
    Utf8Char first;
  } cases[] = {
      {"A", {'A', 1, true}},
      {"\xC3\xA9", {0xE9, 2, true}},
      {"\xE2\x82\xAC", {0x20AC, 3, true}},
      {"\xF0\x9F\x98\x80", {0x1F600, 4, true}},
      {"\x80", {0x80, 1, false}},              // continuation byte alone
      {"\xC0\xAF", {0xC0, 1, false}},          // overlong
      {"\xED\xA0\x80", {0xED, 1, false}},      // a surrogate
      {"\xF4\x90\x80\x80", {0xF4, 1, false}},  // beyond U+10FFFF
      {"\xE2\x82", {0xE2, 1, false}},          // cut short
  };
  for (const auto& c : cases) {
    const Utf8Char got = NextUtf8Char(c.text, 0);
    EXPECT_EQ(got.codePoint, c.first.codePoint) << c.text;
    EXPECT_EQ(got.length, c.first.length) << c.text;
    EXPECT_EQ(got.valid, c.first.valid) << c.text;
  }
}

TEST(UnitTextTest, PrintableText) {
  EXPECT_TRUE(IsPrintableText("Zoë 山田"));
  EXPECT_TRUE(IsPrintableText(""));
  EXPECT_FALSE(
      IsPrintableText("A\x01"
                      "B"));
  EXPECT_FALSE(IsPrintableText("\x1b[2J"));
  EXPECT_FALSE(IsPrintableText("\x7f"));
  EXPECT_FALSE(IsPrintableText("\xC2\x85"));  // NEL, a C1 control
  EXPECT_FALSE(IsPrintableText("\xED\xA0\x80"));
}

}  // namespace
}  // namespace kv
