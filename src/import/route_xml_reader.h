// A streaming reader of GPX 1.0/1.1 and KML 2.2 documents on expat. It takes the file in
// pieces and keeps the listing (every route's name, point count and parts) and the points of
// the one route chosen, so a file of any size needs little memory; or, asked to, every route's
// points, so that the choice can follow one reading. No I/O of its own. Besides the encodings
// expat knows, it reads the single-byte code pages of Windows tools (single_byte_encodings.h).
//
// GPX: rte/rtept and trk/trkseg/trkpt with ele and time, each trkseg a part of its track; wpt
// counted apart. KML: a Placemark's LineString coordinates ("lon,lat[,alt]") and gx:Track
// when/gx:coord pairs, each LineString or gx:Track a part (a MultiGeometry or gx:MultiTrack
// holds several); Placemarks holding only a Point counted as waypoints.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/route_collector.h"
#include "import/route_types.h"

namespace kv {

class RouteXmlReader {
 public:
  // With no choice the reader only lists; with one it also keeps that route's points.
  explicit RouteXmlReader(std::optional<RouteChoice> choice);
  // Keeps every route with all its points (TakeRoutes).
  explicit RouteXmlReader(KeepEveryRoute);
  ~RouteXmlReader();
  RouteXmlReader(const RouteXmlReader&) = delete;
  RouteXmlReader& operator=(const RouteXmlReader&) = delete;

  // Parses the next piece of the document; `last` with the final one. False once the document
  // is found not to be well-formed: Failure() then says where ("line 3, column 7: ...").
  bool Feed(const char* data, size_t size, bool last);

  const FileListing& Listing() const;
  // After the last piece: the chosen route's failure (None when its points are good).
  ReadFailure Failure() const;
  // The chosen route's name and points (empty unless Failure() is None).
  const std::string& ChosenName() const;
  std::vector<RoutePoint> TakePoints();
  // Every route, parallel to Listing().routes, when keeping all (empty on a failure).
  std::vector<ReadRoute> TakeRoutes();

  struct State;  // the parser and what it has found; defined beside the parser's callbacks

 private:
  RouteXmlReader(std::optional<RouteChoice> choice, bool keepAll);
  std::unique_ptr<State> state_;
};

}  // namespace kv
