/*
 * Reads a GPX or KML document with expat, one piece at a time. Expat calls back into State, which
 * keeps a stack of open elements to decide where a route, a part and a point begin and end. It
 * gathers names, times, elevations and coordinates and hands them to a RouteCollector, which lists
 * every route and keeps the points it was asked for. Feed remembers the first parse error and
 * refuses every later piece. Failure reports that error before any problem the collector found
 * with the chosen route.
 */
#include "import/route_xml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "import/route_collector.h"
#include "import/route_values.h"
#include "import/single_byte_encodings.h"

namespace kv {
namespace {

// The elements the reader acts on, by local name (GPX 1.0 and 1.1 differ only in namespace).
enum class Tag : uint8_t {
  Other,
  Wpt,
  Rte,
  RtePt,
  Trk,
  TrkSeg,
  TrkPt,
  Ele,
  Time,
  Name,
  Placemark,
  LineString,
  Coordinates,
  Track,  // gx:Track
  When,
  Coord,  // gx:coord
  Point,
};

struct TagName {
  const char* local;
  Tag tag;
};

// Matching is exact and case-sensitive, and is done by a linear scan on every start tag.
constexpr TagName kTags[] = {
    {"wpt", Tag::Wpt},
    {"rte", Tag::Rte},
    {"rtept", Tag::RtePt},
    {"trk", Tag::Trk},
    {"trkseg", Tag::TrkSeg},
    {"trkpt", Tag::TrkPt},
    {"ele", Tag::Ele},
    {"time", Tag::Time},
    {"name", Tag::Name},
    {"Placemark", Tag::Placemark},
    {"LineString", Tag::LineString},
    {"coordinates", Tag::Coordinates},
    {"Track", Tag::Track},
    {"when", Tag::When},
    {"coord", Tag::Coord},
    {"Point", Tag::Point},
};

// Expat, created with namespace processing, joins a namespace URI and a local name with this
// character. TagOf splits on it.
constexpr char kNamespaceSeparator = '\x01';
// Texts longer than this (a name, a time, one coordinate tuple) are cut; a cut number or
// time does not parse.
constexpr size_t kMaxText = 4096;

// A GPX 1.1 trkpt arrives as its namespace URI, the separator and "trkpt". An element outside any
// namespace arrives as its bare name.
Tag TagOf(const char* name) {
  const char* local = std::strrchr(name, kNamespaceSeparator);
  local = local ? local + 1 : name;
  for (const TagName& entry : kTags) {
    if (std::strcmp(entry.local, local) == 0) return entry.tag;
  }
  return Tag::Other;
}

// Expat's attribute array alternates names and values and ends with a null. Unprefixed attributes
// such as lat and lon are not namespace-expanded, so the plain name matches.
const char* Attribute(const char** attributes, const char* wanted) {
  for (size_t i = 0; attributes[i]; i += 2) {
    if (std::strcmp(attributes[i], wanted) == 0) return attributes[i + 1];
  }
  return nullptr;
}

}  // namespace

struct RouteXmlReader::State {
  XML_Parser parser = nullptr;
  RouteCollector routes;
  ReadFailure wellFormed;  // WrongFormat once the document is found broken
  std::vector<Tag> open;   // the open elements, innermost last

  // The route being read: a GPX rte or trk, or a KML Placemark.
  size_t entryDepth = 0;
  // In a KML Placemark, hasLine marks a LineString's coordinates or a gx:Track, hasTrack a
  // gx:Track, and hasPoint a Point. EndEntry reads all three.
  bool placemark = false;
  bool hasLine = false;
  bool hasTrack = false;
  bool hasPoint = false;

  // A GPX point being read, a text being collected, a KML coordinate token.
  RoutePoint pending;
  std::optional<std::string> pendingFault;
  bool collecting = false;
  std::string text;
  std::string token;
  size_t trackFirst = 0;  // first kept point of the current gx:Track
  // The when times of the current gx:Track, in document order. At the track's close they are
  // paired by position with the points kept from trackFirst.
  std::vector<std::optional<int64_t>> whens;

  State(std::optional<RouteChoice> choice, bool keepAll) : routes(std::move(choice), keepAll) {}

