/*
 * Reads the data logger's CSV table as one track, fed in chunks. Bytes are gathered into lines,
 * the first line must be the table's header, and each later non-empty line becomes a point handed
 * to routes_, which keeps it or only counts it. Feed with last set flushes the final line and ends
 * the route once, and a format problem stops all further reading.
 */
#include "import/logger_csv_reader.h"

#include <string_view>

#include "export/nmea_writer.h"
#include "import/route_values.h"

namespace kv {
namespace {

// The columns the logger's table has, and those a track takes.
constexpr size_t kColumns = 11;
// These are zero-based field indexes into a row of kColumns comma-separated fields.
constexpr size_t kDate = 1, kTime = 2, kLatitude = 3, kLongitude = 4, kAltitude = 5;
// No row of the table comes near this; a longer line is cut and refused.
constexpr size_t kMaxLine = 1024;
// The UTF-8 byte order mark is skipped only at the start of the header line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Splits on every comma with no quoting: "a,,b" gives three fields with an empty middle one, and
// an empty row gives one field.
std::vector<std::string_view> Fields(std::string_view row) {
  std::vector<std::string_view> fields;
  while (true) {
    const size_t comma = row.find(',');
    fields.push_back(row.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    row.remove_prefix(comma + 1);
  }
}

}  // namespace

LoggerCsvReader::LoggerCsvReader(std::optional<RouteChoice> choice, std::string name)
    : routes_(std::move(choice)), name_(std::move(name)) {}

LoggerCsvReader::LoggerCsvReader(KeepEveryRoute, std::string name)
    : routes_(std::nullopt, true), name_(std::move(name)) {}

bool LoggerCsvReader::Feed(const char* data, size_t size, bool last) {
  for (size_t i = 0; i < size && format_.problem == ReadProblem::None; ++i) {
    if (data[i] == '\n') {
      Line(line_);
      line_.clear();
    } else if (line_.size() <= kMaxLine) {
      line_.push_back(data[i]);
    }
  }
  if (last && !ended_ && format_.problem == ReadProblem::None) {
    // A last line without a trailing newline is still read.
    if (!line_.empty()) Line(line_);
    line_.clear();
    ended_ = true;
    // No line at all, not even a header, means the file is empty.
    if (lineNumber_ == 0) {
      format_ = {ReadProblem::WrongFormat, "the file is empty"};
    } else {
      routes_.EndRoute();
    }
  }
  return format_.problem == ReadProblem::None;
}

void LoggerCsvReader::Line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (++lineNumber_ == 1) {
    if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    if (line != kCsvHeader) {
      format_ = {ReadProblem::WrongFormat,
                 "not the data logger's CSV table: its first line is not the table's header"};
      return;
    }
    routes_.BeginRoute(RouteKind::Track, PartKind::Segment);
    routes_.SetName(name_);
    return;
  }
  if (!line.empty()) Row(line);
}

void LoggerCsvReader::Row(std::string_view row) {
  if (!routes_.Keeping()) {
    routes_.AddPoint({}, std::nullopt);  // counted only
    return;
  }
  if (row.size() > kMaxLine) {
    routes_.AddPoint({}, "line " + std::to_string(lineNumber_) + " is too long for a row");
    return;
  }
  const std::vector<std::string_view> fields = Fields(row);
  if (fields.size() != kColumns) {
    routes_.AddPoint({}, "line " + std::to_string(lineNumber_) + " has " +
                             std::to_string(fields.size()) + " columns, not " +
                             std::to_string(kColumns));
    return;
  }
  const auto latitude = ParseDecimal(fields[kLatitude]);
  const auto longitude = ParseDecimal(fields[kLongitude]);
  if (!latitude || !longitude) {
    routes_.AddPoint({}, "latitude and longitude must be decimal degrees");
    return;
  }
  RoutePoint point{*latitude, *longitude, ParseDecimal(fields[kAltitude]), std::nullopt};
  // Date and time are joined as date, "T", time, "Z" and read as an XML time in UTC. A time that
  // cannot be read leaves the point kept but marked.
  point.time = ParseXmlTime(std::string(fields[kDate]) + "T" + std::string(fields[kTime]) + "Z");
  point.timeUnreadable = !point.time;
  routes_.AddPoint(point, std::nullopt);
}

ReadFailure LoggerCsvReader::Failure() const {
  if (format_.problem != ReadProblem::None) return format_;
  return routes_.ChosenFailure();
}

std::vector<RoutePoint> LoggerCsvReader::TakePoints() {
  // Nothing is handed out after a failure, whether in the format or in the chosen route.
  if (Failure().problem != ReadProblem::None) return {};
  return routes_.TakeChosenPoints();
}

std::vector<ReadRoute> LoggerCsvReader::TakeRoutes() {
  if (Failure().problem != ReadProblem::None) return {};
  return routes_.TakeRoutes();
}

}  // namespace kv
