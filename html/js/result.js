// The route elements that the desktop program reads when it saves a planned track:
// "number" (point count), "dist" (length), "latLng" (one entry per point, "lat,lng" in 1e-7
// degrees, on the trails page followed by ",YYYY-MM-DD hh:mm:ss UTC", each ended by <br>) and
// "elevation" (one whole number of metres per point, each ended by <br>).
var KvResult = (function() {
  'use strict';

  var pad2 = KvPage.pad2;

  function utcText(ms) {
    var d = new Date(ms);
    return (
        d.getUTCFullYear() + '-' + pad2(d.getUTCMonth() + 1) + '-' + pad2(d.getUTCDate()) + ' ' +
        pad2(d.getUTCHours()) + ':' + pad2(d.getUTCMinutes()) + ':' + pad2(d.getUTCSeconds()) +
        ' UTC');
  }

  // points [{lat, lng}], heights in metres, distText the length as the page states it,
  // timesMs (optional) each point's time in milliseconds since 1970.
  function show(points, heights, distText, timesMs) {
    var latLng = points
                     .map(function(p, i) {
                       var entry = KvPage.toE7(p.lat) + ',' + KvPage.toE7(p.lng);
                       if (timesMs) entry += ',' + utcText(timesMs[i]);
                       return entry + '<br>';
                     })
                     .join('');
    var elevation = heights
                        .map(function(h) {
                          return Math.round(h) + '<br>';
                        })
                        .join('');
    document.getElementById('number').textContent = String(points.length);
    document.getElementById('dist').textContent = distText;
    document.getElementById('latLng').innerHTML = latLng;
    document.getElementById('elevation').innerHTML = elevation;
  }

  function clear() {
    show([], [], '0');
  }

  return {show: show, clear: clear, utcText: utcText};
})();
