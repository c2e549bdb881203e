// The data logger's CSV table as kvctl and KVconfig export it, read back as one track: the
// header line first, then a row per record (its date, UTC time, latitude, longitude and
// altitude are used). Other CSV files are refused: their columns could mean anything. Takes
// the file in pieces like the GPX/KML reader, with the same listing, choice and failures.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "import/route_collector.h"
#include "import/route_types.h"

namespace kv {

class LoggerCsvReader {
 public:
  // `name`: the track's, since the table carries none (the file's name).
  LoggerCsvReader(std::optional<RouteChoice> choice, std::string name);
  LoggerCsvReader(KeepEveryRoute, std::string name);

  // The next piece; `last` with the final one. False once the file is found not to be the
  // logger's table: Failure() then says why.
  bool Feed(const char* data, size_t size, bool last);

  const FileListing& Listing() const { return routes_.Listing(); }
  ReadFailure Failure() const;
  const std::string& ChosenName() const { return routes_.ChosenName(); }
  std::vector<RoutePoint> TakePoints();
  std::vector<ReadRoute> TakeRoutes();

 private:
  void Line(std::string_view line);
  void Row(std::string_view row);

  RouteCollector routes_;
  std::string name_;
  ReadFailure format_;
  std::string line_;  // the line being read, cut at a length no row has
  size_t lineNumber_ = 0;
  bool ended_ = false;
};

}  // namespace kv