  bool InEntry() const { return routes.InRoute(); }

  // Start runs after its push and End before its pop, so Parent() is the element that encloses the
  // one starting or ending. It is Other near the root.
  Tag Parent(size_t up = 1) const {
    return open.size() > up ? open[open.size() - 1 - up] : Tag::Other;
  }

  // A Placemark starts as a Route with parts of kind Line; EndEntry settles its kind once its
  // contents are known.
  void BeginEntry(RouteKind kind, bool isPlacemark) {
    entryDepth = open.size();
    placemark = isPlacemark;
    hasLine = hasTrack = hasPoint = false;
    routes.BeginRoute(kind, isPlacemark ? PartKind::Line : PartKind::Segment);
  }

  void EndEntry() {
    // For example, a Placemark holding only a Point is dropped as a route and counted as a
    // waypoint; one holding neither a line nor a Point is dropped and not counted.
    if (placemark && !hasLine) {
      routes.DropRoute();
      if (hasPoint) routes.AddWaypoint();
      return;
    }
    if (placemark) routes.SetKind(hasTrack ? RouteKind::Track : RouteKind::Route);
    routes.EndRoute();
  }

  void AddKmlTuple(std::string_view text, char separator) {
    hasLine = true;
    // When this route's points are not kept, the tuple is not parsed; only its count matters for
    // the listing.
    if (!routes.Keeping()) {
      routes.AddPoint({}, std::nullopt);  // counted only
      return;
    }
    auto tuple = ParseKmlTuple(text, separator);
    if (!tuple) {
      // At most the first 40 characters of the bad text are quoted in the fault.
      routes.AddPoint({}, "\"" + std::string(text.substr(0, 40)) + "\" is not a position");
      return;
    }
    routes.AddPoint({tuple->latitude, tuple->longitude, tuple->altitude, std::nullopt},
                    std::nullopt);
  }

  void StartGpxPoint(const char** attributes) {
    // Resetting here keeps a previous point's ele or time from carrying over to a point that has
    // none.
    pending = RoutePoint{};
    const char* latitude = Attribute(attributes, "lat");
    const char* longitude = Attribute(attributes, "lon");
    auto lat = latitude ? ParseDecimal(latitude) : std::nullopt;
    auto lon = longitude ? ParseDecimal(longitude) : std::nullopt;
    // One write of the fault per branch: GCC 14 takes a reset followed by an assignment for a
    // read of a string never made.
    if (!lat || !lon) {
      pendingFault = std::string("lat and lon must be decimal degrees");
    } else {
      pendingFault.reset();
      pending.latitude = *lat;
      pending.longitude = *lon;
    }
  }

  void Start(const char* name, const char** attributes) {
    const Tag tag = TagOf(name);
    open.push_back(tag);
    // Collecting is cleared on every start tag, so text is gathered only while no child element
    // has opened inside the element being read.
    collecting = false;
    switch (tag) {
      case Tag::Rte:
      case Tag::Trk:
        // A rte or trk opened while an entry is already open does not begin a new entry.
        if (!InEntry()) BeginEntry(tag == Tag::Rte ? RouteKind::Route : RouteKind::Track, false);
        break;
      case Tag::TrkSeg:
        if (InEntry() && !placemark) routes.BeginPart();
        break;
      case Tag::Placemark:
        if (!InEntry()) BeginEntry(RouteKind::Route, true);
        break;
      case Tag::RtePt:
      case Tag::TrkPt:
        if (InEntry() && !placemark) StartGpxPoint(attributes);
        break;
      case Tag::Wpt:
        if (!InEntry()) routes.AddWaypoint();
        break;
      case Tag::Point:
        if (InEntry() && placemark) hasPoint = true;
        break;
      case Tag::LineString:
        if (InEntry() && placemark) routes.BeginPart();
        break;
      case Tag::Track:
        if (InEntry() && placemark) {
          hasLine = hasTrack = true;
          routes.BeginPart();
          // The index in the kept points where this gx:Track's points will begin; the whens are
          // applied only when points are kept.
          trackFirst = routes.Keeping() ? routes.KeptPoints().size() : 0;
          whens.clear();
        }
        break;
      case Tag::Name:
        // Only a name that is a direct child of the entry names it; for example, a name inside a
        // trkpt does not.
        collecting = InEntry() && open.size() == entryDepth + 1;
        break;
      case Tag::Ele:
      case Tag::Time:
        // Elevations and times are needed only for kept points, since the listing holds names,
        // counts and parts.
        collecting =
            InEntry() && routes.Keeping() && (Parent() == Tag::RtePt || Parent() == Tag::TrkPt);
        break;
      case Tag::When:
        collecting = InEntry() && routes.Keeping() && Parent() == Tag::Track;
        break;
      case Tag::Coord:
        // A gx:coord is collected even when its route is not kept, because every coord is counted.
        collecting = InEntry() && Parent() == Tag::Track;
        break;
      case Tag::Coordinates:
        if (InEntry() && placemark && Parent() == Tag::LineString) hasLine = true;
        break;
      default:
        break;
    }
    text.clear();
    token.clear();
  }

