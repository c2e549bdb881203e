// A streaming reader of GPX 1.0/1.1 and KML 2.2 documents on expat. It takes the file in
// pieces and keeps only the listing (every route's name and point count) and the points of
// the one route chosen, so a file of any size needs little memory. No I/O of its own.
//
// GPX: rte/rtept and trk/trkseg/trkpt with ele and time (a track's segments joined in
// order); wpt counted apart. KML: a Placemark's LineString coordinates ("lon,lat[,alt]") and
// gx:Track when/gx:coord pairs (several of them in one Placemark joined in order); Placemarks
// holding only a Point counted as waypoints.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/route_types.h"

namespace kv {

class RouteXmlReader {
 public:
  // With no choice the reader only lists; with one it also keeps that route's points.
  explicit RouteXmlReader(std::optional<RouteChoice> choice);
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

  struct State;  // the parser and what it has found; defined beside the parser's callbacks

 private:
  std::unique_ptr<State> state_;
};

}  // namespace kv
