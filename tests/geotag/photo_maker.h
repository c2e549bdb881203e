// Photos made to order for the geotagging tests and benchmarks: a JPEG of the given size drawn
// with QImage, its metadata then set through libexiv2 as a camera would have written it.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <fstream>
#include <map>
#include <string>

#include "geotag/exiv2_compat.h"

namespace kv::test {

// JPEG bytes of a `width` x `height` picture, its colours varied so that it compresses as a
// photo would rather than to nothing.
inline std::string JpegBytes(int width, int height, int quality = 85) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      line[x] = qRgb((x * 7 + y * 3) & 0xFF, (x ^ y) & 0xFF, ((x * y) >> 5) & 0xFF);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG", quality);
  return bytes.toStdString();
}

// Writes a photo to `path` with the EXIF tags of `exif` ("Exif.Photo.DateTimeOriginal" =>
// "2024:05:01 10:00:00"); true when libexiv2 wrote them.
inline bool MakePhoto(const std::string& path, const std::map<std::string, std::string>& exif,
                      int width = 64, int height = 48) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << JpegBytes(width, height);
    if (!out) return false;
  }
  if (exif.empty()) return true;
  try {
    exiv2::ImagePtr image = exiv2::OpenFile(path);
    image->readMetadata();
    for (const auto& [key, value] : exif) image->exifData()[key].setValue(value);
    image->writeMetadata();
    return true;
  } catch (const exiv2::Error&) {
    return false;
  }
}

}  // namespace kv::test
