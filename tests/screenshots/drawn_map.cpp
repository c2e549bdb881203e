/*
 * Renders a hand-placed map of the city into 256-pixel slippy-map tiles and stores them as an
 * MBTiles SQLite file. TileView projects each latitude and longitude to Web Mercator world pixels
 * at the tile's zoom and shifts them by the tile's origin. DrawTileImage clips every shape in
 * double precision, then paints the layers back to front: built-up area, street grid from zoom 13,
 * green areas, rivers, main roads from zoom 11 and labels. DrawnTile encodes a tile as PNG.
 * WriteDrawnMbtiles recreates the file and fills metadata and tiles in one transaction: the whole
 * area up to kMaxZoom, and only the walk's box beyond it.
 */
#include "drawn_map.h"

#include <sqlite3.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace kv::screenshots {
namespace {

constexpr int kTileSize = 256;
constexpr double kPi = 3.14159265358979323846;

// A place in degrees, latitude first, as every table below lists its points.
struct LatLon {
  double lat, lon;
};

using Line = std::vector<LatLon>;

// The area of the offline map: the demo's walk, drive and planned hike with the city around.
constexpr double kWest = 121.44, kEast = 121.66, kSouth = 24.97, kNorth = 25.21;
// kMaxZoom is the last zoom drawn over the whole area; WriteDrawnMbtiles switches to the walk's
// box above it.
constexpr int kMinZoom = 10, kMaxZoom = 15;
// Closer zooms only around the walk, which a map window fits at zoom 16 or 17.
constexpr double kWalkWest = 121.550, kWalkEast = 121.590, kWalkSouth = 25.018, kWalkNorth = 25.042;
constexpr int kWalkMaxZoom = 17;

// Open polylines, smoothed with their end points kept, drawn as wide round-capped strokes.
const std::vector<Line> kRivers = {
    // The Tamsui and, upstream, the Xindian along the city's west side.
    {{25.175, 121.415},
     {25.130, 121.455},
     {25.100, 121.475},
     {25.075, 121.495},
     {25.060, 121.507},
     {25.045, 121.505},
     {25.030, 121.500},
     {25.015, 121.505},
     {25.005, 121.520},
     {24.995, 121.535},
     {24.975, 121.545},
     {24.950, 121.550}},
    // The Keelung River along its north.
    {{25.090, 121.478},
     {25.080, 121.505},
     {25.075, 121.520},
     {25.082, 121.540},
     {25.080, 121.560},
     {25.070, 121.575},
     {25.060, 121.585},
     {25.065, 121.605},
     {25.075, 121.620},
     {25.080, 121.650},
     {25.085, 121.680}},
};

// Closed outlines, smoothed around their first point too, filled without a border.
const std::vector<Line> kGreens = {
    // Elephant Mountain and the hills behind it.
    {{25.031, 121.571},
     {25.029, 121.586},
     {25.023, 121.601},
     {25.011, 121.607},
     {25.003, 121.592},
     {25.010, 121.576},
     {25.021, 121.5705}},
    // Daan Forest Park.
    {{25.0335, 121.5325}, {25.0335, 121.5370}, {25.0290, 121.5370}, {25.0290, 121.5325}},
    // Yangmingshan with Qixing Mountain.
    {{25.230, 121.470},
     {25.230, 121.670},
     {25.105, 121.670},
     {25.098, 121.610},
     {25.108, 121.560},
     {25.112, 121.525},
     {25.135, 121.490}},
    // The hills south-east of the city.
    {{25.000, 121.575}, {24.985, 121.560}, {24.960, 121.580}, {24.960, 121.640}, {24.995, 121.630}},
};

// Main roads: (north, south) or (west, east) ends of the city's avenues, and the station's road.
const std::vector<Line> kMainRoads = {
    {{25.0333, 121.505}, {25.0333, 121.575}},
    {{25.0375, 121.518}, {25.0375, 121.565}},
    {{25.0415, 121.512}, {25.0415, 121.600}},
    {{25.0520, 121.518}, {25.0520, 121.580}},
    {{25.0580, 121.520}, {25.0580, 121.570}},
    {{25.0250, 121.512}, {25.0250, 121.565}},
    {{25.0650, 121.522}, {25.0080, 121.5535}},
    {{25.0700, 121.549}, {25.0240, 121.549}},
    {{25.0700, 121.5435}, {25.0150, 121.5435}},
    {{25.0700, 121.533}, {25.0150, 121.533}},
    {{25.0850, 121.5225}, {25.0300, 121.5225}},
    {{25.0450, 121.568}, {25.0250, 121.568}},
    {{25.0333, 121.5296}, {25.0418, 121.5196}, {25.0478, 121.5170}, {25.0600, 121.5120}},
    {{25.1000, 121.540}, {25.1300, 121.545}, {25.1652, 121.5513}},
};

// The street grid of the city, drawn from zoom 14 on.
constexpr double kGridSouth = 25.012, kGridNorth = 25.068, kGridWest = 121.508, kGridEast = 121.590;
// In degrees; from kGridSouth this gives about 24 east-west streets and 35 north-south ones,
// though repeated adding can shift the last one.
constexpr double kGridStep = 0.0024;

// Shown only when the tile's zoom lies in [minZoom, maxZoom], both ends included; water names are
// italic and blue, other names of 13 px or more are bold.
struct Label {
  LatLon at;
  const char* text;
  int minZoom, maxZoom;
  int pixelSize;
  bool water;
};

const std::vector<Label> kLabels = {
    {{25.050, 121.530}, "Taipei", 10, 12, 16, false},
    {{25.165, 121.560}, "Yangmingshan", 11, 15, 13, false},
    {{25.176, 121.556}, "Qixing Mountain", 13, 19, 12, false},
    {{25.0375, 121.5655}, "Xinyi", 13, 19, 13, false},
    {{25.0285, 121.5455}, "Da'an", 13, 19, 13, false},
    {{25.0365, 121.5130}, "Zhongzheng", 13, 19, 13, false},
    {{25.0555, 121.5600}, "Songshan", 13, 19, 13, false},
    {{25.0620, 121.5300}, "Zhongshan", 13, 19, 13, false},
    {{25.0205, 121.5860}, "Elephant Mountain", 13, 19, 12, false},
    {{25.0330, 121.5352}, "Daan Park", 15, 19, 11, false},
    {{25.0500, 121.5175}, "Taipei Main Station", 14, 19, 11, false},
    {{25.0355, 121.5645}, "Taipei 101", 14, 19, 11, false},
    {{25.0450, 121.5015}, "Tamsui River", 12, 19, 12, true},
    {{25.0845, 121.5470}, "Keelung River", 12, 19, 12, true},
};

// The built-up city around the street grid, a shade darker than the land.
const Line kCity = {{25.075, 121.503}, {25.075, 121.596}, {25.040, 121.606}, {25.006, 121.598},
                    {25.004, 121.540}, {25.010, 121.506}, {25.040, 121.502}};

// Chaikin's corner cutting, twice: the hand-placed points of rivers and areas become curves.
// A closed line (an area) is cut around its first point too.
Line Smooth(const Line& line, bool closed) {
  // Each round replaces every segment a-b by its points at 1/4 and 3/4; for a=0, b=1 those are
  // 0.25 and 0.75. An open line keeps its two ends, so n points become 2n per round, and a
  // 12-point river ends with 48 points.
  Line result = line;
  for (int round = 0; round < 2; ++round) {
    Line cut;
    const size_t n = result.size();
    if (!closed) cut.push_back(result.front());
    // Open lines stop before the last point; closed ones also cut the segment from the last point
    // back to the first.
    for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
      const LatLon a = result[i], b = result[(i + 1) % n];
      cut.push_back({0.75 * a.lat + 0.25 * b.lat, 0.75 * a.lon + 0.25 * b.lon});
      cut.push_back({0.25 * a.lat + 0.75 * b.lat, 0.25 * a.lon + 0.75 * b.lon});
    }
    if (!closed) cut.push_back(result.back());
    result = cut;
  }
  return result;
}

