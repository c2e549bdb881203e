// What every map page shares: the map with its tile layer, the short note for failed
// requests, the busy flag, and the number formats of the result elements.
var KvPage = (function() {
  'use strict';

  var NOTE_MS = 6000;
  var noteTimer = null;
  var busyCount = 0;

  // The map in the element with the given id, tiles from KVCONFIG.tileUrl.
  function createMap(elementId, options) {
    var map =
        L.map(elementId, Object.assign({zoomControl: false, worldCopyJump: true}, options || {}));
    L.control.zoom({position: 'bottomright'}).addTo(map);
    L.control.scale({position: 'bottomleft'}).addTo(map);
    var tiles = L.tileLayer(KVCONFIG.tileUrl, {
                   maxZoom: 19,
                   attribution: '&copy; OpenStreetMap contributors',
                 }).addTo(map);
    // A failed tile stays told in a small corner note until tiles load again.
    tiles.on('tileerror', function() {
      tileNote(true);
    });
    tiles.on('load', function() {
      tileNote(false);
    });
    kvServiceListeners.push(function(config) {
      tiles.setUrl(config.tileUrl);
    });
    map.setView([20, 0], 2);
    return map;
  }

  var TILE_NOTE_TEXT = 'Map tiles could not be loaded.';

  function tileNote(show) {
    var box = document.getElementById('tileNote');
    if (!box && !show) return;
    if (!box) {
      box = document.createElement('div');
      box.id = 'tileNote';
      box.className = 'kv-tile-note';
      box.setAttribute('role', 'status');
      document.body.appendChild(box);
    }
    box.textContent = TILE_NOTE_TEXT;
    box.hidden = !show;
  }

  // Shows a short text over the map for a few seconds.
  function note(text) {
    var box = document.getElementById('note');
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(function() {
      box.hidden = true;
    }, NOTE_MS);
  }

  // Marks the page busy while the promise runs (body[data-busy] = "1"). A failure becomes a
  // note ("Search failed: place not found"); the returned promise never rejects.
  function busy(promise, what) {
    busyCount++;
    document.body.dataset.busy = '1';
    return Promise.resolve(promise)
        .catch(function(error) {
          var text = String((error && error.message) || error);
          note(what ? what + ' failed: ' + text : text);
        })
        .finally(function() {
          busyCount--;
          if (busyCount === 0) document.body.dataset.busy = '0';
        });
  }

  // Degrees to the integer 1e-7 degree units of the result elements.
  function toE7(degrees) {
    return Math.round(degrees * 1e7);
  }

  // A position on the map normalised to -90..90 and -180..180.
  function normalise(latlng) {
    var wrapped = L.latLng(latlng).wrap();
    return {lat: Math.max(-90, Math.min(90, wrapped.lat)), lng: wrapped.lng};
  }

  // "25.0330, 121.5654" typed into a search field is taken as a position.
  function parsePosition(text) {
    var match = /^\s*(-?\d+(?:\.\d+)?)\s*[,;\s]\s*(-?\d+(?:\.\d+)?)\s*$/.exec(text || '');
    if (!match) return null;
    var lat = parseFloat(match[1]);
    var lng = parseFloat(match[2]);
    if (Math.abs(lat) > 90 || Math.abs(lng) > 180) return null;
    return {lat: lat, lng: lng};
  }

  function formatPosition(p) {
    return p.lat.toFixed(5) + ', ' + p.lng.toFixed(5);
  }

  // A round pin with a short label ("A", "B", "3").
  function pin(label, kind) {
    return L.divIcon({
      className: 'kv-pin kv-pin-' + (kind || 'plain'),
      html: '<span>' + String(label).replace(/[^0-9A-Za-z]/g, '') + '</span>',
      iconSize: [26, 26],
      iconAnchor: [13, 13],
      popupAnchor: [0, -14],
    });
  }

  function pad2(n) {
    return (n < 10 ? '0' : '') + n;
  }

  return {
    createMap: createMap,
    note: note,
    busy: busy,
    toE7: toE7,
    normalise: normalise,
    parsePosition: parsePosition,
    formatPosition: formatPosition,
    pin: pin,
    pad2: pad2,
  };
})();
