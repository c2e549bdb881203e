// The data logger page. The program hands over every trip at once with LoadTrips(meta, data):
// meta is a JSON array with one {name, start, count} per trip (start as local
// "YYYY-MM-DD hh:mm:ss", count its records), data one base64 text of little-endian int32
// quintuples, trip after trip: latitude and longitude in 1e-7 degrees, altitude in
// centimetres, speed in cm/s, seconds since the trip's start. Every trip is drawn as one thin
// line; ShowTrips('[i,...]') draws the chosen ones in colour (ColourBy('speed') or
// ColourBy('altitude')), fits the view to them and shows their altitude and speed profiles
// under the map. Hovering over a profile marks the point on the map.
var kvMap = KvPage.createMap('map', {preferCanvas: true});
var kvBaseLayer = L.layerGroup().addTo(kvMap);
var kvShownLayer = L.layerGroup().addTo(kvMap);
var kvTrips = [];
var kvShown = [];
var kvColourMode = 'speed';
var kvUnits = {
  imperial: false,
  distUnit: 'km',
  heightUnit: 'm',
  speedUnit: 'km/h',
  altitudeWord: 'Altitude',
  speedWord: 'Speed',
};
var kvProfile = null;
var kvHoverMarker = L.circleMarker([0, 0], {
  radius: 6,
  color: '#ffffff',
  weight: 2,
  fillColor: '#c8453b',
  fillOpacity: 1,
  interactive: false,
});

var KV_FIELDS = 5;
var KV_PROFILE_POINTS = 1500;
var KV_KMH_PER_MPH = 1.609344;

// system 'metric' or 'imperial', then the words for distances, heights and speeds, and the
// captions of the two profiles.
function UnitOfKV70(system, distUnit, heightUnit, speedUnit, altitudeWord, speedWord) {
  kvUnits.imperial = system === 'imperial';
  kvUnits.distUnit = distUnit ? String(distUnit) : kvUnits.imperial ? 'mi' : 'km';
  kvUnits.heightUnit = heightUnit ? String(heightUnit) : kvUnits.imperial ? 'ft' : 'm';
  kvUnits.speedUnit = speedUnit ? String(speedUnit) : kvUnits.imperial ? 'mph' : 'km/h';
  if (altitudeWord) kvUnits.altitudeWord = String(altitudeWord);
  if (speedWord) kvUnits.speedWord = String(speedWord);
  kvDrawShown(false);
}

function LoadTrips(metaJson, data) {
  var meta;
  try {
    meta = JSON.parse(String(metaJson));
  } catch (e) {
    return false;
  }
  if (!Array.isArray(meta)) return false;
  // Trips handed over take the place of a heat layer.
  KvHeat.clear();
  var values = kvDecode(String(data || ''));
  var available = Math.floor(values.length / KV_FIELDS);
  // The old lines go first and the view is fitted before the new ones are added, so that the
  // map projects the records once.
  kvBaseLayer.clearLayers();
  kvShownLayer.clearLayers();
  kvTrips = [];
  kvShown = [];
  var offset = 0;
  meta.forEach(function(m) {
    var count = Math.max(0, Math.min(Math.floor(Number(m && m.count) || 0), available - offset));
    kvTrips.push(kvTrip(m || {}, values, offset, count));
    offset += count;
  });
  kvFit(kvTrips);
  kvTrips.forEach(function(trip) {
    if (trip.latlngs.length < 1) return;
    L.polyline(trip.latlngs, {
       color: '#51627a',
       weight: 2,
       opacity: 0.55,
       interactive: false,
       smoothFactor: 1.5,
     }).addTo(kvBaseLayer);
  });
  var points = kvTrips.reduce(function(sum, trip) {
    return sum + trip.latlngs.length;
  }, 0);
  document.body.dataset.points = String(points);
  document.getElementById('tripCount').textContent = String(kvTrips.length);
  kvDrawShown(false);
  return true;
}

// indicesJson: a JSON array of trip indices (from 0); others are ignored.
function ShowTrips(indicesJson) {
  var list;
  try {
    list = JSON.parse(String(indicesJson));
  } catch (e) {
    return false;
  }
  if (!Array.isArray(list)) return false;
  kvShown = [];
  list.forEach(function(i) {
    if (Number.isInteger(i) && i >= 0 && i < kvTrips.length && kvShown.indexOf(i) < 0)
      kvShown.push(i);
  });
  kvDrawShown(true);
  return true;
}