std::vector<Line> Smoothed(const std::vector<Line>& lines, bool closed) {
  std::vector<Line> result;
  for (const Line& line : lines) result.push_back(Smooth(line, closed));
  return result;
}

// Where a place lies on the tile being drawn, in its pixels.
class TileView {
 public:
  // world_ is the width of the whole world in pixels at zoom z (262144 at zoom 10); left_ and top_
  // are the tile's origin in those pixels.
  TileView(int z, int x, int y)
      : z_(z), world_(kTileSize * std::ldexp(1.0, z)), left_(x * kTileSize), top_(y * kTileSize) {}

  int Zoom() const { return z_; }

  // Web Mercator in world pixels minus the tile origin. Longitude 121.5 at zoom 10 gives
  // 301.5/360*262144 = 219545.6, in tile column 857 (which starts at 219392), so x = 153.6 on that
  // tile.
  QPointF Point(LatLon at) const {
    const double sinLat = std::sin(at.lat * kPi / 180);
    const double wx = (at.lon + 180) / 360 * world_;
    // ln((1+sin)/(1-sin))/(4π) is the Mercator y as a fraction of the world height; the equator
    // gives 0.5 and north is smaller.
    const double wy = (0.5 - std::log((1 + sinLat) / (1 - sinLat)) / (4 * kPi)) * world_;
    return {wx - left_, wy - top_};
  }

