// The active-track page: the program clears it (clearMarkers), adds the recorded points one
// by one (AddMarker: position, altitude in metres, local time) and ends with Redraw, which
// draws the path and fits the view. UnitOfKV70 chooses metres or feet for the popups.
var kvMap = KvPage.createMap('map', {preferCanvas: true});
var kvTrackLayer = L.layerGroup().addTo(kvMap);
var kvTrack = [];
var kvUnits = {imperial: false, heightUnit: 'm', altitudeWord: 'Altitude'};

// system 'metric' or 'imperial'; heightUnit the word after heights ("m", "ft"); altitudeWord
// the caption of heights in the popups.
function UnitOfKV70(system, heightUnit, altitudeWord) {
  kvUnits.imperial = system === 'imperial';
  kvUnits.heightUnit = heightUnit ? String(heightUnit) : kvUnits.imperial ? 'ft' : 'm';
  if (altitudeWord) kvUnits.altitudeWord = String(altitudeWord);
  kvShowSummary();
}

function clearMarkers() {
  kvTrackLayer.clearLayers();
  kvTrack = [];
  kvShowSummary();
}

// lat, lng in degrees; altitude in metres; time as "YYYY-MM-DD hh:mm:ss" local time.
function AddMarker(lat, lng, altitude, time) {
  var point =
      {lat: Number(lat), lng: Number(lng), altitude: Number(altitude), time: String(time || '')};
  if (!isFinite(point.lat) || !isFinite(point.lng) || Math.abs(point.lat) > 90 ||
      Math.abs(point.lng) > 180) {
    return;
  }
  kvTrack.push(point);
  L.circleMarker([point.lat, point.lng], {
     radius: 4,
     weight: 1,
     color: '#ffffff',
     fillColor: '#1f6fb2',
     fillOpacity: 0.9,
   })
      .bindPopup(function() {
        return kvPopup(point);
      })
      .addTo(kvTrackLayer);
}

// Draws the path through the added points with start and end pins and fits the view.
function Redraw() {
  if (kvTrack.length === 0) {
    kvShowSummary();
    return;
  }
  var line = kvTrack.map(function(p) {
    return [p.lat, p.lng];
  });
  L.polyline(line, {color: '#1f6fb2', weight: 3, opacity: 0.8, interactive: false})
      .addTo(kvTrackLayer);
  kvPin(kvTrack[0], 'A', 'start');
  if (kvTrack.length > 1) kvPin(kvTrack[kvTrack.length - 1], 'B', 'end');
  if (kvTrack.length === 1)
    kvMap.setView(line[0], 15);
  else
    // The figures card lies over the top left corner: the start pin is kept clear of it.
    kvMap.fitBounds(L.latLngBounds(line), {padding: [30, 30], paddingTopLeft: [290, 50], maxZoom: 17});
  kvShowSummary();
}

function kvPin(point, label, kind) {
  L.marker([point.lat, point.lng], {icon: KvPage.pin(label, kind), zIndexOffset: 1000})
      .bindPopup(function() {
        return kvPopup(point);
      })
      .addTo(kvTrackLayer);
}

function kvHeightText(metres) {
  if (!isFinite(metres)) return '\u2013';
  var value = kvUnits.imperial ? metres * KvGeo.FEET_PER_METRE : metres;
  return Math.round(value) + ' ' + kvUnits.heightUnit;
}

function kvPopup(point) {
  var box = document.createElement('div');
  box.className = 'kv-popup';
  [kvUnits.altitudeWord + ': ' + kvHeightText(point.altitude), point.time].forEach(function(
      text, i) {
    if (i > 0) box.appendChild(document.createElement('br'));
    box.appendChild(document.createTextNode(text));
  });
  return box;
}

function kvShowSummary() {
  var panel = document.getElementById('trackPanel');
  panel.hidden = kvTrack.length === 0;
  var metres = KvGeo.pathLengthM(kvTrack);
  var length = kvUnits.imperial ?
      (metres / KvGeo.METRES_PER_MILE).toFixed(2) + ' ' + KvPage.text('mi') :
      (metres / 1000).toFixed(2) + ' ' + KvPage.text('km');
  document.getElementById('pointCount').textContent = String(kvTrack.length);
  document.getElementById('trackLength').textContent = length;
  document.getElementById('trackStart').textContent = kvTrack.length ? kvTrack[0].time : '\u2013';
  document.getElementById('trackEnd').textContent =
      kvTrack.length ? kvTrack[kvTrack.length - 1].time : '\u2013';
}

KvPage.onLabels(kvShowSummary);
