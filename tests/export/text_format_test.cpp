// The locale-free formatter must print exactly what printf prints in the C locale.
#include "export/text_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

#include "export/text_output.h"
#include "support/required_tool.h"

namespace kv {
namespace {

TEST(TextFormat, MatchesPrintfForTheExportConversions) {
  char expected[128];
  // Doubles at the precisions the exports use, including halves and negatives.
  const double values[] = {0.0,        -0.0,       0.5,        1.5,      2.5,    0.125,
                           -0.0000004, 121.765432, -151.2093,  1609.344, 123.45, -2.5,
                           19.4384449, 59.999999,  1e9 + 0.05, 99.95,    0.045,  -1000.0};
  for (const char* format : {"%.1f", "%.2f", "%.3f", "%.6f", "%.7f"}) {
    for (double value : values) {
      std::snprintf(expected, sizeof expected, format, value);
      EXPECT_EQ(Format(format, {value}), expected) << format << " " << value;
    }
  }
  struct IntCase {
    const char* format;
    long long value;
  };
  const IntCase ints[] = {{"%d", 0},      {"%d", -1000}, {"%02d", 5},      {"%02d", -5},
                          {"%04d", 2013}, {"%03d", 7},   {"%09u", 123456}, {"%02X", 10},
                          {"0x%08X", 5},  {"%d", 65535}, {"%02d", 123},    {"%09u", 4294967295LL}};
  for (const IntCase& c : ints) {
    if (std::string(c.format).find('u') != std::string::npos ||
        std::string(c.format).find('X') != std::string::npos) {
      std::snprintf(expected, sizeof expected, c.format, static_cast<unsigned>(c.value));
    } else {
      std::snprintf(expected, sizeof expected, c.format, static_cast<int>(c.value));
    }
    EXPECT_EQ(Format(c.format, {static_cast<int64_t>(c.value)}), expected) << c.format;
  }
  EXPECT_EQ(Format("%s|%ls|%c|%%|%5s", {"a", "Zoë", 'N', "ab"}), "a|Zoë|N|%|   ab");
}

TEST(TextFormat, IgnoresTheUserLocale) {
  // The desktop program runs in the user's locale; exports keep the full stop.
  KV_REQUIRE_TOOL(std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8"),
                  "a locale with a decimal comma (de_DE.UTF-8)");
  EXPECT_EQ(Format("%.3f", {1000.0}), "1000.000");
  std::setlocale(LC_ALL, "C");
}

TEST(TextFormat, EscapesXmlMarkup) {
  EXPECT_EQ(XmlEscaped("Zoë & <Co> \"it's\""), "Zoë &amp; &lt;Co&gt; &quot;it&apos;s&quot;");
}

// What XML 1.0 forbids never reaches a document: controls other than tab, line feed and
// carriage return, U+FFFE and U+FFFF, and bytes that are not UTF-8 become U+FFFD.
TEST(TextFormat, ReplacesWhatXmlForbids) {
  EXPECT_EQ(XmlEscaped("a\tb\nc\rd"), "a\tb\nc\rd");
  EXPECT_EQ(XmlEscaped("A\x01"
                       "B"),
            "A\xEF\xBF\xBD"
            "B");
  EXPECT_EQ(XmlEscaped("\x1b[0m"), "\xEF\xBF\xBD[0m");
  EXPECT_EQ(XmlEscaped("\xEF\xBF\xBF"), "\xEF\xBF\xBD");                          // U+FFFF
  EXPECT_EQ(XmlEscaped("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // a surrogate
  EXPECT_EQ(XmlEscaped("\xC2\x85"), "\xC2\x85");  // NEL is allowed in XML 1.0
  EXPECT_EQ(XmlEscaped("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace kv
