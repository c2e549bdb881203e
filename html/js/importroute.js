// The imported-route page: the program draws the route as the file has it (ShowRoute's first
// list, thin and grey) and as it will be stored on the unit (the second, with start and end
// pins), and fills in the three figures of the fitting (SetFigures: caption and value each).
var kvMap = KvPage.createMap('map', {preferCanvas: true});
var kvRouteLayer = L.layerGroup().addTo(kvMap);

// original, fitted: arrays of [lat, lng] in degrees.
function ShowRoute(original, fitted) {
  kvRouteLayer.clearLayers();
  var clean = function(list) {
    return (list || []).filter(function(p) {
      return isFinite(p[0]) && isFinite(p[1]) && Math.abs(p[0]) <= 90 && Math.abs(p[1]) <= 180;
    });
  };
  original = clean(original);
  fitted = clean(fitted);
  L.polyline(original, {color: '#6b6b6b', weight: 2, opacity: 0.7, interactive: false})
      .addTo(kvRouteLayer);
  L.polyline(fitted, {color: '#1f6fb2', weight: 3, opacity: 0.9, interactive: false})
      .addTo(kvRouteLayer);
  if (fitted.length > 0) kvPin(fitted[0], 'A', 'start');
  if (fitted.length > 1) kvPin(fitted[fitted.length - 1], 'B', 'end');
  var all = original.length ? original : fitted;
  if (all.length === 1) kvMap.setView(all[0], 15);
  if (all.length > 1) kvMap.fitBounds(L.latLngBounds(all), {padding: [30, 30], maxZoom: 17});
}

function kvPin(p, label, kind) {
  L.marker(p, {icon: KvPage.pin(label, kind), zIndexOffset: 1000, interactive: false})
      .addTo(kvRouteLayer);
}

// Captions and values of the points kept, the route's length and the largest deviation.
function SetFigures(pointsCaption, points, lengthCaption, length, deviationCaption, deviation) {
  var texts = {
    pointsCaption: pointsCaption,
    points: points,
    lengthCaption: lengthCaption,
    length: length,
    deviationCaption: deviationCaption,
    deviation: deviation,
  };
  Object.keys(texts).forEach(function(id) {
    document.getElementById(id).textContent = String(texts[id]);
  });
  document.getElementById('routePanel').hidden = false;
}
