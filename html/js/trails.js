// The trails page: points placed by click (optionally led along paths by the routing
// service's foot profile), heights looked up, each point's time estimated from the start time
// with Tobler's hiking function, an elevation profile under the map, and the route elements
// filled with UTC times and the length in kilometres or miles.
var KV_MAX_POINTS = 1000;

var kvMap = KvPage.createMap('map');
var kvTrailLayer = L.layerGroup().addTo(kvMap);
var kvWaypoints =
    [];  // {id, point, leg: points after the previous waypoint up to this one, marker}
var kvNextId = 1;
var kvGeneration = 0;       // a newer change makes older answers stale
var kvHeights = new Map();  // heights already looked up, by position
var kvTrail = null;         // {points, heights, timesMs, distancesM}
var kvUnits = {imperial: false, distUnit: 'KM', heightUnit: 'm', altitudeWord: 'Altitude'};

function SetCaption(clearText, altitudeWord) {
  if (clearText) document.getElementById('clearButton').textContent = String(clearText);
  if (altitudeWord) kvUnits.altitudeWord = String(altitudeWord);
  kvShow();
}

// system 'metric' or 'imperial'; distUnit and heightUnit the words shown after lengths and
// heights ("KM", "m" or "MILE", "ft"). "dist" follows: kilometres or miles.
function UnitOfKV70(system, distUnit, heightUnit) {
  kvUnits.imperial = system === 'imperial';
  kvUnits.distUnit = distUnit ? String(distUnit) : kvUnits.imperial ? 'MILE' : 'KM';
  kvUnits.heightUnit = heightUnit ? String(heightUnit) : kvUnits.imperial ? 'ft' : 'm';
  kvShow();
}

function clearMarkers() {
  kvGeneration++;
  kvWaypoints = [];
  kvTrail = null;
  kvTrailLayer.clearLayers();
  kvShow();
}

function kvAddWaypoint(position) {
  var point = KvPage.normalise(position);
  var waypoint = {id: kvNextId++, point: point, leg: [point]};
  waypoint.marker = L.marker([point.lat, point.lng], {
    icon: KvPage.pin(String(kvWaypoints.length + 1), kvWaypoints.length === 0 ? 'start' : 'plain'),
  });
  var previous = kvWaypoints[kvWaypoints.length - 1];
  kvWaypoints.push(waypoint);
  if (previous && document.getElementById('followPaths').checked) {
    KvPage.busy(
        KvServices.route('foot', [previous.point, point]).then(function(found) {
          if (kvWaypoints.indexOf(waypoint) < 0) return;
          waypoint.leg = found.points.concat([point]);
          return kvUpdate();
        }),
        KvPage.text('pathSearch'));
  }
  return kvUpdate();
}

function kvFullTrail() {
  var points = [];
  kvWaypoints.forEach(function(w) {
    points.push.apply(points, w.leg);
  });
  return points;
}

function kvKey(p) {
  return p.lat.toFixed(6) + ',' + p.lng.toFixed(6);
}

// Heights of the points: known ones from earlier answers, the rest asked for; 0 where the
// service fails (with a note).
function kvLookUpHeights(points) {
  var missing = points.filter(function(p) {
    return !kvHeights.has(kvKey(p));
  });
  var asked = missing.length ? KvServices.elevations(missing) : Promise.resolve([]);
  return asked
      .then(function(found) {
        missing.forEach(function(p, i) {
          kvHeights.set(kvKey(p), found[i]);
        });
      })
      .catch(function(error) {
        KvPage.note(KvPage.text('elevationFailed', {reason: error.message}));
      })
      .then(function() {
        return points.map(function(p) {
          var h = kvHeights.get(kvKey(p));
          return h === undefined ? 0 : h;
        });
      });
}

function kvStartMs() {
  var value = document.getElementById('startInput').value;
  var ms = value ? new Date(value).getTime() : NaN;
  return isFinite(ms) ? ms : Date.now();
}

// Times along the trail from the start time, leg by leg with the hiking speed for its slope.
function kvTimes(points, heights, distancesM) {
  var times = [kvStartMs()];
  for (var i = 1; i < points.length; i++) {
    var seconds =
        KvGeo.hikingSeconds(distancesM[i] - distancesM[i - 1], heights[i] - heights[i - 1]);
    times.push(times[i - 1] + seconds * 1000);
  }
  return times;
}

