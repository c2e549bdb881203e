#include "import/route_xml_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "import/route_values.h"

namespace kv {
namespace {

// The elements the reader acts on, by local name (GPX 1.0 and 1.1 differ only in namespace).
enum class Tag : uint8_t {
  Other,
  Wpt,
  Rte,
  RtePt,
  Trk,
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

constexpr TagName kTags[] = {
    {"wpt", Tag::Wpt},
    {"rte", Tag::Rte},
    {"rtept", Tag::RtePt},
    {"trk", Tag::Trk},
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

constexpr char kNamespaceSeparator = '\x01';
// Texts longer than this (a name, a time, one coordinate tuple) are cut; a cut number or
// time does not parse.
constexpr size_t kMaxText = 4096;

Tag TagOf(const char* name) {
  const char* local = std::strrchr(name, kNamespaceSeparator);
  local = local ? local + 1 : name;
  for (const TagName& entry : kTags) {
    if (std::strcmp(entry.local, local) == 0) return entry.tag;
  }
  return Tag::Other;
}

const char* Attribute(const char** attributes, const char* wanted) {
  for (size_t i = 0; attributes[i]; i += 2) {
    if (std::strcmp(attributes[i], wanted) == 0) return attributes[i + 1];
  }
  return nullptr;
}

struct PointFault {
  size_t number;  // counted from 1 in the route
  std::string reason;
};

}  // namespace

struct RouteXmlReader::State {
  XML_Parser parser = nullptr;
  std::optional<RouteChoice> choice;
  FileListing listing;
  ReadFailure wellFormed;  // WrongFormat once the document is found broken
  std::vector<Tag> open;   // the open elements, innermost last

  // The route being read: a GPX rte or trk, or a KML Placemark.
  bool inEntry = false;
  size_t entryDepth = 0;
  bool placemark = false;
  bool hasLine = false;
  bool hasTrack = false;
  bool hasPoint = false;
  RouteListing entry;
  bool keeping = false;
  std::vector<RoutePoint> points;
  std::optional<PointFault> fault;  // the first bad point of the route being read

  // The route kept.
  bool chosenDone = false;
  std::string chosenName;
  std::vector<RoutePoint> chosen;
  std::optional<PointFault> chosenFault;

  // A GPX point being read, a text being collected, a KML coordinate token.
  RoutePoint pending;
  std::optional<std::string> pendingFault;
  bool collecting = false;
  std::string text;
  std::string token;
  size_t trackFirst = 0;  // first point of the current gx:Track in `points`
  std::vector<std::optional<int64_t>> whens;

  Tag Parent(size_t up = 1) const {
    return open.size() > up ? open[open.size() - 1 - up] : Tag::Other;
  }

  void BeginEntry(RouteKind kind, bool isPlacemark) {
    inEntry = true;
    entryDepth = open.size();
    placemark = isPlacemark;
    hasLine = hasTrack = hasPoint = false;
    entry = RouteListing{"", kind, 0};
    points.clear();
    fault.reset();
    keeping = false;
    if (choice && !chosenDone) {
      keeping = choice->name ? true : listing.routes.size() == choice->index.value_or(0);
    }
  }

  void EndEntry() {
    inEntry = false;
    if (placemark && !hasLine) {
      if (hasPoint) ++listing.waypoints;
      return;
    }
    if (placemark) entry.kind = hasTrack ? RouteKind::Track : RouteKind::Route;
    if (keeping && (!choice->name || *choice->name == entry.name)) {
      chosenDone = true;
      chosenName = entry.name;
      chosen = std::move(points);
      chosenFault = std::move(fault);
    }
    points.clear();
    listing.routes.push_back(std::move(entry));
  }

  // One more point of the route; `reason` says why it is not a position.
  void AddPoint(const RoutePoint& point, std::optional<std::string> reason) {
    ++entry.pointCount;
    if (!keeping) return;
    if (!reason) reason = PositionFault(point.latitude, point.longitude);
    if (reason) {
      if (!fault) fault = PointFault{entry.pointCount, *reason};
      return;
    }
    points.push_back(point);
  }

  void AddKmlTuple(std::string_view text, char separator) {
    hasLine = true;
    if (!keeping) {
      ++entry.pointCount;
      return;
    }
    auto tuple = ParseKmlTuple(text, separator);
    if (!tuple) {
      AddPoint({}, "\"" + std::string(text.substr(0, 40)) + "\" is not a position");
      return;
    }
    AddPoint({tuple->latitude, tuple->longitude, tuple->altitude, std::nullopt}, std::nullopt);
  }

  void StartGpxPoint(const char** attributes) {
    pending = RoutePoint{};
    const char* latitude = Attribute(attributes, "lat");
    const char* longitude = Attribute(attributes, "lon");
    auto lat = latitude ? ParseDecimal(latitude) : std::nullopt;
    auto lon = longitude ? ParseDecimal(longitude) : std::nullopt;
    pendingFault.reset();
    if (!lat || !lon) {
      pendingFault = "lat and lon must be decimal degrees";
    } else {
      pending.latitude = *lat;
      pending.longitude = *lon;
    }
  }