// Geotagged photos as small markers named by a tooltip: coordinates [lat,lon,...] in degrees,
// names their file names. Replaces the photos marked before; an empty list takes them away.
var kvPhotoLayer = L.layerGroup().addTo(kvMap);
function ShowPhotos(coordinates, names) {
  kvPhotoLayer.clearLayers();
  if (!Array.isArray(coordinates) || !Array.isArray(names)) return false;
  for (var i = 0; i < names.length && 2 * i + 1 < coordinates.length; ++i) {
    var lat = Number(coordinates[2 * i]), lon = Number(coordinates[2 * i + 1]);
    if (!isFinite(lat) || !isFinite(lon) || Math.abs(lat) > 90 || Math.abs(lon) > 180) continue;
    // The name as text, never as markup: file names come from outside.
    var label = document.createElement('span');
    label.textContent = String(names[i]);
    L.circleMarker([lat, lon], {
       radius: 6,
       color: '#ffffff',
       weight: 2,
       fillColor: '#d6336c',
       fillOpacity: 0.9
     }).bindTooltip(label).addTo(kvPhotoLayer);
  }
  document.body.dataset.photos = String(kvPhotoLayer.getLayers().length);
  return true;
}

// Everywhere many trips went, in place of their lines (heat.js); false for input it cannot read,
// which changes nothing.
function ShowHeat(heatJson, tripsJson) {
  if (!KvHeat.show(kvMap, heatJson, tripsJson)) return false;
  kvBaseLayer.clearLayers();
  kvShownLayer.clearLayers();
  kvTrips = [];
  kvShown = [];
  document.body.dataset.points = '0';
  document.getElementById('tripCount').textContent = '0';
  kvDrawShown(false);
  return true;
}
kvMap.on('click', function(e) {
  KvHeat.click(kvMap, e.latlng);
});

function ColourBy(mode) {
  kvColourMode = mode === 'altitude' ? 'altitude' : 'speed';
  kvDrawShown(false);
}

var KV_LITTLE_ENDIAN = new Uint8Array(new Uint32Array([1]).buffer)[0] === 1;

function kvDecode(text) {
  var binary;
  try {
    binary = atob(text);
  } catch (e) {
    return new Int32Array(0);
  }
  var bytes = new Uint8Array(binary.length - (binary.length % 4));
  for (var i = 0; i < bytes.length; i++) bytes[i] = binary.charCodeAt(i);
  if (KV_LITTLE_ENDIAN) return new Int32Array(bytes.buffer);
  var view = new DataView(bytes.buffer);
  var out = new Int32Array(bytes.length / 4);
  for (var k = 0; k < out.length; k++) out[k] = view.getInt32(k * 4, true);
  return out;
}

// One trip's points with their altitude (m), speed (km/h), seconds and distance along (m).
// Points outside the earth's coordinates are left out. The distance along is measured as the
// program measures its trips, so the profile's total is the trip list's distance.
function kvTrip(meta, values, offset, count) {
  var trip = {
    name: String(meta.name === undefined ? '' : meta.name),
    startMs: kvParseLocal(meta.start),
    latlngs: [],
    altitude: new Float32Array(count),
    speed: new Float32Array(count),
    seconds: new Int32Array(count),
    along: new Float64Array(count),
  };
  var n = 0;
  var along = 0;
  var lastLat = 0;
  var lastLng = 0;
  for (var i = offset; i < offset + count; i++) {
    var base = i * KV_FIELDS;
    var lat = values[base] * 1e-7;
    var lng = values[base + 1] * 1e-7;
    if (!(Math.abs(lat) <= 90 && Math.abs(lng) <= 180)) continue;
    if (n > 0) along += KvGeo.geodesicM(lastLat, lastLng, lat, lng);
    lastLat = lat;
    lastLng = lng;
    trip.latlngs.push(new L.LatLng(lat, lng));
    trip.altitude[n] = values[base + 2] * 0.01;
    trip.speed[n] = values[base + 3] * 0.036;
    trip.seconds[n] = values[base + 4];
    trip.along[n] = along;
    n++;
  }
  trip.altitude = trip.altitude.subarray(0, n);
  trip.speed = trip.speed.subarray(0, n);
  trip.seconds = trip.seconds.subarray(0, n);
  trip.along = trip.along.subarray(0, n);
  return trip;
}

// "YYYY-MM-DD hh:mm:ss" as a count of milliseconds that prints back the same with getUTC*.
function kvParseLocal(text) {
  var m = /^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)$/.exec(String(text || ''));
  if (!m) return NaN;
  return Date.UTC(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +m[6]);
}

