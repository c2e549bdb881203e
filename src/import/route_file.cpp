/*
 * Reads a route file from disk through the reader that fits it. SourceOf refuses anything but a
 * regular file, picks the logger's CSV by its extension, or has the converter write a GPX copy
 * into a temporary folder. FeedFile then gives the file to the reader in 64 KiB pieces, reports
 * progress and stops when cancelled. ReadWith and ReadAllWith gather the reader's listing, failure
 * and points. ChooseRoute picks a route afterwards from contents that were read whole.
 */
#include "import/route_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "import/format_converter.h"
#include "import/logger_csv_reader.h"
#include "import/route_collector.h"
#include "import/route_xml_reader.h"
#include "link/private_temp_dir.h"

namespace kv {
namespace {

constexpr size_t kPieceSize = 64 * 1024;

ReadFailure SystemFailure(const std::string& path) {
  return {ReadProblem::CannotOpen, path + ": " + std::strerror(errno)};
}

// A FIFO, a device or a folder would block or mean nothing: only regular files are read.
bool IsRegular(const struct stat& info) { return S_ISREG(info.st_mode); }

const ReadFailure kCancelled = {ReadProblem::Cancelled, "stopped"};

// Feeds `path` to `reader` piece by piece.
template <class Reader>
ReadFailure FeedFile(const std::string& path, Reader& reader, const ReadControl& control) {
  // Non-blocking, so that a file swapped for a FIFO after the check cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  // The path is checked again on the descriptor that was opened, since the file may have changed
  // after SourceOf's stat.
  if (fd < 0) return SystemFailure(path);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !IsRegular(info)) {
    ::close(fd);
    return {ReadProblem::NotRegularFile, path + ": not a regular file"};
  }
  std::vector<char> piece(kPieceSize);
  uint64_t done = 0;
  while (true) {
    if (control.Cancelled()) {
      ::close(fd);
      return kCancelled;
    }
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    // A read interrupted by a signal is retried rather than reported as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ReadFailure failure = SystemFailure(path);
      ::close(fd);
      return failure;
    }
    done += static_cast<uint64_t>(got);
    // With 128 KiB read of a 256 KiB file, the progress is 50. The cap at 100 covers a file that
    // grew after fstat, and an empty file reports no progress.
    if (info.st_size > 0) {
      control.Progress(static_cast<int>(
          std::min<uint64_t>(100, done * 100 / static_cast<uint64_t>(info.st_size))));
    }
    // At the end of the file the reader gets a final empty piece marked last. A reader that
    // refuses the file also ends the loop, and its reason comes from reader.Failure() in ReadWith,
    // not from here.
    if (!reader.Feed(piece.data(), static_cast<size_t>(got), got == 0) || got == 0) break;
  }
  ::close(fd);
  return {};
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The data logger's CSV table is read as it is; any other CSV is no table of ours.
bool IsLoggerCsv(const std::string& path) {
  // The dot must come after the last slash: "Track.CSV" matches after lowering, but "a.csv/track"
  // does not.
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of('/');
  return dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
         Lowered(path.substr(dot + 1)) == "csv";
}

// The table names no track: it takes the file's name.
std::string FileStem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // "/logs/Track.csv" gives "Track"; a name whose only dot comes first, such as ".csv", is kept
  // whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The file the readers take: `path` itself, or its conversion to GPX in a folder made for it.
struct Source {
  ReadFailure failure = {};
  std::string path = {};
  bool csv = false;
};

// The caller owns `folder`, so the converted file stays in place while its reader runs after this
// returns.
Source SourceOf(const std::string& path, std::optional<PrivateTempDir>& folder,
                const ReadControl& control) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {SystemFailure(path)};
  if (!IsRegular(info)) return {{ReadProblem::NotRegularFile, path + ": not a regular file"}};
  // The logger's table is recognised before the converter is asked, so a CSV is never converted.
  if (IsLoggerCsv(path)) return {{}, path, true};
  const std::optional<std::string> format = ConverterFormatFor(path);
  if (!format) return {{}, path};
  folder.emplace("kvconfig-import-");
  if (!folder->Ok()) return {SystemFailure("temporary folder")};
  const std::string converted = folder->FilePath("converted.gpx");
  std::string error;
  if (!ConvertToGpx(*format, path, converted, kConverterTimeoutMs, &error, control.cancelled)) {
    // A converter stopped by cancelling is reported as Cancelled rather than as its own error.
    if (control.Cancelled()) return {kCancelled};
    return {{ReadProblem::ConverterFailed, error}};
  }
  return {{}, converted};
}

