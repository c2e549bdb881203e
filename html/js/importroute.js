// The imported-route page: the program draws the route as the file has it (ShowRoute's first
// list, thin and grey) and as it will be stored on the unit (the second, with start and end
// pins), and fills in the three figures of the fitting (SetFigures: caption and value each).
// A route in several parts comes as a list of lines each; the unit joins its parts into one
// line, and the legs it draws between them are dashed.
var kvMap = KvPage.createMap('map', {preferCanvas: true});
var kvRouteLayer = L.layerGroup().addTo(kvMap);

// original, fitted: arrays of [lat, lng] in degrees, or arrays of such arrays (one per part).
function ShowRoute(original, fitted) {
  kvRouteLayer.clearLayers();
  var valid = function(p) {
    return Array.isArray(p) && isFinite(p[0]) && isFinite(p[1]) && Math.abs(p[0]) <= 90 &&
        Math.abs(p[1]) <= 180;
  };
  var parts = function(list) {
    list = list || [];
    var nested = list.length > 0 && Array.isArray(list[0]) && Array.isArray(list[0][0]);
    return (nested ? list : [list])
        .map(function(part) {
          return (part || []).filter(valid);
        })
        .filter(function(part) {
          return part.length > 0;
        });
  };
  original = parts(original);
  fitted = parts(fitted);
  L.polyline(original, {color: '#6b6b6b', weight: 2, opacity: 0.7, interactive: false})
      .addTo(kvRouteLayer);
  L.polyline(fitted, {color: '#1f6fb2', weight: 3, opacity: 0.9, interactive: false})
      .addTo(kvRouteLayer);
  var jumps = [];
  for (var i = 1; i < fitted.length; i++) {
    jumps.push([fitted[i - 1][fitted[i - 1].length - 1], fitted[i][0]]);
  }
  if (jumps.length > 0) {
    L.polyline(jumps, {
       color: '#1f6fb2',
       weight: 2,
       opacity: 0.8,
       dashArray: '6 8',
       interactive: false,
     }).addTo(kvRouteLayer);
  }
  var ends = [].concat.apply([], fitted);
  if (ends.length > 0) kvPin(ends[0], 'A', 'start');
  if (ends.length > 1) kvPin(ends[ends.length - 1], 'B', 'end');
  var all = [].concat.apply([], original.length ? original : fitted);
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
