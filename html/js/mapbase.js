// What every map page shares: the map with its tile layer, the page's own texts (English
// until the program hands them in its language with SetLabels), the short note for failed
// requests, the busy flag, and the number formats of the result elements.
var KvPage = (function() {
  'use strict';

  var NOTE_MS = 6000;
  var noteTimer = null;
  var busyCount = 0;
  var noteHost = null;  // the map's container, which holds the tile note

  // The texts the scripts build; the texts of the elements stay in the page's markup.
  var texts = Object.assign(Object.create(null), {
    tileFailed: 'Map tiles could not be loaded.',
    failed: '{what} failed: {reason}',
    noAnswer: 'no answer',
    notReachable: 'not reachable',
    offline: 'offline, no network',
    badAnswer: 'bad answer',
    placeNotFound: 'place not found',
    noRouteFound: 'no route found',
    enterBothPoints: 'enter both points',
    elevationFailed: 'Elevation lookup failed ({reason}): heights set to 0.',
    noValidPosition: 'This point has no valid position.',
    search: 'Search',
    directions: 'Directions',
    pathSearch: 'Path search',
    zoomIn: 'Zoom in',
    zoomOut: 'Zoom out',
    duration: '{h} h {m} min',
    km: 'km',
    mi: 'mi',
  });
  var labelListeners = [];

  // The text of `key`, with "{name}" replaced by values.name (once: a value is never read as
  // a placeholder itself).
  function text(key, values) {
    var found = key in texts ? texts[key] : String(key);
    if (!values) return found;
    return found.replace(/\{(\w+)\}/g, function(whole, name) {
      return Object.prototype.hasOwnProperty.call(values, name) ? String(values[name]) : whole;
    });
  }

  // Takes {key: text} in the chosen language: the scripts' texts, and the elements marked
  // data-label (text), data-label-placeholder, data-label-title (tooltip and, where the
  // element has one, its aria-label) and data-label-aria. Texts are set as text, never as
  // markup; an empty or missing text keeps the English one. `language` becomes the page's
  // lang (fonts for Chinese and Japanese differ). Returns true when understood.
  function setLabels(labels, language) {
    if (!labels || typeof labels !== 'object') return false;
    var given = Object.create(null);
    Object.keys(labels).forEach(function(key) {
      if (typeof labels[key] === 'string' && labels[key] !== '') {
        given[key] = labels[key];
        texts[key] = labels[key];
      }
    });
    var fill = function(attribute, apply) {
      document.querySelectorAll('[' + attribute + ']').forEach(function(element) {
        var key = element.getAttribute(attribute);
        if (key in given) apply(element, given[key]);
      });
    };
    fill('data-label', function(element, value) {
      element.textContent = value;
    });
    fill('data-label-placeholder', function(element, value) {
      element.placeholder = value;
    });
    fill('data-label-title', function(element, value) {
      element.title = value;
      if (element.hasAttribute('aria-label')) element.setAttribute('aria-label', value);
    });
    fill('data-label-aria', function(element, value) {
      element.setAttribute('aria-label', value);
    });
    if (typeof language === 'string' && /^[A-Za-z]{2,3}(-[A-Za-z0-9]{2,8})*$/.test(language))
      document.documentElement.lang = language;
    labelListeners.forEach(function(listener) {
      listener();
    });
    return true;
  }

  // `listener` runs after new labels, to build its texts again.
  function onLabels(listener) {
    labelListeners.push(listener);
  }

  // The map in the element with the given id, tiles from KVCONFIG.tileUrl.
  function createMap(elementId, options) {
    var map =
        L.map(elementId, Object.assign({zoomControl: false, worldCopyJump: true}, options || {}));
    var zoom = L.control
                   .zoom({
                     position: 'bottomright',
                     zoomInTitle: text('zoomIn'),
                     zoomOutTitle: text('zoomOut'),
                   })
                   .addTo(map);
    var container = zoom.getContainer();
    container.querySelector('.leaflet-control-zoom-in').setAttribute('data-label-title', 'zoomIn');
    container.querySelector('.leaflet-control-zoom-out')
        .setAttribute('data-label-title', 'zoomOut');
    L.control.scale({position: 'bottomleft'}).addTo(map);
    var tiles = L.tileLayer(KVCONFIG.tileUrl, {
                   maxZoom: 19,
                   attribution: '&copy; OpenStreetMap contributors',
                 }).addTo(map);
    // The note tells of a tile missing from the view: it shows while a tile the view covers
    // has failed, and goes once the view holds none (loaded again, or moved away). It lies in
    // the map's own corner, never over what the page shows beside the map (a profile).
    noteHost = map.getContainer();
    var follow = function() {
      tileNote(visibleTileMissing(tiles, map));
    };
    tiles.on('tileload tileunload load', follow);
    // The failed tile is marked after its event.
    tiles.on('tileerror', function() {
      setTimeout(follow, 0);
    });
    map.on('moveend zoomend resize', follow);
    kvServiceListeners.push(function(config) {
      tiles.setUrl(config.tileUrl);
    });
    map.setView([20, 0], 2);
    followOfflineMaps(map);
    keepFitted(map);
    return map;
  }

  // The offline maps the program named (window.KVOFFLINE.maps, later kvSetOfflineMaps): each
  // one's attribution shows while the view is inside its bounds and zoom levels. Their tiles
  // come with the others.
  var offlineMaps = window.KVOFFLINE && Array.isArray(window.KVOFFLINE.maps) ?
      window.KVOFFLINE.maps : [];
  var followAttributions = null;
  function followOfflineMaps(map) {
    if (!map.attributionControl) return;
    var shown = Object.create(null);  // attribution markup -> shown
    followAttributions = function() {
      var view = map.getBounds();
      var zoom = map.getZoom();
      var wanted = Object.create(null);
      offlineMaps.forEach(function(offline) {
        var b = offline && offline.bounds;
        var text = String((offline && offline.attribution) || '').replace(/[&<>"']/g, function(c) {
          return '&#' + c.charCodeAt(0) + ';';
        });
        if (!text || !Array.isArray(b) || b.length !== 4) return;
        if (zoom >= offline.minZoom && zoom <= offline.maxZoom &&
            view.intersects(L.latLngBounds([b[1], b[0]], [b[3], b[2]])))
          wanted[text] = true;
      });
      Object.keys(shown).forEach(function(text) {
        if (wanted[text]) return;
        map.attributionControl.removeAttribution(text);
        delete shown[text];
      });
      Object.keys(wanted).forEach(function(text) {
        if (shown[text]) return;
        map.attributionControl.addAttribution(text);
        shown[text] = true;
      });
    };
    map.on('moveend', followAttributions);
    followAttributions();
  }

  // The offline maps after one was added or removed: the attributions follow at once.
  function setOfflineMaps(maps) {
    if (!Array.isArray(maps)) return false;
    offlineMaps = maps;
    if (followAttributions) followAttributions();
    return true;
  }

  // A view fitted to the page's content stays fitted when the window changes size (opened
  // small, then maximized), until the user moves or zooms the map.
  function keepFitted(map) {
    var fitted = null;
    var fitBounds = map.fitBounds.bind(map);
    map.fitBounds = function(bounds, options) {
      fitted = {bounds: bounds, options: options};
      return fitBounds(bounds, options);
    };
    map.on('resize', function() {
      if (!fitted) return;
      var options = Object.assign({}, fitted.options, {animate: false});
      // Margins that depend on the map's size (room kept for a legend) are measured again.
      if (typeof options.refresh === 'function') Object.assign(options, options.refresh());
      fitBounds(fitted.bounds, options);
    });
    map.on('dragstart', function() {
      fitted = null;
    });
    var container = map.getContainer();
    ['wheel', 'dblclick'].forEach(function(name) {
      container.addEventListener(name, function() {
        fitted = null;
      }, {passive: true});
    });
  }

  // Whether a tile of the layer that failed lies inside the view (a tile only touching its
  // edge does not count).
  function visibleTileMissing(layer, map) {
    var view = map.getBounds();
    var held = layer._tiles || {};
    return Object.keys(held).some(function(key) {
      var tile = held[key];
      if (!tile.current || !tile.loaded || tile.el.classList.contains('leaflet-tile-loaded'))
        return false;
      return view.overlaps(layer._tileCoordsToBounds(tile.coords));
    });
  }

  // Whether the program found the network gone, or the browser knows it is.
  function offline() {
    return Boolean(window.KVOFFLINE && window.KVOFFLINE.offline) || navigator.onLine === false;
  }

  function tileNote(show) {
    var box = document.getElementById('tileNote');
    if (!box && !show) return;
    if (!box) {
      box = document.createElement('div');
      box.id = 'tileNote';
      box.className = 'kv-tile-note';
      box.setAttribute('role', 'status');
      (noteHost || document.body).appendChild(box);
    }
    box.textContent = text('tileFailed');
    box.hidden = !show;
  }

  onLabels(function() {
    var box = document.getElementById('tileNote');
    if (box) box.textContent = text('tileFailed');
  });

  // Shows a short text over the map for a few seconds; a failure (`stays`) until the next
  // request starts, so that it is read.
  function note(text, stays) {
    var box = document.getElementById('note');
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
    clearTimeout(noteTimer);
    if (stays) return;
    noteTimer = setTimeout(function() {
      box.hidden = true;
    }, NOTE_MS);
  }

  function clearNote() {
    var box = document.getElementById('note');
    clearTimeout(noteTimer);
    if (box) box.hidden = true;
  }

  // Marks the page busy while the promise runs (body[data-busy] = "1"). A failure becomes a
  // note ("Search failed: place not found", `what` in the page's language); the returned
  // promise never rejects.
  function busy(promise, what) {
    busyCount++;
    document.body.dataset.busy = '1';
    clearNote();
    return Promise.resolve(promise)
        .catch(function(error) {
          var reason = String((error && error.message) || error);
          note(what ? text('failed', {what: what, reason: reason}) : reason, true);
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
    text: text,
    setLabels: setLabels,
    onLabels: onLabels,
    createMap: createMap,
    offline: offline,
    setOfflineMaps: setOfflineMaps,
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

// The program hands the page's texts in the chosen language: SetLabels({key: text, ...}, lang).
function SetLabels(labels, language) {
  return KvPage.setLabels(labels, language);
}

// The program hands the offline maps anew after one was added or removed:
// kvSetOfflineMaps([{bounds: [w, s, e, n], minZoom, maxZoom, attribution}, ...]).
function kvSetOfflineMaps(maps) {
  return KvPage.setOfflineMaps(maps);
}
