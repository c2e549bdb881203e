/*
 * Builds KML text for active-track blocks and data-logger records. BuildKmlHeader composes the
 * document start and the shared styles into a string. Each track then gets a folder written
 * through TextOutput, and BuildKmlFooter closes the document. A folder follows a fixed order:
 * WriteFolderStart writes the summary table and time span and opens a Points sub-folder. Each
 * point becomes a placemark, written from WritePlacemarkStart to WritePlacemarkEnd. WritePathStart
 * then closes Points and opens one LineString of all the points, which WritePathEnd closes
 * together with the folder. Active tracks hold altitude as metres plus 1000 and speed in km/h,
 * logger records hold centimetres and cm/s, and each writer converts its own units.
 */
#include "export/kml_writer.h"

#include <algorithm>

#include "export/kml_time.h"
#include "link/string_table.h"
#include "protocol/geodesic.h"

namespace kv {
namespace {

// Captions of the document, XML-escaped, in the language in force.
struct Captions {
  // Every caption is loaded and escaped once per folder, so the text follows whichever language is
  // in force when the folder is written. The three unit words depend on the miles flag.
  explicit Captions(bool miles)
      : activeTrack(Text(kTextActiveTrack)),
        distance(Text(kTextDistance)),
        minAltitude(Text(kTextMinAltitude)),
        maxAltitude(Text(kTextMaxAltitude)),
        maxSpeed(Text(kTextMaxSpeed)),
        startTime(Text(kTextStartTime)),
        endTime(Text(kTextEndTime)),
        time(Text(kTextTime)),
        longitude(Text(kTextLongitude)),
        latitude(Text(kTextLatitude)),
        altitude(Text(kTextAltitude)),
        speed(Text(kTextSpeed)),
        heading(Text(kTextHeading)),
        distanceUnit(XmlEscaped(UnitText(UnitWord::Distance, miles))),
        altitudeUnit(XmlEscaped(UnitText(UnitWord::Altitude, miles))),
        speedUnit(XmlEscaped(UnitText(UnitWord::Speed, miles))),
        dataLogger(Text(kTextDataLogger)) {}
  // Escaping here lets the captions go into the document as they are, even when a translated text
  // contains characters that are special in XML.
  static std::string Text(int id) { return XmlEscaped(LoadText(id)); }

