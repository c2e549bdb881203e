// The Library Map's heat layer: everywhere many trips went, from the library's decimated
// tracks counted in square cells. ShowHeat(heatJson, tripsJson) draws it: heatJson is
// {"cell": side in 1e-7 degrees, "cells": [[lat, lon, points, [trip index, ...]], ...]} (the
// cells' centres in degrees), tripsJson [[number, "YYYY-MM-DD hh:mm:ss"], ...] (the trips the
// indices name). A cell's colour grows with the log of its points, from blue to red. A click
// on the map lists, in #heatTrips, the trips that pass the cells within a few pixels of it.
var KvHeat = (function() {
  'use strict';

  var PALETTE =
      ['#2c7bb6', '#00a6ca', '#00ccbc', '#90eb9d', '#ffff8c', '#f9d057', '#f29e2e', '#d7191c'];
  var CLICK_PIXELS = 6;

  var state = null;  // {cell (degrees), byKey: Map('row,col' -> cell), trips, layer}

  function key(row, col) {
    return row + ',' + col;
  }

  function parse(heatJson, tripsJson) {
    var heat, trips;
    try {
      heat = JSON.parse(String(heatJson));
      trips = JSON.parse(String(tripsJson));
    } catch (e) {
      return null;
    }
    if (!heat || !Array.isArray(heat.cells) || !Array.isArray(trips)) return null;
    var side = Number(heat.cell) / 1e7;
    if (!(side > 0 && side <= 10)) return null;
    var cells = heat.cells.filter(function(c) {
      return Array.isArray(c) && c.length === 4 && isFinite(c[0]) && isFinite(c[1]) &&
          Math.abs(c[0]) <= 90 && Math.abs(c[1]) <= 180 && c[2] > 0 && Array.isArray(c[3]);
    });
    return {side: side, cells: cells, trips: trips};
  }

  function draw(map, parsed) {
    var most = 1;
    parsed.cells.forEach(function(c) {
      most = Math.max(most, c[2]);
    });
    var layer = L.layerGroup();
    var byKey = new Map();
    var half = parsed.side / 2;
    // One shape per colour, each cell a polygon of it, so that thousands of cells are a handful
    // of layers for the map to draw.
    var rings = PALETTE.map(function() {
      return [];
    });
    parsed.cells.forEach(function(c) {
      var level = Math.log(1 + c[2]) / Math.log(1 + most);
      var code = Math.min(PALETTE.length - 1, Math.floor(level * PALETTE.length));
      rings[code].push([[
        [c[0] - half, c[1] - half], [c[0] + half, c[1] - half], [c[0] + half, c[1] + half],
        [c[0] - half, c[1] + half]
      ]]);
      byKey.set(key(Math.floor(c[0] / parsed.side), Math.floor(c[1] / parsed.side)), c);
    });
    rings.forEach(function(shape, code) {
      if (!shape.length) return;
      L.polygon(shape, {
         stroke: false,
         fillColor: PALETTE[code],
         fillOpacity: 0.4 + 0.45 * code / (PALETTE.length - 1),
         interactive: false,
         smoothFactor: 0,
       }).addTo(layer);
    });
    layer.addTo(map);
    return {side: parsed.side, byKey: byKey, trips: parsed.trips, layer: layer};
  }

  // The trips (indices) passing the cells within CLICK_PIXELS of the point, ascending.
  function tripsNear(map, latlng) {
    var here = map.latLngToContainerPoint(latlng);
    var corner = map.containerPointToLatLng(here.add([CLICK_PIXELS, -CLICK_PIXELS]));
    var dLat = Math.abs(corner.lat - latlng.lat), dLng = Math.abs(corner.lng - latlng.lng);
    var side = state.side;
    var found = new Set();
    var row0 = Math.floor((latlng.lat - dLat) / side),
        row1 = Math.floor((latlng.lat + dLat) / side);
    var col0 = Math.floor((latlng.lng - dLng) / side),
        col1 = Math.floor((latlng.lng + dLng) / side);
    // A click far out at a low zoom covers many cells: at most a few thousand are looked at.
    if ((row1 - row0 + 1) * (col1 - col0 + 1) > 4000) return [];
    for (var row = row0; row <= row1; ++row) {
      for (var col = col0; col <= col1; ++col) {
        var cell = state.byKey.get(key(row, col));
        if (cell)
          cell[3].forEach(function(i) {
            found.add(i);
          });
      }
    }
    return Array.from(found).sort(function(a, b) {
      return a - b;
    });
  }

  // Lists the trips as text, never as markup.
  function list(indices) {
    var panel = document.getElementById('heatTrips');
    var lines = document.getElementById('heatTripLines');
    lines.textContent = '';
    indices.forEach(function(i) {
      var trip = state.trips[i];
      if (!Array.isArray(trip)) return;
      var line = document.createElement('div');
      line.textContent = String(trip[0]) + '  ' + String(trip[1]);
      lines.appendChild(line);
    });
    panel.hidden = indices.length === 0;
    document.body.dataset.heatTrips =
        indices
            .map(function(i) {
              return Array.isArray(state.trips[i]) ? String(state.trips[i][0]) : '';
            })
            .join(',');
  }

  function clear() {
    if (state) state.layer.remove();
    state = null;
    var panel = document.getElementById('heatTrips');
    if (panel) panel.hidden = true;
    document.body.dataset.heatCells = '0';
    document.body.dataset.heatTrips = '';
  }

  function show(map, heatJson, tripsJson) {
    var parsed = parse(heatJson, tripsJson);
    if (!parsed) return false;
    clear();
    state = draw(map, parsed);
    document.body.dataset.heatCells = String(parsed.cells.length);
    if (parsed.cells.length) {
      var lats = parsed.cells.map(function(c) {
        return c[0];
      });
      var lngs = parsed.cells.map(function(c) {
        return c[1];
      });
      map.fitBounds(
          [
            [Math.min.apply(null, lats), Math.min.apply(null, lngs)],
            [Math.max.apply(null, lats), Math.max.apply(null, lngs)]
          ],
          {padding: [20, 20], animate: false});
    }
    return true;
  }

  function click(map, latlng) {
    if (!state) return;
    list(tripsNear(map, latlng));
  }

  return {show: show, clear: clear, click: click};
})();
