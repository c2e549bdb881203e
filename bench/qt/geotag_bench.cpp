// Geotagging against its peer, in one run: 200 photos of about 3 megapixels tagged by kvctl
// from the trip library, the same photos tagged by `exiftool -geotag` from the GPX export of
// the same trip, and copied with `cp -r` then `sync` (the disk's own speed), three rounds side
// by side; then a dry run over 10,000 photos (matching alone) with its rate and peak
// memory, in a fixed zone, a named zone and by the clock of the place (zones from the track). Both
// programs keep the photos' modification times (exiftool -P) and write in place (exiftool
// -overwrite_original; kvctl keeps its undo journal). Wall and CPU times, peak memory and the load
// average are printed, since other programs share the machine.
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command_timer.h"
#include "geotag/exiv2_compat.h"
#include "library/library.h"
#include "process_figures.h"
#include "protocol/records.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kTripStart = 1714550400;  // 2024-05-01 08:00:00 UTC
constexpr int kTripSeconds = 8 * 3600;      // a day's walk, a record a second

void MakeLibrary(const std::string& path) {
  kv::Library library;
  kv::LibraryFault fault;
  if (!library.Open(path, kv::Library::Check::Full, &fault)) std::exit(1);
  std::vector<kv::LoggerRecord> records(kTripSeconds);
  for (int i = 0; i < kTripSeconds; ++i) {
    kv::LoggerRecord& r = records[i];
    r = kv::LoggerRecord{};
    r.satellites = 9;
    r.time = kv::PackDateTime(kv::FromUnixTime(kTripStart + i));
    r.milliseconds = static_cast<uint16_t>((kTripStart + i) % 60 * 1000);
    r.latitude = 476000000 + i * 30;
    r.longitude = 85000000 + static_cast<int32_t>(std::lround(2e4 * std::sin(i / 600.0)));
    r.altitude = 50000 + i % 3000;
  }
  kv::LibraryUnit unit;
  unit.serial = 4242;
  kv::SyncCounts counts;
  if (!library.AddRecords(unit, records, &counts, &fault)) std::exit(1);
}

std::string Jpeg(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x)
      line[x] = qRgb((x * 7 + y * 3) & 0xFF, (x ^ y) & 0xFF, (x * y >> 5) & 0xFF);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", 85);
  return bytes.toStdString();
}

// `count` photos in `folder`, `every` seconds apart through the trip, as a camera in UTC.
void MakePhotos(const fs::path& folder, int count, int every, const std::string& jpeg) {
  fs::create_directories(folder);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "IMG_%05d.jpg", i);
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << jpeg;
    const kv::DateTimeParts t = kv::FromUnixTime(kTripStart + 30 + int64_t{i} * every);
    char taken[32];
    std::snprintf(taken, sizeof taken, "%04d:%02d:%02d %02d:%02d:%02d", 2000 + t.yearSince2000,
                  t.month, t.day, t.hour, t.minute, t.second);
    kv::exiv2::ImagePtr image = kv::exiv2::OpenFile(path);
    image->readMetadata();
    image->exifData()["Exif.Photo.DateTimeOriginal"].setValue(std::string(taken));
    image->writeMetadata();
  }
}

void Report(const char* what, const kv::bench::Measured& m, int photos) {
  std::printf("%-44s %8.2f s wall %8.2f s CPU %7.1f MB peak %9.0f photos/s  exit %d  load %s\n",
              what, m.seconds, m.cpuSeconds, m.peakMb, photos / m.seconds, m.status,
              kv::bench::LoadAverage().c_str());
}

}  // namespace

int main() {
  const fs::path scratch = "/tmp/kv-geotag-bench-" + std::to_string(::getpid());
  fs::create_directories(scratch);
  const std::string kvctl = KV_BINARY_DIR "/src/cli/kvctl";
  const std::string library = (scratch / "library.sqlite").string();
  const std::string env =
      "KVCONFIG_LIBRARY=" + library + " XDG_STATE_HOME=" + (scratch / "state").string();
  MakeLibrary(library);
  const std::string gpx = (scratch / "trip.gpx").string();
  if (std::system((env + " " + kvctl + " library export-gpx 1 " + gpx + " >/dev/null").c_str()) !=
      0)
    return 1;

  const std::string big = Jpeg(2048, 1536);
  std::printf("photo: 2048 x 1536 (3.1 MP), %zu bytes\n", big.size());
  MakePhotos(scratch / "pristine", 200, 120, big);
  // Three rounds side by side, each program on its own fresh copy of the same 200 photos, so
  // that the machine's other work weighs on all of them alike.
  constexpr int kRounds = 3;
  std::vector<double> ratioPeer, ratioCpu, ratioCopy;
  for (int round = 1; round <= kRounds; ++round) {
    for (const char* copy : {"kvctl", "exiftool"}) {
      fs::remove_all(scratch / copy);
      fs::copy(scratch / "pristine", scratch / copy, fs::copy_options::recursive);
    }
    fs::remove_all(scratch / "copied");
    std::system("sync");
    std::printf("round %d\n", round);
    const auto ours = kv::bench::TimeCommand(
        scratch.string(),
        "env " + env + " " + kvctl + " geotag --time-zone +00:00 " + (scratch / "kvctl").string());
    Report("  kvctl geotag, 200 photos, library", ours, 200);
    const auto peer = kv::bench::TimeCommand(
        scratch.string(), "env TZ=UTC exiftool -q -P -overwrite_original -geotag " + gpx + " " +
                              (scratch / "exiftool").string());
    Report("  exiftool -P -overwrite_original -geotag", peer, 200);
    const auto copied = kv::bench::TimeCommand(
        scratch.string(), "sh -c 'cp -r " + (scratch / "pristine").string() + " " +
                              (scratch / "copied").string() + " && sync'");
    Report("  cp -r + sync, the same photos", copied, 200);
    ratioPeer.push_back(peer.seconds / ours.seconds);
    ratioCpu.push_back(ours.cpuSeconds / peer.cpuSeconds);
    ratioCopy.push_back(ours.seconds / copied.seconds);
    std::printf("  kvctl: %.1fx as fast as exiftool (wall), %.2f of its CPU, %.2fx the copy\n",
                ratioPeer.back(), ratioCpu.back(), ratioCopy.back());
  }
  const auto middle = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf(
      "median of %d rounds: %.1fx as fast as exiftool (wall), %.2f of its CPU, %.2fx "
      "cp -r + sync\n",
      kRounds, middle(ratioPeer), middle(ratioCpu), middle(ratioCopy));

  MakePhotos(scratch / "many", 10000, 2, Jpeg(64, 48));
  const auto dry = kv::bench::TimeCommand(
      scratch.string(), "env " + env + " " + kvctl + " geotag --dry-run --time-zone +00:00 " +
                            (scratch / "many").string());
  Report("kvctl geotag --dry-run, 10,000 photos", dry, 10000);
  const auto dryNamed =
      kv::bench::TimeCommand(scratch.string(), "env " + env + " " + kvctl +
                                                   " geotag --dry-run --time-zone Europe/Zurich " +
                                                   (scratch / "many").string());
  Report("the same, --time-zone Europe/Zurich", dryNamed, 10000);
  // No zone given: each photo read by the clock of the place, the zone of each fix looked up.
  const auto dryTrack =
      kv::bench::TimeCommand(scratch.string(), "env " + env + " " + kvctl + " geotag --dry-run " +
                                                   (scratch / "many").string());
  Report("the same, zones from the track", dryTrack, 10000);
  fs::remove_all(scratch);
  return 0;
}