  // Only coordinates directly inside a LineString are read as a line; a Point's coordinates are
  // ignored.
  bool InLineCoordinates() const {
    return InEntry() && placemark && !open.empty() && open.back() == Tag::Coordinates &&
           Parent() == Tag::LineString;
  }

  void Characters(const char* data, int length) {
    if (collecting) {
      if (text.size() < kMaxText) {
        text.append(data, std::min(static_cast<size_t>(length), kMaxText - text.size()));
      }
      return;
    }
    if (!InLineCoordinates()) return;
    // Whitespace-separated tuples, split across as many pieces as expat likes.
    for (int i = 0; i < length; ++i) {
      const char c = data[i];
      if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        if (!token.empty()) AddKmlTuple(token, ',');
        token.clear();
      } else if (token.size() < kMaxText) {
        token.push_back(c);
      }
    }
  }

  void End() {
    const Tag tag = open.empty() ? Tag::Other : open.back();
    // This runs before the pop, so open.back() and Parent() still describe the closing element.
    if (InEntry()) EndInEntry(tag);
    open.pop_back();
    if (InEntry() && open.size() + 1 == entryDepth) EndEntry();
    collecting = false;
    text.clear();
  }

  void EndInEntry(Tag tag) {
    switch (tag) {
      case Tag::Name:
        if (collecting) routes.SetName(std::string(Trimmed(text)));
        break;
      case Tag::Ele:
        // An elevation that does not parse leaves none, with no fault.
        if (collecting) pending.elevation = ParseDecimal(text);
        break;
      case Tag::Time:
        if (collecting) {
          pending.time = ParseXmlTime(text);
          pending.timeUnreadable = !pending.time;
        }
        break;
      case Tag::RtePt:
      case Tag::TrkPt:
        if (!placemark) routes.AddPoint(pending, pendingFault);
        break;
      case Tag::Coordinates:
        // The last tuple needs no trailing whitespace; it is flushed here when coordinates closes.
        if (InLineCoordinates() && !token.empty()) AddKmlTuple(token, ',');
        token.clear();
        break;
      case Tag::When:
        if (collecting) whens.push_back(ParseXmlTime(text));
        break;
      case Tag::Coord:
        if (collecting) AddKmlTuple(text, ' ');
        break;
      case Tag::Track:
        if (routes.Keeping() && placemark) {
          std::vector<RoutePoint>& points = routes.KeptPoints();
          // Pairing stops at the shorter list: three coords with two whens leave the third point
          // without a time.
          for (size_t i = trackFirst; i < points.size() && i - trackFirst < whens.size(); ++i) {
            points[i].time = whens[i - trackFirst];
            points[i].timeUnreadable = !points[i].time;
          }
        }
        break;
      default:
        break;
    }
  }

  static std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::strchr(" \t\r\n", s.front())) s.remove_prefix(1);
    while (!s.empty() && std::strchr(" \t\r\n", s.back())) s.remove_suffix(1);
    return s;
  }
};

