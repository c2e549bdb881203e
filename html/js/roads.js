// The roads page: From and To by search or by click; GET DIRECTIONS asks the routing service
// for a road route, fits it to at most 1000 points, looks up their heights, draws the route
// and its fitted line and fills the route elements (length in metres).
var KV_MAX_POINTS = 1000;

var kvMap = KvPage.createMap('map');
var kvRouteLayer = L.layerGroup().addTo(kvMap);
var kvImperial = false;
var kvRoute = null;     // {distanceM, fit, heights}
var kvGeneration = 0;   // a newer request or a moved end makes older answers stale
var kvTarget = 'from';  // the end that the next click on the map places
var kvEnds = {
  from: {
    input: document.getElementById('fromInput'),
    point: null,
    marker: null,
    label: 'A',
    kind: 'start'
  },
  to: {
    input: document.getElementById('toInput'),
    point: null,
    marker: null,
    label: 'B',
    kind: 'end'
  },
};

function SetCaption(fromText, toText, directionsText) {
  if (fromText) document.getElementById('fromCaption').textContent = String(fromText);
  if (toText) document.getElementById('toCaption').textContent = String(toText);
  if (directionsText)
    document.getElementById('directionsButton').textContent = String(directionsText);
}

// 'metric' shows kilometres, 'imperial' miles; the "dist" element stays in metres.
function UnitOfKV70(system) {
  kvImperial = system === 'imperial';
  kvShowSummary();
}

function kvSetTarget(name) {
  kvTarget = name;
  Object.keys(kvEnds).forEach(function(key) {
    kvEnds[key].input.classList.toggle('kv-target', key === name);
  });
}

function kvForgetRoute() {
  kvGeneration++;
  kvRoute = null;
  kvRouteLayer.clearLayers();
  KvResult.clear();
  kvShowSummary();
}

function kvPlaceEnd(name, position, text) {
  var end = kvEnds[name];
  end.point = KvPage.normalise(position);
  end.input.value = text || KvPage.formatPosition(end.point);
  if (!end.marker) {
    end.marker = L.marker([end.point.lat, end.point.lng], {
                    icon: KvPage.pin(end.label, end.kind),
                    draggable: true,
                  }).addTo(kvMap);
    end.marker.on('dragend', function() {
      kvPlaceEnd(name, end.marker.getLatLng());
    });
  } else {
    end.marker.setLatLng([end.point.lat, end.point.lng]);
  }
  kvForgetRoute();
}

function kvDropEnd(name) {
  var end = kvEnds[name];
  if (end.marker) kvMap.removeLayer(end.marker);
  end.marker = null;
  end.point = null;
  kvForgetRoute();
}

// The end's position: placed already, typed as "lat, lng", or searched by name.
function kvResolveEnd(name) {
  var end = kvEnds[name];
  if (end.point) return Promise.resolve(end.point);
  var text = end.input.value.trim();
  if (!text) return Promise.reject(new Error(KvPage.text('enterBothPoints')));
  var typed = KvPage.parsePosition(text);
  if (typed) {
    kvPlaceEnd(name, typed);
    return Promise.resolve(kvEnds[name].point);
  }
  return KvServices.geocode(text).then(function(place) {
    kvPlaceEnd(name, place, text);
    return kvEnds[name].point;
  });
}

function kvGetDirections() {
  var request =
      kvResolveEnd('from')
          .then(function() {
            return kvResolveEnd('to');
          })
          .then(function() {
            kvForgetRoute();
            var generation = kvGeneration;
            return KvServices.route('driving', [kvEnds.from.point, kvEnds.to.point])
                .catch(function(error) {
                  // No route: the two ends are shown, with the failure told below them.
                  if (generation === kvGeneration) kvShowEnds();
                  throw error;
                })
                .then(function(found) {
                  if (generation !== kvGeneration) return null;
                  var fit = KvGeo.fitRoute(found.points, KV_MAX_POINTS);
                  var distanceM =
                      found.distanceM !== null ? found.distanceM : KvGeo.pathLengthM(found.points);
                  return KvServices.elevations(fit.points)
                      .catch(function(error) {
                        KvPage.note(KvPage.text('elevationFailed', {reason: error.message}));
                        return fit.points.map(function() {
                          return 0;
                        });
                      })
                      .then(function(heights) {
                        if (generation !== kvGeneration) return;
                        kvRoute = {distanceM: distanceM, fit: fit, heights: heights};
                        kvDrawRoute(found.points, fit.points);
                        KvResult.show(fit.points, heights, distanceM.toFixed(1));
                        kvShowSummary();
                      });
                });
          });
  return KvPage.busy(request, KvPage.text('directions'));
}

function kvShowEnds() {
  var bounds = L.latLngBounds([kvEnds.from.point, kvEnds.to.point]);
  kvMap.fitBounds(bounds, {padding: [60, 60], paddingTopLeft: [290, 60], maxZoom: 15});
}

function kvDrawRoute(full, fitted) {
  kvRouteLayer.clearLayers();
  var fullLine = L.polyline(full, {color: '#1f6fb2', weight: 6, opacity: 0.45}).addTo(kvRouteLayer);
  L.polyline(fitted, {color: '#e8702a', weight: 2, opacity: 0.95, dashArray: '6 4'})
      .addTo(kvRouteLayer);
  kvMap.fitBounds(fullLine.getBounds(), {padding: [30, 30], paddingTopLeft: [290, 30]});
}

function kvShowSummary() {
  var summary = document.getElementById('routeSummary');
  summary.hidden = !kvRoute;
  if (!kvRoute) return;
  var length = kvImperial ?
      (kvRoute.distanceM / KvGeo.METRES_PER_MILE).toFixed(2) + ' ' + KvPage.text('mi') :
      (kvRoute.distanceM / 1000).toFixed(2) + ' ' + KvPage.text('km');
  document.getElementById('lengthText').textContent = length;
  document.getElementById('pointsText').textContent = String(kvRoute.fit.points.length);
  document.getElementById('deviationText').textContent = kvRoute.fit.deviationM.toFixed(1) + ' m';
}

Object.keys(kvEnds).forEach(function(name) {
  var end = kvEnds[name];
  end.input.addEventListener('focus', function() {
    kvSetTarget(name);
  });
  end.input.addEventListener('input', function() {
    if (end.point) kvDropEnd(name);
  });
  end.input.form.addEventListener('submit', function(event) {
    event.preventDefault();
    KvPage.busy(
        kvResolveEnd(name).then(function(point) {
          kvMap.setView([point.lat, point.lng], Math.max(kvMap.getZoom(), 13));
        }),
        KvPage.text('search'));
  });
});

kvMap.on('click', function(event) {
  var name = kvTarget;
  kvPlaceEnd(name, event.latlng);
  if (name === 'from') kvSetTarget('to');
});

document.getElementById('directionsButton').addEventListener('click', kvGetDirections);
KvPage.onLabels(kvShowSummary);
kvSetTarget('from');