  void Start(const char* name, const char** attributes) {
    const Tag tag = TagOf(name);
    open.push_back(tag);
    collecting = false;
    switch (tag) {
      case Tag::Rte:
      case Tag::Trk:
        if (!inEntry) BeginEntry(tag == Tag::Rte ? RouteKind::Route : RouteKind::Track, false);
        break;
      case Tag::Placemark:
        if (!inEntry) BeginEntry(RouteKind::Route, true);
        break;
      case Tag::RtePt:
      case Tag::TrkPt:
        if (inEntry && !placemark) StartGpxPoint(attributes);
        break;
      case Tag::Wpt:
        if (!inEntry) ++listing.waypoints;
        break;
      case Tag::Point:
        if (inEntry && placemark) hasPoint = true;
        break;
      case Tag::Track:
        if (inEntry && placemark) {
          hasLine = hasTrack = true;
          trackFirst = points.size();
          whens.clear();
        }
        break;
      case Tag::Name:
        collecting = inEntry && open.size() == entryDepth + 1;
        break;
      case Tag::Ele:
      case Tag::Time:
        collecting = inEntry && keeping && (Parent() == Tag::RtePt || Parent() == Tag::TrkPt);
        break;
      case Tag::When:
        collecting = inEntry && keeping && Parent() == Tag::Track;
        break;
      case Tag::Coord:
        collecting = inEntry && Parent() == Tag::Track;
        break;
      case Tag::Coordinates:
        if (inEntry && placemark && Parent() == Tag::LineString) hasLine = true;
        break;
      default:
        break;
    }
    text.clear();
    token.clear();
  }

  bool InLineCoordinates() const {
    return inEntry && placemark && !open.empty() && open.back() == Tag::Coordinates &&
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
    if (inEntry) EndInEntry(tag);
    open.pop_back();
    if (inEntry && open.size() + 1 == entryDepth) EndEntry();
    collecting = false;
    text.clear();
  }

  void EndInEntry(Tag tag) {
    switch (tag) {
      case Tag::Name:
        if (collecting) {
          const std::string_view trimmed = Trimmed(text);
          entry.name.assign(trimmed);
          if (keeping && choice->name && *choice->name != entry.name) keeping = false;
        }
        break;
      case Tag::Ele:
        if (collecting) pending.elevation = ParseDecimal(text);
        break;
      case Tag::Time:
        if (collecting) pending.time = ParseXmlTime(text);
        break;
      case Tag::RtePt:
      case Tag::TrkPt:
        if (!placemark) AddPoint(pending, pendingFault);
        break;
      case Tag::Coordinates:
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
        if (keeping && placemark) {
          for (size_t i = trackFirst; i < points.size() && i - trackFirst < whens.size(); ++i) {
            points[i].time = whens[i - trackFirst];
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

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  static_cast<RouteXmlReader::State*>(data)->Start(name, attributes);
}
void XMLCALL OnEnd(void* data, const XML_Char*) {
  static_cast<RouteXmlReader::State*>(data)->End();
}
void XMLCALL OnCharacters(void* data, const XML_Char* text, int length) {
  static_cast<RouteXmlReader::State*>(data)->Characters(text, length);
}

}  // namespace

RouteXmlReader::RouteXmlReader(std::optional<RouteChoice> choice) : state_(new State) {
  state_->choice = std::move(choice);
  state_->parser = XML_ParserCreateNS(nullptr, kNamespaceSeparator);
  XML_SetUserData(state_->parser, state_.get());
  XML_SetElementHandler(state_->parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(state_->parser, OnCharacters);
}

RouteXmlReader::~RouteXmlReader() {
  if (state_->parser) XML_ParserFree(state_->parser);
}

bool RouteXmlReader::Feed(const char* data, size_t size, bool last) {
  State& s = *state_;
  if (s.wellFormed.problem != ReadProblem::None) return false;
  if (!s.parser) {
    s.wellFormed = {ReadProblem::WrongFormat, "the XML parser could not be created"};
    return false;
  }
  if (XML_Parse(s.parser, data, static_cast<int>(size), last) != XML_STATUS_ERROR) return true;
  s.wellFormed = {ReadProblem::WrongFormat,
                  "line " + std::to_string(XML_GetCurrentLineNumber(s.parser)) + ", column " +
                      std::to_string(XML_GetCurrentColumnNumber(s.parser) + 1) + ": " +
                      XML_ErrorString(XML_GetErrorCode(s.parser))};
  return false;
}

const FileListing& RouteXmlReader::Listing() const { return state_->listing; }

ReadFailure RouteXmlReader::Failure() const {
  const State& s = *state_;
  if (s.wellFormed.problem != ReadProblem::None) return s.wellFormed;
  if (s.listing.routes.empty()) return {ReadProblem::NoData, "no route or track in the file"};
  if (!s.choice) return {};
  if (!s.chosenDone) return {ReadProblem::NoSuchRoute, "no such route or track in the file"};
  const std::string named = "\"" + s.chosenName + "\"";
  if (s.chosenFault) {
    return {ReadProblem::BadPoint, "point " + std::to_string(s.chosenFault->number) + " of " +
                                       named + ": " + s.chosenFault->reason};
  }
  if (s.chosen.size() < 2) {
    return {ReadProblem::NoData, named + " has " + std::to_string(s.chosen.size()) + " point" +
                                     (s.chosen.size() == 1 ? "" : "s")};
  }
  return {};
}

const std::string& RouteXmlReader::ChosenName() const { return state_->chosenName; }

std::vector<RoutePoint> RouteXmlReader::TakePoints() {
  if (Failure().problem != ReadProblem::None) return {};
  return std::move(state_->chosen);
}

}  // namespace kv