function kvTimeText(trip, index) {
  if (!isFinite(trip.startMs)) return '';
  var d = new Date(trip.startMs + trip.seconds[index] * 1000);
  var pad2 = KvPage.pad2;
  return d.getUTCFullYear() + '-' + pad2(d.getUTCMonth() + 1) + '-' + pad2(d.getUTCDate()) + ' ' +
      pad2(d.getUTCHours()) + ':' + pad2(d.getUTCMinutes()) + ':' + pad2(d.getUTCSeconds());
}

// The trips the view was last fitted to; while the user has not moved the map since, a
// change of the window's size fits the view to them again.
var kvFitted = null;
var kvFitting = false;

function kvFit(trips) {
  kvFitted = trips;
  kvFitting = true;
  try {
    kvFitNow(trips);
  } finally {
    kvFitting = false;
  }
}

kvMap.on('zoomstart movestart', function() {
  if (!kvFitting) kvFitted = null;
});
kvMap.on('resize', function() {
  if (kvFitted) kvFit(kvFitted);
});

function kvFitNow(trips) {
  var south = Infinity;
  var west = Infinity;
  var north = -Infinity;
  var east = -Infinity;
  trips.forEach(function(trip) {
    for (var i = 0; i < trip.latlngs.length; i++) {
      var p = trip.latlngs[i];
      south = Math.min(south, p.lat);
      north = Math.max(north, p.lat);
      west = Math.min(west, p.lng);
      east = Math.max(east, p.lng);
    }
  });
  if (!isFinite(south)) return;
  if (south === north && west === east)
    kvMap.setView([south, west], 15, {animate: false});
  else
    // The legend lies over the top left corner and the zoom buttons at the right: the track is
    // kept clear of both.
    kvMap.fitBounds([[south, west], [north, east]], {
      paddingTopLeft: [kvLegendClearance(), 30],
      paddingBottomRight: [64, 30],
      refresh: function() {
        return {paddingTopLeft: [kvLegendClearance(), 30]};
      },
      maxZoom: 17,
      animate: false,
    });
}

// The room the legend takes at the left of the map, when the map is wide enough to spare it.
function kvLegendClearance() {
  var legend = document.getElementById('legend');
  var width = legend && !legend.hidden ? legend.offsetWidth + 16 : 30;
  return kvMap.getSize().x > 2 * width ? width : 30;
}

function kvHeight(metres) {
  return kvUnits.imperial ? metres * KvGeo.FEET_PER_METRE : metres;
}

function kvSpeed(kmh) {
  return kvUnits.imperial ? kmh / KV_KMH_PER_MPH : kmh;
}

function kvDistance(metres) {
  return metres / (kvUnits.imperial ? KvGeo.METRES_PER_MILE : 1000);
}

function kvValues(trip) {
  return kvColourMode === 'altitude' ? trip.altitude : trip.speed;
}

// Draws the chosen trips in colour with their pins, the legend and the profiles; fits the
// view to them when `fit`.
function kvDrawShown(fit) {
  kvShownLayer.clearLayers();
  kvHoverMarker.remove();
  var shown = kvShown.map(function(i) {
    return kvTrips[i];
  });
  var low = Infinity;
  var high = -Infinity;
  shown.forEach(function(trip) {
    kvValues(trip).forEach(function(v) {
      low = Math.min(low, v);
      high = Math.max(high, v);
    });
  });
  shown.forEach(function(trip) {
    if (!trip.latlngs.length) return;
    KvTripLine
        .line(trip.latlngs, KvTripLine.codes(kvValues(trip), low, high),
              {weight: 4, opacity: 0.95, interactive: false})
        .addTo(kvShownLayer);
    kvPin(trip.latlngs[0], 'A', 'start');
    if (trip.latlngs.length > 1) kvPin(trip.latlngs[trip.latlngs.length - 1], 'B', 'end');
  });
  document.getElementById('shownTrips').textContent = kvShown.join(',');
  kvShowLegend(shown.length && isFinite(low), low, high);
  kvBuildProfile(shown);
  if (fit) kvFit(shown.length ? shown : kvTrips);
}

function kvPin(latlng, label, kind) {
  L.marker(latlng, {icon: KvPage.pin(label, kind), zIndexOffset: 1000, interactive: false})
      .addTo(kvShownLayer);
}