function kvUpdate() {
  var generation = ++kvGeneration;
  kvDrawTrail();
  var fit = KvGeo.fitRoute(kvFullTrail(), KV_MAX_POINTS);
  return KvPage.busy(kvLookUpHeights(fit.points).then(function(heights) {
    if (generation !== kvGeneration) return;
    var distancesM = [0];
    for (var i = 1; i < fit.points.length; i++) {
      distancesM.push(distancesM[i - 1] + KvGeo.distanceM(fit.points[i - 1], fit.points[i]));
    }
    kvTrail = {points: fit.points, heights: heights, distancesM: distancesM};
    kvTrail.timesMs = kvTimes(fit.points, heights, distancesM);
    kvShow();
  }));
}

function kvRetime() {
  if (!kvTrail) return;
  kvTrail.timesMs = kvTimes(kvTrail.points, kvTrail.heights, kvTrail.distancesM);
  kvShow();
}

function kvDrawTrail() {
  kvTrailLayer.clearLayers();
  var line = kvFullTrail();
  if (line.length > 1) {
    L.polyline(line, {color: '#2e9d57', weight: 4, opacity: 0.85, interactive: false})
        .addTo(kvTrailLayer);
  }
  kvWaypoints.forEach(function(w) {
    w.marker.addTo(kvTrailLayer);
  });
}

function kvLengthInUnit(metres) {
  return kvUnits.imperial ? metres / KvGeo.METRES_PER_MILE : metres / 1000;
}

function kvHeightInUnit(metres) {
  return kvUnits.imperial ? metres * KvGeo.FEET_PER_METRE : metres;
}

function kvDuration(ms) {
  var minutes = Math.round(ms / 60000);
  return KvPage.text('duration', {h: Math.floor(minutes / 60), m: KvPage.pad2(minutes % 60)});
}

// Fills the route elements, the summary and the profile from the current trail and units.
function kvShow() {
  var trail = kvTrail && kvTrail.points.length ? kvTrail : null;
  var lengthM = trail ? trail.distancesM[trail.distancesM.length - 1] : 0;
  if (trail)
    KvResult.show(trail.points, trail.heights, kvLengthInUnit(lengthM).toFixed(3), trail.timesMs);
  else
    KvResult.clear();

  document.getElementById('trailSummary').hidden = !trail;
  var distances = [];
  var heights = [];
  if (trail) {
    var ascentM = 0;
    for (var i = 1; i < trail.heights.length; i++)
      ascentM += Math.max(0, trail.heights[i] - trail.heights[i - 1]);
    var durationMs = trail.timesMs[trail.timesMs.length - 1] - trail.timesMs[0];
    var arrival = new Date(trail.timesMs[trail.timesMs.length - 1]);
    document.getElementById('pointsText').textContent = String(trail.points.length);
    document.getElementById('distanceText').textContent =
        kvLengthInUnit(lengthM).toFixed(2) + ' ' + kvUnits.distUnit;
    document.getElementById('ascentText').textContent =
        Math.round(kvHeightInUnit(ascentM)) + ' ' + kvUnits.heightUnit;
    document.getElementById('durationText').textContent = kvDuration(durationMs);
    document.getElementById('arrivalText').textContent =
        KvPage.pad2(arrival.getHours()) + ':' + KvPage.pad2(arrival.getMinutes());
    distances = trail.distancesM.map(kvLengthInUnit);
    heights = trail.heights.map(kvHeightInUnit);
  }
  KvProfile.draw(document.getElementById('profile'), distances, heights, {
    caption: kvUnits.altitudeWord,
    distUnit: kvUnits.distUnit,
    heightUnit: kvUnits.heightUnit,
  });
}

function kvLocalInputValue(ms) {
  var d = new Date(ms);
  var pad2 = KvPage.pad2;
  return (
      d.getFullYear() + '-' + pad2(d.getMonth() + 1) + '-' + pad2(d.getDate()) + 'T' +
      pad2(d.getHours()) + ':' + pad2(d.getMinutes()));
}

kvMap.on('click', function(event) {
  kvAddWaypoint(event.latlng);
});
document.getElementById('clearButton').addEventListener('click', clearMarkers);
document.getElementById('startInput').value = kvLocalInputValue(Date.now());
document.getElementById('startInput').addEventListener('input', kvRetime);
window.addEventListener('resize', kvShow);
KvPage.onLabels(kvShow);
kvShow();