 private:
  int z_;
  double world_;
  double left_, top_;
};

// The drawing area with a margin for line widths and labels; everything is clipped to it in
// double precision first, so the painter never sees the far-away world coordinates of a high
// zoom.
const QRectF kClip(-64, -64, kTileSize + 128, kTileSize + 128);

// Liang-Barsky: the part of segment a-b inside kClip, false when none.
bool ClipSegment(QPointF& a, QPointF& b) {
  // The segment runs a + t(b-a) for t in [0, 1]; each clip edge can raise t0 (where the segment
  // enters) or lower t1 (where it leaves).
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - kClip.left(), kClip.right() - a.x(), a.y() - kClip.top(),
                       kClip.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: the segment is kept only if it lies on the inner side.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // For a=(-100,100), b=(100,100) the left edge gives p=-200, q=-36, t=0.18, so a moves to x
    // -64; the right edge gives t=2.1 and b stays.
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // a is overwritten first, so b must be computed from the saved start.
  const QPointF start = a;
  a = start + QPointF(dx * t0, dy * t0);
  b = start + QPointF(dx * t1, dy * t1);
  return true;
}

// Sutherland-Hodgman against each edge of kClip.
QPolygonF ClipPolygon(const QPolygonF& polygon) {
  // One pass per edge of kClip (left, right, top, bottom); each pass feeds its output to the next
  // and stops early once nothing is left.
  QPolygonF result = polygon;
  for (int edge = 0; edge < 4 && !result.isEmpty(); ++edge) {
    auto inside = [edge](QPointF p) {
      switch (edge) {
        case 0:
          return p.x() >= kClip.left();
        case 1:
          return p.x() <= kClip.right();
        case 2:
          return p.y() >= kClip.top();
        default:
          return p.y() <= kClip.bottom();
      }
    };
    auto cross = [edge](QPointF a, QPointF b) {
      // The division cannot be by zero: cross is only called when one end is inside this edge and
      // the other is not, so they differ along the edge's axis.
      const double bound = edge == 0   ? kClip.left()
                           : edge == 1 ? kClip.right()
                           : edge == 2 ? kClip.top()
                                       : kClip.bottom();
      const double t =
          edge < 2 ? (bound - a.x()) / (b.x() - a.x()) : (bound - a.y()) / (b.y() - a.y());
      return a + (b - a) * t;
    };
    const QPolygonF input = result;
    result.clear();
    for (qsizetype i = 0; i < input.size(); ++i) {
      const QPointF current = input[i];
      const QPointF previous = input[(i + input.size() - 1) % input.size()];
      // Walking each edge previous->current: the crossing point is added when the edge enters or
      // leaves, and the current point is added when it is inside.
      if (inside(current)) {
        if (!inside(previous)) result << cross(previous, current);
        result << current;
      } else if (inside(previous)) {
        result << cross(previous, current);
      }
    }
  }
  return result;
}

void DrawLine(QPainter& painter, const TileView& view, const Line& line) {
  // Each segment is clipped and drawn on its own; the pens use round caps, so the pieces still
  // look joined at their shared points.
  for (size_t i = 1; i < line.size(); ++i) {
    QPointF a = view.Point(line[i - 1]);
    QPointF b = view.Point(line[i]);
    if (ClipSegment(a, b)) painter.drawLine(a, b);
  }
}

void DrawArea(QPainter& painter, const TileView& view, const Line& area) {
  QPolygonF polygon;
  for (const LatLon& at : area) polygon << view.Point(at);
  polygon = ClipPolygon(polygon);
  // Fewer than three points after clipping means no part of the area is on this tile.
  if (polygon.size() >= 3) painter.drawPolygon(polygon);
}

// A width that grows with the zoom as a road's would, within bounds.
double Width(int zoom, double atZoom14, double least) {
  // The width doubles per zoom level from its zoom-14 value, kept within [least, 14]. Rivers (22
  // at 14) are 5.5 px at zoom 12, 3 at zoom 10 (1.375 raised) and 14 at zoom 15 (44 capped).
  return std::clamp(atZoom14 * std::ldexp(1.0, zoom - 14), least, 14.0);
}

