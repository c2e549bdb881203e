// Requests to the map services named in KVCONFIG: place search (Nominatim-style), routing
// (OSRM-style) and elevation (open-elevation-style). Each function resolves with plain data or
// rejects with an Error whose message is short enough to show on the page, in its language.
var KvServices = (function() {
  'use strict';

  var TIMEOUT_MS = 20000;
  var ELEVATION_BATCH = 200;

  function fetchJson(url, options) {
    var controller = new AbortController();
    var timer = setTimeout(function() {
      controller.abort();
    }, TIMEOUT_MS);
    var request = Object.assign({signal: controller.signal}, options || {});
    return fetch(url, request)
        .then(function(response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.json();
        })
        .catch(function(error) {
          if (error && error.name === 'AbortError') throw new Error(KvPage.text('noAnswer'));
          if (error && /^HTTP /.test(error.message)) throw error;
          if (error instanceof SyntaxError) throw new Error(KvPage.text('badAnswer'));
          throw new Error(KvPage.text(navigator.onLine === false ? 'offline' : 'notReachable'));
        })
        .finally(function() {
          clearTimeout(timer);
        });
  }

  function withQuery(base, query) {
    return base + (base.indexOf('?') >= 0 ? '&' : '?') + query;
  }

  // The first place matching the text: {lat, lng, name}.
  function geocode(text) {
    var url =
        withQuery(KVCONFIG.geocodeUrl, 'q=' + encodeURIComponent(text) + '&format=json&limit=1');
    return fetchJson(url).then(function(places) {
      var place = Array.isArray(places) ? places[0] : null;
      var lat = place ? parseFloat(place.lat) : NaN;
      var lng = place ? parseFloat(place.lon) : NaN;
      if (!isFinite(lat) || !isFinite(lng)) throw new Error(KvPage.text('placeNotFound'));
      return {lat: lat, lng: lng, name: String(place.display_name || text)};
    });
  }

  // A route through the points with the given profile ('driving' or 'foot'):
  // {points: [{lat, lng}], distanceM}.
  function route(profile, points) {
    var path = points
                   .map(function(p) {
                     return p.lng.toFixed(7) + ',' + p.lat.toFixed(7);
                   })
                   .join(';');
    var base = KVCONFIG.routingUrl.replace(/\/+$/, '');
    var url = base + '/' + profile + '/' + path + '?overview=full&geometries=geojson';
    return fetchJson(url).then(function(answer) {
      var found =
          answer && answer.code === 'Ok' && Array.isArray(answer.routes) && answer.routes[0];
      var coordinates = found && found.geometry && found.geometry.coordinates;
      if (!Array.isArray(coordinates) || coordinates.length < 2)
        throw new Error(KvPage.text('noRouteFound'));
      var line = [];
      coordinates.forEach(function(c) {
        if (Array.isArray(c) && isFinite(c[0]) && isFinite(c[1]))
          line.push({lat: +c[1], lng: +c[0]});
      });
      if (line.length < 2) throw new Error(KvPage.text('noRouteFound'));
      var distance = Number(found.distance);
      return {points: line, distanceM: isFinite(distance) && distance >= 0 ? distance : null};
    });
  }

  function elevationBatch(points) {
    var body = JSON.stringify({
      locations: points.map(function(p) {
        return {latitude: p.lat, longitude: p.lng};
      }),
    });
    return fetchJson(KVCONFIG.elevationUrl, {
             method: 'POST',
             headers: {'Content-Type': 'application/json', Accept: 'application/json'},
             body: body,
           })
        .then(function(answer) {
          var results = answer && answer.results;
          if (!Array.isArray(results) || results.length !== points.length)
            throw new Error(KvPage.text('badAnswer'));
          return results.map(function(r) {
            var h = Number(r && r.elevation);
            if (!isFinite(h)) throw new Error(KvPage.text('badAnswer'));
            return h;
          });
        });
  }

  // Heights in metres of the points, in order; asked in batches, one after the other.
  function elevations(points) {
    var heights = [];
    var chain = Promise.resolve();
    for (var start = 0; start < points.length; start += ELEVATION_BATCH) {
      (function(batch) {
        chain = chain.then(function() {
          return elevationBatch(batch).then(function(found) {
            heights.push.apply(heights, found);
          });
        });
      })(points.slice(start, start + ELEVATION_BATCH));
    }
    return chain.then(function() {
      return heights;
    });
  }

  return {geocode: geocode, route: route, elevations: elevations};
})();