  std::string activeTrack, distance, minAltitude, maxAltitude, maxSpeed, startTime, endTime, time,
      longitude, latitude, altitude, speed, heading, distanceUnit, altitudeUnit, speedUnit,
      dataLogger;
};

// The host comes from settings and is escaped, while the path is a fixed literal appended
// unescaped.
std::string IconUrl(const std::string& iconHost, const char* path) {
  return "http://" + XmlEscaped(iconHost) + path;
}

// Builds one of the two styles, normal and highlight, that the header pairs into the "track"
// StyleMap. The same colour is used for the icon, the label and the line, and a label scale of 0
// hides the labels.
void AppendTrackStyle(std::string& kml, const char* id, const std::string& iconUrl) {
  AppendKmlLine(kml, 4, "<Style id=\"%s\">", {id});
  AppendKmlLine(kml, 6, "<IconStyle>");
  AppendKmlLine(kml, 8, "<color>ff00aaff</color>");
  AppendKmlLine(kml, 8, "<scale>0.5</scale>");
  AppendKmlLine(kml, 8, "<Icon>");
  AppendKmlLine(kml, 10, "<href>%s</href>", {iconUrl});
  AppendKmlLine(kml, 8, "</Icon>");
  AppendKmlLine(kml, 6, "</IconStyle>");
  AppendKmlLine(kml, 6, "<LabelStyle>");
  AppendKmlLine(kml, 8, "<color>ff00aaff</color>");
  AppendKmlLine(kml, 8, "<scale>0</scale>");
  AppendKmlLine(kml, 6, "</LabelStyle>");
  AppendKmlLine(kml, 6, "<ListStyle>");
  AppendKmlLine(kml, 6, "</ListStyle>");
  AppendKmlLine(kml, 6, "<LineStyle>");
  AppendKmlLine(kml, 8, "<color>ff00aaff</color>");
  AppendKmlLine(kml, 8, "<width>1</width>");
  AppendKmlLine(kml, 6, "</LineStyle>");
  AppendKmlLine(kml, 4, "</Style>");
}

// Icon-only style for the first and last placemark of a track, selected by WritePlacemarkEnd.
void AppendPointStyle(std::string& kml, const char* id, const std::string& iconUrl) {
  AppendKmlLine(kml, 4, "<Style id=\"%s\">", {id});
  AppendKmlLine(kml, 6, "<IconStyle>");
  AppendKmlLine(kml, 8, "<scale>1.0</scale>");
  AppendKmlLine(kml, 8, "<Icon>");
  AppendKmlLine(kml, 10, "<href>%s</href>", {iconUrl});
  AppendKmlLine(kml, 8, "</Icon>");
  AppendKmlLine(kml, 6, "</IconStyle>");
  AppendKmlLine(kml, 4, "</Style>");
}

// The start of a folder up to its "Points" sub-folder, with the six summary rows.
void WriteFolderStart(TextOutput& out, const std::string& name, const std::string& distanceRow,
                      const std::string& altitudeFormat, const FormatArg& minAltitude,
                      const FormatArg& maxAltitude, const std::string& speedFormat,
                      const FormatArg& maxSpeed, const TrackStatistics& statistics,
                      KmlTimeForm spanForm, const ExportOptions& options,
                      const Captions& captions) {
  // Opens the track folder. This folder stays open until WritePathEnd closes it.
  out.KmlLine(4, "<Folder>");
  out.KmlLine(6, "<name>%s</name>", {name});
  out.KmlLine(6, "<open>1</open>");
  out.KmlLine(6, "<Snippet maxLines=\"0\"></Snippet>");
  out.KmlLine(6, "<description><![CDATA[<table>");
  out.KmlLine(8, distanceRow);
  // Each summary row is this caption cell followed by a unit-specific value format. Every format
  // therefore takes its arguments in the order caption, value, unit.
  const std::string nowrapRow = "<tr><th nowrap=\"nowrap\">%s</th>";
  out.KmlLine(8, nowrapRow + altitudeFormat,
              {captions.minAltitude, minAltitude, captions.altitudeUnit});
  out.KmlLine(8, nowrapRow + altitudeFormat,
              {captions.maxAltitude, maxAltitude, captions.altitudeUnit});
  out.KmlLine(8, nowrapRow + speedFormat, {captions.maxSpeed, maxSpeed, captions.speedUnit});
  // The first and last times are decoded once and used both for the table rows and for the
  // TimeSpan.
  const DateTimeParts first = DecodeDateTime(statistics.firstTime);
  const DateTimeParts last = DecodeDateTime(statistics.lastTime);
  out.KmlLine(8, nowrapRow + "<td nowrap=\"nowrap\">", {captions.startTime});
  // The time is appended directly into the buffer, after the line that opened the cell, so the
  // cell and its closing tags stay on one line.
  AppendKmlTime(out.text(), first, KmlTimeForm::Local, options.timeZone);
  out.Append("</td></tr>");
  out.KmlLine(8, nowrapRow + "<td nowrap=\"nowrap\">", {captions.endTime});
  AppendKmlTime(out.text(), last, KmlTimeForm::Local, options.timeZone);
  out.Append("</td></tr>");
  out.KmlLine(8, "</table>]]></description>");
  out.KmlLine(6, "<TimeSpan>");
  out.KmlLine(8, "<begin>");
  // The span uses the form chosen by the caller: local for active tracks, UTC for the logger. The
  // table rows above are always local.
  AppendKmlTime(out.text(), first, spanForm, options.timeZone);
  out.Append("</begin>");
  out.KmlLine(8, "<end>");
  AppendKmlTime(out.text(), last, spanForm, options.timeZone);
  out.Append("</end>");
  out.KmlLine(6, "</TimeSpan>");
  // The Points sub-folder is left open. WritePathStart closes it once every placemark has been
  // written.
  out.KmlLine(6, "<Folder>");
  out.KmlLine(8, "<name>Points</name>");
}

// The placemark lines from its name to the end of the description table's time row.
void WritePlacemarkStart(TextOutput& out, size_t number, const DateTimeParts& time,
                         const ExportOptions& options, const Captions& captions) {
  out.KmlLine(8, "<Placemark>");
  out.KmlLine(10, "<Snippet maxLines=\"0\"></Snippet>");
  // The number is widened to int64_t to match the "%d" argument type used throughout.
  out.KmlLine(10, "<name>#%d</name>", {static_cast<int64_t>(number)});
  out.KmlLine(10, "<description><![CDATA[<table>");
  out.KmlLine(12, "<tr><th>%s</th><td nowrap=\"nowrap\">", {captions.time});
  AppendKmlTime(out.text(), time, KmlTimeForm::Local, options.timeZone);
  out.Append("</td></tr>");
}

void WritePlacemarkEnd(TextOutput& out, size_t index, size_t count, const DateTimeParts& time,
                       KmlTimeForm form, const ExportOptions& options) {
  out.KmlLine(10, "<TimeStamp><when>");
  AppendKmlTime(out.text(), time, form, options.timeZone);
  out.Append("</when></TimeStamp>");
  // Index 0 takes the start style and the last index takes the end style. A track with a single
  // point gets only the start style, because the first test wins. This function runs only inside a
  // loop over at least one point, so count - 1 never wraps.
  if (index == 0) {
    out.KmlLine(10, "<styleUrl>#Start_Point</styleUrl>");
  } else if (index == count - 1) {
    out.KmlLine(10, "<styleUrl>#End_Point</styleUrl>");
  } else {
    out.KmlLine(10, "<styleUrl>#track</styleUrl>");
  }
  out.KmlLine(10, "<Point>");
  // The Point element is left open. The caller writes the coordinates and closes it.
  out.KmlLine(12, "<altitudeMode>clampToGround</altitudeMode>");
}

void WritePathStart(TextOutput& out) {
  // Closes the Points sub-folder opened at the end of WriteFolderStart.
  out.KmlLine(6, "</Folder>");
  out.KmlLine(6, "<Placemark>");
  out.KmlLine(8, "<name>Path</name>");
  out.KmlLine(8, "<styleUrl>#track</styleUrl>");
  out.KmlLine(8, "<LineString>");
  out.KmlLine(10, "<extrude>0</extrude>");
  out.KmlLine(10, "<tessellate>1</tessellate>");
  out.KmlLine(10, "<altitudeMode>clampToGround</altitudeMode>");
  out.KmlLine(10, "<coordinates>");
}

void WritePathEnd(TextOutput& out) {
  out.KmlLine(10, "</coordinates>");
  out.KmlLine(8, "</LineString>");
  out.KmlLine(6, "</Placemark>");
  // Closes the track folder opened by WriteFolderStart.
  out.KmlLine(4, "</Folder>");
}

}  // namespace

void BuildKmlHeader(std::string& kml, const std::string& userName, uint32_t serialNumber,
                    const std::string& iconHost) {
  // Assignment rather than appending, so any earlier content of the string is dropped.
  kml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  AppendKmlLine(kml, 0, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
  AppendKmlLine(kml, 2, "<Document>");
  // The serial number is zero-padded to nine digits, so 1234 shows as 000001234.
  AppendKmlLine(kml, 4, "<name>%s KV-70(SNO:%09u)</name>", {XmlEscaped(userName), serialNumber});
  AppendKmlLine(kml, 4, "<open>1</open>");
  AppendTrackStyle(kml, "track_h",
                   IconUrl(iconHost, "/mapfiles/kml/shapes/placemark_circle_highlight.png"));
  AppendTrackStyle(kml, "track_n", IconUrl(iconHost, "/mapfiles/kml/shapes/placemark_circle.png"));
  // The StyleMap pairs the normal and highlight styles under the id "track", which the path and
  // the middle placemarks reference as "#track".
  AppendKmlLine(kml, 4, "<StyleMap id=\"track\">");
  AppendKmlLine(kml, 6, "<Pair>");
  AppendKmlLine(kml, 8, "<key>normal</key>");
  AppendKmlLine(kml, 8, "<styleUrl>#track_n</styleUrl>");
  AppendKmlLine(kml, 6, "</Pair>");
  AppendKmlLine(kml, 6, "<Pair>");
  AppendKmlLine(kml, 8, "<key>highlight</key>");
  AppendKmlLine(kml, 8, "<styleUrl>#track_h</styleUrl>");
  AppendKmlLine(kml, 6, "</Pair>");
  AppendKmlLine(kml, 4, "</StyleMap>");
  // These ids must match the "#Start_Point" and "#End_Point" references written by
  // WritePlacemarkEnd.
  AppendPointStyle(kml, "Start_Point", IconUrl(iconHost, "/mapfiles/kml/shapes/hiker.png"));
  AppendPointStyle(kml, "End_Point", IconUrl(iconHost, "/mapfiles/kml/pushpin/grn-pushpin.png"));
}

void BuildKmlFooter(std::string& kml) {
  AppendKmlLine(kml, 2, "</Document>");
  AppendKmlLine(kml, 0, "</kml>");
}

TrackStatistics ActiveTrackStatistics(const uint8_t* block) {
  const TrackTrailer trailer = ReadTrailer(block);
  TrackStatistics s;
  s.distance = trailer.distance;
  // The minimum starts high and the maximum at 0, so the first point replaces them. If the track
  // has no points, they stay at 60000 and 0, and the times stay at 0.
  s.minAltitude = 60000;
  s.maxAltitude = 0;
  for (size_t i = 0; i < trailer.pointCount; ++i) {
    const TrackPoint p = ReadTrackPoint(block, i);
    s.minAltitude = std::min<int64_t>(s.minAltitude, p.altitude);
    s.maxAltitude = std::max<int64_t>(s.maxAltitude, p.altitude);
    s.maxSpeed = std::max<int>(s.maxSpeed, p.speed);
  }
  // This guard keeps pointCount - 1u from wrapping to a huge index when the track is empty.
  if (trailer.pointCount > 0) {
    s.firstTime = ReadTrackPoint(block, 0).time;
    s.lastTime = ReadTrackPoint(block, trailer.pointCount - 1u).time;
  }
  return s;
}

TrackStatistics LoggerStatistics(std::span<const LoggerRecord> records) {
  TrackStatistics s;
  // The starting values are in raw centimetres, 60 km and -1 km, so that any real altitude
  // replaces them.
  s.minAltitude = 6000000;
  s.maxAltitude = -100000;
  // The zero-filled previous record is never used: the distance is only added from i = 1 on. So n
  // records contribute n - 1 segments.
  LoggerRecord previous{};
  for (size_t i = 0; i < records.size(); ++i) {
    const LoggerRecord& r = records[i];
    if (i > 0) {
      s.distance +=
          GeodesicDistance(previous.latitude * kCoordScale, previous.longitude * kCoordScale,
                           r.latitude * kCoordScale, r.longitude * kCoordScale);
    }
    s.minAltitude = std::min<int64_t>(s.minAltitude, r.altitude);
    s.maxAltitude = std::max<int64_t>(s.maxAltitude, r.altitude);
    s.maxSpeed = std::max<int>(s.maxSpeed, r.speed);
    previous = r;
  }
  if (!records.empty()) {
    s.firstTime = records.front().time;
    s.lastTime = records.back().time;
  }
  return s;
}

// Writes the folder in two passes over the block: one placemark per point, then the same points
// again as the path coordinates.
void WriteActiveTrackFolder(TextOutput& out, int trackNumber, const uint8_t* block,
                            const ExportOptions& options) {
  const Captions captions(options.miles);
  const TrackStatistics s = ActiveTrackStatistics(block);
  const size_t count = ReadTrailer(block).pointCount;

  const std::string distanceRow =
      Format("<tr><th>%s</th><td>%.3f %s </td></tr>",
             {captions.distance, ShownDistance(s.distance, options.miles), captions.distanceUnit});
  // The raw altitude is metres plus 1000, so the offset is removed here. For example, a raw value
  // of 1250 shows as 250 m.
  const int64_t minAltitude = s.minAltitude - 1000;
  const int64_t maxAltitude = s.maxAltitude - 1000;
  // With miles set, altitudes are shown in feet with one decimal and speed in mph with three
  // decimals. Otherwise both are shown as whole numbers in metres and km/h.
  if (options.miles) {
    WriteFolderStart(out, Format("%s %d", {captions.activeTrack, trackNumber}), distanceRow,
                     "<td>%.1f %s</td></tr>", Feet(minAltitude), Feet(maxAltitude),
                     "<td>%.3f %s</td></tr>", Mph(s.maxSpeed), s, KmlTimeForm::Local, options,
                     captions);
  } else {
    WriteFolderStart(out, Format("%s %d", {captions.activeTrack, trackNumber}), distanceRow,
                     "<td>%d %s</td></tr>", minAltitude, maxAltitude, "<td>%d %s</td></tr>",
                     s.maxSpeed, s, KmlTimeForm::Local, options, captions);
  }

  for (size_t i = 0; i < count; ++i) {
    const TrackPoint p = ReadTrackPoint(block, i);
    const DateTimeParts time = DecodeDateTime(p.time);
    const double longitude = p.longitude * kCoordScale;
    const double latitude = p.latitude * kCoordScale;
    // The cast to int comes before subtracting, so raw altitudes below 1000 give negative metres.
    const int altitude = static_cast<int>(p.altitude) - 1000;
    WritePlacemarkStart(out, i + 1, time, options, captions);
    out.KmlLine(12, "<tr><th>%s</th><td>%.6f</td></tr>", {captions.longitude, longitude});
    out.KmlLine(12, "<tr><th>%s</th><td>%.6f</td></tr>", {captions.latitude, latitude});
    if (options.miles) {
      out.KmlLine(12, "<tr><th>%s</th><td>%.1f %s</td></tr>",
                  {captions.altitude, Feet(altitude), captions.altitudeUnit});
      out.KmlLine(12, "<tr><th>%s</th><td>%.3f %s</td></tr>",
                  {captions.speed, Mph(p.speed), captions.speedUnit});
    } else {
      out.KmlLine(12, "<tr><th>%s</th><td>%d %s</td></tr>",
                  {captions.altitude, altitude, captions.altitudeUnit});
      out.KmlLine(12, "<tr><th>%s</th><td>%d %s</td></tr>",
                  {captions.speed, static_cast<int>(p.speed), captions.speedUnit});
    }
    // The raw heading is shown doubled: a raw value of 45 prints as 90.
    out.KmlLine(12, "<tr><th>%s</th><td>%d</td></tr>", {captions.heading, p.heading * 2});
    out.KmlLine(10, "</table>]]></description>");
    out.KmlLine(10, "<LookAt>");
    out.KmlLine(10, "</LookAt>");
    WritePlacemarkEnd(out, i, count, time, KmlTimeForm::Local, options);
    // KML takes coordinates in the order longitude, latitude, altitude.
    out.KmlLine(12, "<coordinates>%.6f,%.6f,%d</coordinates>", {longitude, latitude, altitude});
    out.KmlLine(10, "</Point>");
    out.KmlLine(8, "</Placemark>");
    out.Checkpoint();
  }

  WritePathStart(out);
  // The points are read again from the block for the LineString rather than kept from the first
  // pass.
  for (size_t i = 0; i < count; ++i) {
    const TrackPoint p = ReadTrackPoint(block, i);
    out.KmlLine(
        12, "%.6f,%.6f,%d",
        {p.longitude * kCoordScale, p.latitude * kCoordScale, static_cast<int>(p.altitude) - 1000});
    out.Checkpoint();
  }
  WritePathEnd(out);
}

// The statistics come from the caller, typically from LoggerStatistics over the same records, and
// are not recomputed here.
void WriteLoggerFolder(TextOutput& out, std::span<const LoggerRecord> records,
                       const TrackStatistics& s, const ExportOptions& options,
                       const ProgressFn& progress) {
  const size_t count = records.size();
  const Captions captions(options.miles);
  const std::string distanceRow =
      Format("<tr><th>%s</th><td>%.3f %s</td></tr>",
             {captions.distance, ShownDistance(s.distance, options.miles), captions.distanceUnit});
  // Raw centimetres become metres: 12345 becomes 123.45. The speed goes from cm/s to km/h in the
  // same way.
  const double minAltitude = s.minAltitude * 0.01;
  const double maxAltitude = s.maxAltitude * 0.01;
  const double maxSpeed = KmhOfCmPerSecond(s.maxSpeed);
  if (options.miles) {
    WriteFolderStart(out, captions.dataLogger, distanceRow, "<td>%.1f %s</td></tr>",
                     Feet(minAltitude), Feet(maxAltitude), "<td>%.2f %s</td></tr>", Mph(maxSpeed),
                     s, KmlTimeForm::Utc, options, captions);
  } else {
    // The metric summary uses one decimal for altitude and two for speed, unlike the whole numbers
    // used for active tracks.
    WriteFolderStart(out, captions.dataLogger, distanceRow, "<td>%.1f %s</td></tr>", minAltitude,
                     maxAltitude, "<td>%.2f %s</td></tr>", maxSpeed, s, KmlTimeForm::Utc, options,
                     captions);
  }

  for (size_t i = 0; i < count; ++i) {
    const LoggerRecord& r = records[i];
    const DateTimeParts time = DecodeDateTime(r.time);
    const double longitude = r.longitude * kCoordScale;
    const double latitude = r.latitude * kCoordScale;
    const double altitude = r.altitude * 0.01;
    WritePlacemarkStart(out, i + 1, time, options, captions);
    // These row captions are literal text taken from this line, not from the string table.
    out.KmlLine(12, "<tr><th>Longitude</th><td>%.6f</td></tr>", {longitude});
    out.KmlLine(12, "<tr><th>Latitude</th><td>%.6f</td></tr>", {latitude});
    out.KmlLine(12, "<tr><th>%s</th><td>%.1f %s</td></tr>",
                {captions.altitude, ShownHeight(altitude, options.miles), captions.altitudeUnit});
    out.KmlLine(
        12, "<tr><th>%s</th><td>%.2f %s</td></tr>",
        {captions.speed, ShownSpeed(KmhOfCmPerSecond(r.speed), options.miles), captions.speedUnit});
    // Course is stored in hundredths of a degree: 9050 prints as 90.5.
    out.KmlLine(12, "<tr><th>Heading</th><td>%.1f degree</td></tr>", {r.course * 0.01});
    // The raw HDOP is scaled by 0.2: a raw value of 6 prints as 1.2.
    out.KmlLine(12, "<tr><th>HDOP</th><td>%.1f</td></tr>", {r.hdop * 0.2});
    out.KmlLine(12, "<tr><th nowrap=\"nowrap\">SAT used</th><td>%d</td></tr>",
                {static_cast<int>(r.satellites)});
    out.KmlLine(10, "</table>]]></description>");
    // The placemark TimeStamp is in UTC, while its table time row, written by WritePlacemarkStart,
    // is local.
    WritePlacemarkEnd(out, i, count, time, KmlTimeForm::Utc, options);
    out.KmlLine(12, "<coordinates>%.6f,%.6f,%.1f</coordinates>", {longitude, latitude, altitude});
    out.KmlLine(10, "</Point>");
    out.KmlLine(8, "</Placemark>");
    ReportRecordProgress(i, count, progress);
    out.Checkpoint();
  }
  // Progress is reported as 100 after the last placemark, whatever the per-record reports reached.
  // The path pass after this reports no progress.
  if (progress) progress(100);

  WritePathStart(out);
  for (const LoggerRecord& r : records) {
    out.KmlLine(12, "%.6f,%.6f,%.1f",
                {r.longitude * kCoordScale, r.latitude * kCoordScale, r.altitude * 0.01});
    out.Checkpoint();
  }
  WritePathEnd(out);
}

}  // namespace kv