void DrawStreetGrid(QPainter& painter, const TileView& view) {
  // The grid is drawn over the built-up area but before the greens, so parks cover the streets.
  painter.setPen(QPen(QColor(0xff, 0xff, 0xff), Width(view.Zoom(), 1.6, 0.8)));
  for (double lat = kGridSouth; lat <= kGridNorth; lat += kGridStep) {
    DrawLine(painter, view, {{lat, kGridWest}, {lat, kGridEast}});
  }
  for (double lon = kGridWest; lon <= kGridEast; lon += kGridStep) {
    DrawLine(painter, view, {{kGridSouth, lon}, {kGridNorth, lon}});
  }
}

void DrawLabel(QPainter& painter, const TileView& view, const Label& label) {
  // The zoom test comes first, so no label work is done outside its range.
  if (view.Zoom() < label.minZoom || view.Zoom() > label.maxZoom) return;
  const QPointF at = view.Point(label.at);
  // The anchor may lie up to 300 px beside the tile and 40 px above or below it, so a name centred
  // on a neighbour still draws the part that reaches this tile, and both tiles show the same text.
  if (!QRectF(-300, -40, kTileSize + 600, kTileSize + 80).contains(at)) return;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(label.pixelSize);
  font.setItalic(label.water);
  font.setBold(!label.water && label.pixelSize >= 13);
  QPainterPath text;
  const double width = QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(label.text));
  // addText places the baseline's left end; moving left by half the width centres the text, and
  // moving down by a third of the pixel size roughly centres it vertically on the place.
  text.addText(at - QPointF(width / 2, -label.pixelSize / 3.0), font,
               QString::fromUtf8(label.text));
  painter.setBrush(Qt::NoBrush);
  // The path is first stroked 3 px wide in translucent white, then filled over it, so each name
  // keeps a light halo over roads and rivers.
  painter.setPen(QPen(QColor(255, 255, 255, 220), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(text);
  painter.setPen(Qt::NoPen);
  painter.setBrush(label.water ? QColor(0x3a, 0x6e, 0x9c) : QColor(0x4a, 0x4a, 0x4a));
  painter.drawPath(text);
}

QImage DrawTileImage(int z, int x, int y) {
  QImage tile(kTileSize, kTileSize, QImage::Format_RGB32);
  tile.fill(QColor(0xf2, 0xef, 0xe9));
  QPainter painter(&tile);
  painter.setRenderHint(QPainter::Antialiasing);
  const TileView view(z, x, y);

  // Function-local statics: the smoothing runs once, on the first tile, and every later tile
  // reuses it; C++ makes that first initialisation thread-safe.
  static const Line city = Smooth(kCity, true);
  static const std::vector<Line> greens = Smoothed(kGreens, true);
  static const std::vector<Line> rivers = Smoothed(kRivers, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe8, 0xe3, 0xdb));
  DrawArea(painter, view, city);
  if (z >= 13) DrawStreetGrid(painter, view);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xc8, 0xe3, 0xb8));
  for (const Line& area : greens) DrawArea(painter, view, area);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(
      QPen(QColor(0xaa, 0xd3, 0xdf), Width(z, 22, 3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const Line& river : rivers) DrawLine(painter, view, river);
  // Roads are drawn twice: a wider, darker pen, then the fill 1.5 px narrower over it, leaving a
  // 0.75 px edge on each side. At zoom 11 the fill is 1.2 px (0.75 raised) and the edge pen 2.7
  // px.
  if (z >= 11) {
    painter.setPen(QPen(QColor(0xd9, 0xb8, 0x7a), Width(z, 6, 1.2) + 1.5, Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    for (const Line& road : kMainRoads) DrawLine(painter, view, road);
    painter.setPen(QPen(QColor(0xfc, 0xe3, 0xa6), Width(z, 6, 1.2), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    for (const Line& road : kMainRoads) DrawLine(painter, view, road);
  }
  // Labels come last, so no area or line covers them.
  for (const Label& label : kLabels) DrawLabel(painter, view, label);
  painter.end();
  return tile;
}

// The tile numbers of a place at zoom z.
int TileX(double lon, int z) { return static_cast<int>((lon + 180) / 360 * std::ldexp(1.0, z)); }
// The same projection as TileView::Point, truncated to a tile index; a place further north gets a
// smaller y.
int TileY(double lat, int z) {
  const double sinLat = std::sin(lat * kPi / 180);
  return static_cast<int>((0.5 - std::log((1 + sinLat) / (1 - sinLat)) / (4 * kPi)) *
                          std::ldexp(1.0, z));
}

// Runs one statement; on failure SQLite's message is printed (or "?" when none came back) and then
// freed.
bool Run(sqlite3* db, const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  std::fprintf(stderr, "MBTiles: %s\n", error ? error : "?");
  sqlite3_free(error);
  return false;
}

}  // namespace

QByteArray DrawnTile(int z, int x, int y) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  DrawTileImage(z, x, y).save(&buffer, "PNG");
  return bytes;
}

bool WriteDrawnMbtiles(const std::string& path) {
  // An old file is removed first, so the CREATE TABLE statements below do not fail on tables that
  // already exist.
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "MBTiles: cannot create %s\n", path.c_str());
    // SQLite can hand back a connection even when opening fails, so it is closed here too.
    sqlite3_close(db);
    return false;
  }
  char bounds[128];
  // West, south, east, north with two decimals, the order the MBTiles bounds field uses:
  // "121.44,24.97,121.66,25.21".
  std::snprintf(bounds, sizeof bounds, "%.2f,%.2f,%.2f,%.2f", kWest, kSouth, kEast, kNorth);
  const std::vector<std::pair<std::string, std::string>> metadata = {
      {"name", "Taipei (drawn for the screenshots)"},
      {"format", "png"},
      {"bounds", bounds},
      {"minzoom", std::to_string(kMinZoom)},
      {"maxzoom", std::to_string(kWalkMaxZoom)},
      {"attribution", "Drawn map of the demo (scripts/screenshots.sh)"},
  };
  // All the writes run in one transaction; each && stops the chain at the first failure.
  bool ok = Run(db, "BEGIN") && Run(db, "CREATE TABLE metadata(name TEXT, value TEXT)") &&
            Run(db,
                "CREATE TABLE tiles(zoom_level INTEGER, tile_column INTEGER, tile_row INTEGER, "
                "tile_data BLOB)");
  sqlite3_stmt* row = nullptr;
  // One prepared statement is reused for every row: bind, step, then reset before the next bind.
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO metadata VALUES (?1, ?2)", -1, &row, nullptr) ==
                 SQLITE_OK;
  for (const auto& [name, value] : metadata) {
    if (!ok) break;
    sqlite3_bind_text(row, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(row, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    ok = sqlite3_step(row) == SQLITE_DONE && sqlite3_reset(row) == SQLITE_OK;
  }
  // The metadata statement is released before the tiles statement is prepared into the same
  // pointer.
  sqlite3_finalize(row);
  row = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (?1, ?2, ?3, ?4)", -1, &row,
                                nullptr) == SQLITE_OK;
  // Zoom 10 to 17; the ok test in each loop ends all three loops at the first failed row.
  for (int z = kMinZoom; ok && z <= kWalkMaxZoom; ++z) {
    const bool close = z > kMaxZoom;
    const int west = TileX(close ? kWalkWest : kWest, z),
              east = TileX(close ? kWalkEast : kEast, z);
    // North gives the smaller tile y, so rows run from north to south.
    const int north = TileY(close ? kWalkNorth : kNorth, z);
    const int south = TileY(close ? kWalkSouth : kSouth, z);
    for (int x = west; ok && x <= east; ++x) {
      for (int y = north; ok && y <= south; ++y) {
        const QByteArray png = DrawnTile(z, x, y);
        sqlite3_bind_int(row, 1, z);
        sqlite3_bind_int(row, 2, x);
        // At zoom 10, tile y 400 is stored as row 1023 - 400 = 623.
        sqlite3_bind_int(row, 3, (1 << z) - 1 - y);  // MBTiles counts rows from the south
        sqlite3_bind_blob(row, 4, png.constData(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(row) == SQLITE_DONE && sqlite3_reset(row) == SQLITE_OK;
      }
    }
  }
  sqlite3_finalize(row);
  // COMMIT runs only when every step worked; otherwise the open transaction is discarded when the
  // connection closes, and nothing is committed.
  ok = ok && Run(db, "COMMIT");
  if (!ok) std::fprintf(stderr, "MBTiles: %s\n", sqlite3_errmsg(db));
  sqlite3_close(db);
  return ok;
}

}  // namespace kv::screenshots