function kvShowLegend(visible, low, high) {
  var legend = document.getElementById('legend');
  legend.hidden = !visible;
  if (!visible) return;
  var altitude = kvColourMode === 'altitude';
  var convert = altitude ? kvHeight : kvSpeed;
  var unit = altitude ? kvUnits.heightUnit : kvUnits.speedUnit;
  var digits = altitude ? 0 : 1;
  document.getElementById('legendCaption').textContent =
      (altitude ? kvUnits.altitudeWord : kvUnits.speedWord) + ' (' + unit + ')';
  document.getElementById('legendLow').textContent = convert(low).toFixed(digits);
  document.getElementById('legendHigh').textContent = convert(high).toFixed(digits);
  document.getElementById('hoverText').textContent = '';
}

// The profiles of the chosen trips, one after the other along the distance.
function kvBuildProfile(shown) {
  var along = [];
  var refs = [];
  var offset = 0;
  shown.forEach(function(trip) {
    for (var i = 0; i < trip.latlngs.length; i++) {
      along.push(kvDistance(offset + trip.along[i]));
      refs.push([trip, i]);
    }
    if (trip.along.length) offset += trip.along[trip.along.length - 1];
  });
  kvProfile = {along: along, refs: refs, total: along.length ? along[along.length - 1] : 0};
  kvDrawProfiles();
}

function kvDrawProfiles() {
  var p = kvProfile || {along: [], refs: [], total: 0};
  var step = Math.max(1, Math.ceil(p.along.length / KV_PROFILE_POINTS));
  var distances = [];
  var heights = [];
  var speeds = [];
  for (var i = 0; i < p.along.length; i += step) {
    var last = Math.min(i + step, p.along.length) - 1;
    // The last point of a step stands for the step, so the profile ends at the track's end.
    var ref = p.refs[i === 0 ? 0 : last];
    distances.push(p.along[i === 0 ? 0 : last]);
    heights.push(kvHeight(ref[0].altitude[ref[1]]));
    speeds.push(kvSpeed(ref[0].speed[ref[1]]));
  }
  KvProfile.draw(document.getElementById('altitudeProfile'), distances, heights, {
    caption: kvUnits.altitudeWord,
    distUnit: kvUnits.distUnit,
    heightUnit: kvUnits.heightUnit,
    colour: '#2e9d57',
  });
  KvProfile.draw(document.getElementById('speedProfile'), distances, speeds, {
    caption: kvUnits.speedWord,
    distUnit: kvUnits.distUnit,
    heightUnit: kvUnits.speedUnit,
    colour: '#1f6fb2',
  });
}

// The point nearest to a distance along the profile.
function kvProfileIndex(distance) {
  var along = kvProfile.along;
  var lo = 0;
  var hi = along.length - 1;
  while (lo < hi) {
    var mid = (lo + hi) >> 1;
    if (along[mid] < distance) lo = mid + 1;
    else hi = mid;
  }
  if (lo > 0 && distance - along[lo - 1] < along[lo] - distance) lo--;
  return lo;
}

// Marks point `index` of the profile on the map and on both profiles; -1 clears the marks.
function kvMark(index) {
  var cursors = document.querySelectorAll('.kv-profile-cursor');
  var text = document.getElementById('hoverText');
  if (index < 0 || !kvProfile || index >= kvProfile.refs.length) {
    kvHoverMarker.remove();
    cursors.forEach(function(c) {
      c.hidden = true;
    });
    text.textContent = '';
    return;
  }
  var trip = kvProfile.refs[index][0];
  var i = kvProfile.refs[index][1];
  kvHoverMarker.setLatLng(trip.latlngs[i]).addTo(kvMap);
  var canvas = document.getElementById('altitudeProfile');
  var x = KvProfile.xOf(canvas, kvProfile.along[index], kvProfile.total);
  cursors.forEach(function(c) {
    c.style.left = x + 'px';
    c.hidden = false;
  });
  text.textContent = Math.round(kvHeight(trip.altitude[i])) + ' ' + kvUnits.heightUnit + '  ' +
      kvSpeed(trip.speed[i]).toFixed(1) + ' ' + kvUnits.speedUnit + '  ' + kvTimeText(trip, i);
}

['altitudeProfile', 'speedProfile'].forEach(function(id) {
  var canvas = document.getElementById(id);
  canvas.addEventListener('mousemove', function(event) {
    if (!kvProfile || !kvProfile.along.length) return;
    var distance = KvProfile.distanceAt(canvas, event.clientX, kvProfile.total);
    kvMark(distance === null ? -1 : kvProfileIndex(distance));
  });
  canvas.addEventListener('mouseleave', function() {
    kvMark(-1);
  });
});
window.addEventListener('resize', kvDrawProfiles);
kvDrawProfiles();
