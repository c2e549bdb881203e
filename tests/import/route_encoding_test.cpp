// Route files in the single-byte code pages of Windows tools: the names come out in UTF-8;
// a byte the declared code page leaves undefined, or a code page nobody knows, is refused.
#include <gtest/gtest.h>

#include "import/route_xml_reader.h"
#include "import/single_byte_encodings.h"

namespace kv {
namespace {

// One row of a case table: the code page named in the XML declaration, the raw bytes of the route
// name, and what must come back. The refusal test reuses the third field for the expected error
// detail instead of UTF-8.
struct EncodingCase {
  const char* encoding;
  std::string name;      // in that encoding
  std::string expected;  // UTF-8
};

// What one read leaves behind: the failure (problem None when all went well), the listing of
// routes, and the points taken from the reader.
struct Read {
  ReadFailure failure;
  FileListing listing;
  std::vector<RoutePoint> points;
};

// A GPX track named `name`, declared in `encoding`, read whole.
Read ReadGpx(const std::string& encoding, const std::string& name) {
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"" + encoding +
      "\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\"><trk><name>" + name +
      "</name><trkseg><trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"1.1\" lon=\"2\"/></trkseg>"
      "</trk></gpx>";
  RouteXmlReader reader{RouteChoice{}};
  // The whole document goes in as one piece marked last, so the reader finishes in this one call
  // and its failure, listing and points are final.
  reader.Feed(document.data(), document.size(), true);
  return {reader.Failure(), reader.Listing(), reader.TakePoints()};
}

TEST(RouteEncodingTest, SingleByteCodePagesReadAsTheirCharacters) {
  // One code page appears under several spellings (windows-1252, Windows-1252, cp1252; ISO-8859-1,
  // latin1), so each spelling must be accepted as the same table.
  const EncodingCase cases[] = {
      {"windows-1252",
       "Caf\xE9 \x80 \x93"
       "Col\x94",
       "Café € “Col”"},
      {"Windows-1252", "\x8A\x9F", "ŠŸ"},
      {"cp1252", "Z\xFCrich", "Zürich"},
      {"ISO-8859-1", "Z\xFCrich", "Zürich"},  // expat's own
      {"latin1", "Z\xFCrich \xA4", "Zürich ¤"},
      {"ISO-8859-15", "\xA4 \xBC\xBD", "€ Œœ"},
      {"windows-1250",
       "\x8A\xE1r\xE1\x9A \xA3\xF3"
       "d\x9F",
       "Šáráš Łódź"},
      {"ISO-8859-2",
       "\xA3\xF3"
       "d\xBC",
       "Łódź"},
      {"windows-1251", "\xCF\xF0\xE8\xFE\xF2", "Приют"},
      {"windows-1253", "\xC1\xE8\xDE\xED\xE1", "Αθήνα"},
      {"windows-1254", "\xDDstanbul \xF0", "İstanbul ğ"},
      {"windows-1257", "R\xEEga \xD0", "Rīga Š"},
  };
  for (const EncodingCase& c : cases) {
    const Read read = ReadGpx(c.encoding, c.name);
    EXPECT_EQ(read.failure.problem, ReadProblem::None) << c.encoding << ": " << read.failure.detail;
    // ASSERT ends this case before routes[0] is read if the listing does not hold exactly one
    // route.
    ASSERT_EQ(read.listing.routes.size(), 1u) << c.encoding;
    EXPECT_EQ(read.listing.routes[0].name, c.expected) << c.encoding;
    // Both trkpt elements must survive, whatever encoding the name is in.
    EXPECT_EQ(read.points.size(), 2u) << c.encoding;
  }
}

TEST(RouteEncodingTest, UndefinedBytesAndUnknownCodePagesAreRefused) {
  const EncodingCase cases[] = {
      {"windows-1252", "A\x81", "line 2, column 74: not well-formed (invalid token)"},
      {"windows-1251", "\x98", "line 2, column 73: not well-formed (invalid token)"},
      {"KOI8-R", "\xF0", "line 1, column 31: unknown encoding"},
      {"x-mac-roman", "A", "line 1, column 31: unknown encoding"},
  };
  for (const EncodingCase& c : cases) {
    const Read read = ReadGpx(c.encoding, c.name);
    EXPECT_EQ(read.failure.problem, ReadProblem::WrongFormat) << c.encoding;
    EXPECT_EQ(read.failure.detail, c.expected) << c.encoding;
  }
}

// Every code page maps its lower half to ASCII and each defined byte to one character.
TEST(RouteEncodingTest, EveryCodePageIsAFullTable) {
  for (const char* name : {"windows-1250", "windows-1251", "windows-1252", "windows-1253",
                           "windows-1254", "windows-1257", "ISO-8859-2", "ISO-8859-15", "LATIN1"}) {
    // The table is indexed by byte value 0..255, and -1 marks a byte the code page leaves
    // undefined.
    const auto map = SingleByteEncoding(name);
    ASSERT_TRUE(map) << name;
    for (int byte = 0; byte < 128; ++byte) EXPECT_EQ((*map)[byte], byte) << name;
    int defined = 0;
    for (int byte = 128; byte < 256; ++byte) {
      // An upper byte is either undefined or maps to a character at or above 0x80 and below
      // 0xFFFE.
      EXPECT_TRUE((*map)[byte] == -1 || ((*map)[byte] >= 0x80 && (*map)[byte] < 0xFFFE)) << name;
      defined += (*map)[byte] >= 0;
    }
    // At least 110 of the 128 upper bytes must be defined for a table to count as full.
    EXPECT_GE(defined, 110) << name;
  }
  // A name that is not a single-byte code page gets no table, and that includes the truncated
  // windows-125.
  EXPECT_FALSE(SingleByteEncoding("UTF-8"));
  EXPECT_FALSE(SingleByteEncoding("windows-125"));
}

}  // namespace
}  // namespace kv