namespace {

// The user data is the State pointer registered in the constructor.
void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  static_cast<RouteXmlReader::State*>(data)->Start(name, attributes);
}
void XMLCALL OnEnd(void* data, const XML_Char*) {
  static_cast<RouteXmlReader::State*>(data)->End();
}
void XMLCALL OnCharacters(void* data, const XML_Char* text, int length) {
  static_cast<RouteXmlReader::State*>(data)->Characters(text, length);
}

// Files from Windows tools declare their code page ("windows-1252"); expat itself knows only
// UTF-8, UTF-16, ISO-8859-1 and US-ASCII.
int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
  const std::optional<SingleByteMap> map = SingleByteEncoding(name);
  if (!map) return XML_STATUS_ERROR;
  // Each byte maps to one character, so no convert function is needed. An unknown name returns an
  // error, which Feed reports as WrongFormat.
  std::copy(map->begin(), map->end(), info->map);
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

// Where the parser stopped, line and column from 1. Expat 2.9 counts them in 64 bits and
// deprecates the older forms, which wrap around on 32-bit systems.
std::string ErrorPosition(XML_Parser parser) {
#if XML_MAJOR_VERSION > 2 || (XML_MAJOR_VERSION == 2 && XML_MINOR_VERSION >= 9)
  const uint64_t line = XML_GetCurrentLineNumber64(parser);
  const uint64_t column = XML_GetCurrentColumnNumber64(parser);
#else
  const uint64_t line = XML_GetCurrentLineNumber(parser);
  const uint64_t column = XML_GetCurrentColumnNumber(parser);
#endif
  // Expat's columns count from 0 and its lines from 1, so only the column is shifted.
  return "line " + std::to_string(line) + ", column " + std::to_string(column + 1);
}

}  // namespace

RouteXmlReader::RouteXmlReader(std::optional<RouteChoice> choice)
    : RouteXmlReader(std::move(choice), false) {}

RouteXmlReader::RouteXmlReader(KeepEveryRoute) : RouteXmlReader(std::nullopt, true) {}

RouteXmlReader::RouteXmlReader(std::optional<RouteChoice> choice, bool keepAll)
    : state_(new State(std::move(choice), keepAll)) {
  // If the parser cannot be created, it stays null; Feed then reports WrongFormat and the
  // destructor frees nothing.
  state_->parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
  XML_SetUserData(state_->parser, state_.get());
  XML_SetElementHandler(state_->parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(state_->parser, OnCharacters);
  XML_SetUnknownEncodingHandler(state_->parser, OnUnknownEncoding, nullptr);
}

RouteXmlReader::~RouteXmlReader() {
  if (state_->parser) XML_ParserFree(state_->parser);
}

bool RouteXmlReader::Feed(const char* data, size_t size, bool last) {
  State& s = *state_;
  // Once a document is found broken, every later piece is refused without parsing.
  if (s.wellFormed.problem != ReadProblem::None) return false;
  if (!s.parser) {
    s.wellFormed = {ReadProblem::WrongFormat, "the XML parser could not be created"};
    return false;
  }
  if (XML_Parse(s.parser, data, static_cast<int>(size), last) != XML_STATUS_ERROR) return true;
  s.wellFormed = {ReadProblem::WrongFormat,
                  ErrorPosition(s.parser) + ": " + XML_ErrorString(XML_GetErrorCode(s.parser))};
  return false;
}

const FileListing& RouteXmlReader::Listing() const { return state_->routes.Listing(); }

ReadFailure RouteXmlReader::Failure() const {
  const State& s = *state_;
  if (s.wellFormed.problem != ReadProblem::None) return s.wellFormed;
  return s.routes.ChosenFailure();
}

const std::string& RouteXmlReader::ChosenName() const { return state_->routes.ChosenName(); }

std::vector<RoutePoint> RouteXmlReader::TakePoints() {
  // The chosen points are taken only when both the document and the chosen route are without a
  // problem.
  if (Failure().problem != ReadProblem::None) return {};
  return state_->routes.TakeChosenPoints();
}

std::vector<ReadRoute> RouteXmlReader::TakeRoutes() {
  if (Failure().problem != ReadProblem::None) return {};
  return state_->routes.TakeRoutes();
}

}  // namespace kv
