/*
 * Draws six small photo-like JPEG scenes and stamps each one with an EXIF camera make, an original
 * time and a +08:00 offset, so a geotagging window has real files to read. WriteDemoPhotos makes
 * the folder, then hands each table entry to WritePhoto, which renders it with Scene, saves it,
 * reopens it through exiv2 and writes the tags. The entry's position in the table also reaches
 * Scene, so the sun, the hills and the towers differ between pictures. The first failure stops the
 * run.
 */
#include "demo_photos.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <cstdio>
#include <vector>

#include "geotag/exiv2_compat.h"

namespace kv::screenshots {
namespace {

// One picture: its file name, its camera time as EXIF writes it ("YYYY:MM:DD HH:MM:SS"), two base
// colours and a tower count.
struct Photo {
  const char* name;
  const char* taken;  // DateTimeOriginal, the camera's clock in Taipei (UTC+8)
  QColor sky, ground;
  int skyline;  // how many towers stand on the horizon
};

// The walk ran 09:30-09:45 and the drive 13:30-13:40, Taipei time, on 28 November 2026.
const std::vector<Photo> kPhotos = {
    {"IMG_2041.JPG", "2026:11:28 09:31:40", QColor(0x8e, 0xc5, 0xf0), QColor(0x9a, 0x9a, 0x92), 6},
    {"IMG_2042.JPG", "2026:11:28 09:38:05", QColor(0x9c, 0xcf, 0xf2), QColor(0x5c, 0x8a, 0x4e), 2},
    {"IMG_2043.JPG", "2026:11:28 09:44:20", QColor(0xb0, 0xd8, 0xf5), QColor(0x4e, 0x7a, 0x42), 9},
    {"IMG_2044.JPG", "2026:11:28 11:52:00", QColor(0xf4, 0xe2, 0xc0), QColor(0xb8, 0x8a, 0x5a), 0},
    {"IMG_2045.JPG", "2026:11:28 13:34:30", QColor(0xa8, 0xc8, 0xe0), QColor(0x70, 0x70, 0x70), 5},
    {"IMG_2046.JPG", "2026:11:28 13:39:10", QColor(0xc0, 0xcc, 0xd8), QColor(0x80, 0x78, 0x70), 7},
};

// A scene of sky, hills and a skyline, so that the window's thumbnails look like photos.
QImage Scene(const Photo& photo, int index) {
  // 640x480 pixels; the layers are painted back to front: sky, sun, hills, towers, then flat
  // ground.
  QImage image(640, 480, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, 300);
  sky.setColorAt(0, photo.sky.darker(115));
  sky.setColorAt(1, photo.sky.lighter(120));
  painter.fillRect(image.rect(), sky);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xff, 0xf4, 0xd0));
  // The sun moves 60 px left and 6 px down per index, so index 0 has it at (500, 80) and index 5
  // at (200, 110).
  painter.drawEllipse(QPointF(500 - index * 60, 80 + index * 6), 28, 28);
  painter.setBrush(photo.ground.lighter(130));
  // The index only lifts the left hill peak, 8 px lower per index.
  painter.drawPolygon(
      QPolygonF({QPointF(0, 300), QPointF(160, 200 + index * 8), QPointF(330, 290),
                 QPointF(470, 190), QPointF(640, 280), QPointF(640, 480), QPointF(0, 480)}));
  // Towers stand 64 px apart from x 40, shifted by (index*23)%30; for index 2 that shift is 16, so
  // the first tower starts at x 56.
  for (int tower = 0; tower < photo.skyline; ++tower) {
    const double x = 40 + tower * 64 + (index * 23) % 30;
    // The fourth tower (tower 3) gets 160 px extra to stand out; for index 0 it is 60 + (111 % 90)
    // + 160 = 241 px tall, its top at y 89.
    const double height = 60 + ((tower * 37 + index * 11) % 90) + (tower == 3 ? 160 : 0);
    painter.setBrush(QColor(0x5a, 0x64, 0x70).lighter(100 + (tower * 13) % 40));
    painter.drawRect(QRectF(x, 330 - height, 40, height));
  }
  // The ground is drawn after the towers, so every tower ends on the same flat line at y 330 and
  // the hills' lower part is covered.
  painter.setBrush(photo.ground);
  painter.drawRect(QRectF(0, 330, 640, 150));
  painter.end();
  return image;
}

bool WritePhoto(const QString& path, const Photo& photo, int index) {
  // The JPEG has to exist on disk before exiv2 can open it and add tags; quality 85 is the JPEG
  // compression setting.
  if (!Scene(photo, index).save(path, "JPG", 85)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  try {
    exiv2::ImagePtr image = exiv2::OpenFile(path.toStdString());
    // The existing metadata is read first, so the tags are added to what the file already holds
    // rather than replacing it.
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = "KVconfig demo";
    exif["Exif.Photo.DateTimeOriginal"] = photo.taken;
    // Without the offset the camera time would carry no zone; +08:00 is the zone the times in the
    // table were written in.
    exif["Exif.Photo.OffsetTimeOriginal"] = "+08:00";
    image->writeMetadata();
    return true;
  } catch (const exiv2::Error& error) {
    std::fprintf(stderr, "cannot tag %s: %s\n", qPrintable(path), error.what());
    return false;
  }
}

}  // namespace

bool WriteDemoPhotos(const QString& folder) {
  // Called before any file is opened through exiv2.
  exiv2::Initialise();
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
    return false;
  }
  for (size_t i = 0; i < kPhotos.size(); ++i) {
    const QString path = QDir(folder).filePath(QString::fromLatin1(kPhotos[i].name));
    // The first failure returns at once; photos written before it stay in the folder.
    if (!WritePhoto(path, kPhotos[i], static_cast<int>(i))) return false;
  }
  return true;
}

}  // namespace kv::screenshots
