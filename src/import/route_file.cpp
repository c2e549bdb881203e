#include "import/route_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "import/format_converter.h"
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

RouteFile ReadXmlFile(const std::string& path, std::optional<RouteChoice> choice) {
  RouteFile file;
  // Non-blocking, so that a file swapped for a FIFO after the check cannot hang the open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.failure = SystemFailure(path);
    return file;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !IsRegular(info)) {
    ::close(fd);
    file.failure = {ReadProblem::NotRegularFile, path + ": not a regular file"};
    return file;
  }
  RouteXmlReader reader(choice);
  std::vector<char> piece(kPieceSize);
  bool fed = true;
  while (fed) {
    const ssize_t got = ::read(fd, piece.data(), piece.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file.failure = SystemFailure(path);
      ::close(fd);
      return file;
    }
    fed = reader.Feed(piece.data(), static_cast<size_t>(got), got == 0);
    if (got == 0) break;
  }
  ::close(fd);
  file.failure = reader.Failure();
  file.listing = reader.Listing();
  if (file.failure.problem == ReadProblem::None && choice) {
    file.name = reader.ChosenName();
    file.points = reader.TakePoints();
  }
  return file;
}

}  // namespace

RouteFile ReadRouteFile(const std::string& path, std::optional<RouteChoice> choice) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {SystemFailure(path), {}, {}, {}};
  if (!IsRegular(info))
    return {{ReadProblem::NotRegularFile, path + ": not a regular file"}, {}, {}, {}};

  const std::optional<std::string> format = ConverterFormatFor(path);
  if (!format) return ReadXmlFile(path, std::move(choice));

  PrivateTempDir folder("kvconfig-import-");
  if (!folder.Ok()) return {SystemFailure("temporary folder"), {}, {}, {}};
  const std::string converted = folder.FilePath("converted.gpx");
  std::string error;
  if (!ConvertToGpx(*format, path, converted, kConverterTimeoutMs, &error)) {
    return {{ReadProblem::ConverterFailed, error}, {}, {}, {}};
  }
  return ReadXmlFile(converted, std::move(choice));
}

}  // namespace kv