template <class Reader>
RouteFile ReadWith(Reader& reader, const Source& source, bool choosing,
                   const ReadControl& control) {
  RouteFile file;
  file.failure = FeedFile(source.path, reader, control);
  if (file.failure.problem != ReadProblem::None) return file;
  file.failure = reader.Failure();
  file.listing = reader.Listing();
  // The name and points are taken only for a choice and only when the reader found no failure;
  // otherwise only the listing is filled.
  if (file.failure.problem == ReadProblem::None && choosing) {
    file.name = reader.ChosenName();
    file.points = reader.TakePoints();
  }
  return file;
}

template <class Reader>
RouteFileContents ReadAllWith(Reader& reader, const Source& source, const ReadControl& control) {
  RouteFileContents contents;
  contents.failure = FeedFile(source.path, reader, control);
  if (contents.failure.problem != ReadProblem::None) return contents;
  contents.failure = reader.Failure();
  contents.listing = reader.Listing();
  contents.routes = reader.TakeRoutes();
  return contents;
}

}  // namespace

RouteFile ReadRouteFile(const std::string& path, std::optional<RouteChoice> choice,
                        const ReadControl& control) {
  std::optional<PrivateTempDir> folder;
  const Source source = SourceOf(path, folder, control);
  if (source.failure.problem != ReadProblem::None) return {source.failure, {}, {}, {}};
  // This is read before `choice` is moved into the reader below.
  const bool choosing = choice.has_value();
  if (source.csv) {
    LoggerCsvReader reader(std::move(choice), FileStem(path));
    return ReadWith(reader, source, choosing, control);
  }
  RouteXmlReader reader(std::move(choice));
  return ReadWith(reader, source, choosing, control);
}

RouteFileContents ReadWholeRouteFile(const std::string& path, const ReadControl& control) {
  std::optional<PrivateTempDir> folder;
  const Source source = SourceOf(path, folder, control);
  if (source.failure.problem != ReadProblem::None) return {source.failure, {}, {}};
  if (source.csv) {
    LoggerCsvReader reader(KeepEveryRoute{}, FileStem(path));
    return ReadAllWith(reader, source, control);
  }
  RouteXmlReader reader(KeepEveryRoute{});
  return ReadAllWith(reader, source, control);
}

RouteFile ChooseRoute(const RouteFileContents& contents, const RouteChoice& choice) {
  RouteFile file;
  file.listing = contents.listing;
  file.failure = contents.failure;
  if (file.failure.problem != ReadProblem::None) return file;
  const auto& routes = contents.listing.routes;
  size_t index = choice.index.value_or(0);
  // A name takes precedence over an index, and the first route with that name is used. When no
  // route has it, the index equals the count of routes and fails below.
  if (choice.name) {
    index = static_cast<size_t>(
        std::find_if(routes.begin(), routes.end(),
                     [&](const RouteListing& route) { return route.name == *choice.name; }) -
        routes.begin());
  }
  // The routes are checked against both the listing and the kept routes, so an index that is in
  // one but not the other cannot be used.
  if (index >= routes.size() || index >= contents.routes.size()) {
    file.failure = {ReadProblem::NoSuchRoute, "no such route or track in the file"};
    return file;
  }
  file.failure = PointsOfChoice(routes[index], contents.routes[index], choice, &file.points);
  if (file.failure.problem == ReadProblem::None) file.name = contents.routes[index].name;
  return file;
}

}  // namespace kv
