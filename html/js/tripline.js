// A polyline drawn in colours: each point carries a colour index, and each segment takes the
// colour of its end point. It is an ordinary Leaflet polyline underneath, so the map clips it
// to the view and simplifies it for the zoom level before it is drawn; the segments that are
// left are stroked as one path per colour on the map's canvas.
var KvTripLine = (function() {
  'use strict';

  // Eight steps from low (blue) to high (red), the legend's gradient.
  var PALETTE = [
    '#2c7bb6', '#00a6ca', '#00ccbc', '#90eb9d', '#ffff8c', '#f9d057', '#f29e2e', '#d7191c'
  ];

  var ColouredLine = L.Polyline.extend({
    // latlngs: the points; codes: a colour index (0..7) per point.
    initialize: function(latlngs, codes, options) {
      L.Polyline.prototype.initialize.call(this, latlngs, options);
      this._codes = codes;
    },

    // The projected points keep their colour through clipping and simplification (both keep
    // the point objects; a point cut at the view's edge has none and takes its neighbour's).
    _projectLatlngs: function(latlngs, result, projectedBounds) {
      L.Polyline.prototype._projectLatlngs.call(this, latlngs, result, projectedBounds);
      var ring = result[result.length - 1];
      for (var i = 0; i < ring.length; i++) ring[i].kvCode = this._codes[i];
    },

    _updatePath: function() {
      var renderer = this._renderer;
      if (!renderer._drawing || !renderer._ctx) return;
      var parts = this._parts;
      if (!parts.length) return;
      var paths = PALETTE.map(function() {
        return new Path2D();
      });
      for (var i = 0; i < parts.length; i++) {
        var part = parts[i];
        var code = part[0].kvCode || 0;
        for (var j = 1; j < part.length; j++) {
          if (part[j].kvCode !== undefined) code = part[j].kvCode;
          var path = paths[code];
          path.moveTo(part[j - 1].x, part[j - 1].y);
          path.lineTo(part[j].x, part[j].y);
        }
      }
      var ctx = renderer._ctx;
      ctx.save();
      ctx.lineWidth = this.options.weight;
      ctx.lineCap = 'round';
      ctx.lineJoin = 'round';
      ctx.globalAlpha = this.options.opacity;
      paths.forEach(function(path, code) {
        ctx.strokeStyle = PALETTE[code];
        ctx.stroke(path);
      });
      ctx.restore();
    },
  });

  // Colour indices for values between low and high.
  function codes(values, low, high) {
    var out = new Uint8Array(values.length);
    var span = high - low;
    for (var i = 0; i < values.length; i++) {
      var t = span > 0 ? (values[i] - low) / span : 0.5;
      out[i] = Math.max(0, Math.min(PALETTE.length - 1, Math.floor(t * PALETTE.length)));
    }
    return out;
  }

  return {
    PALETTE: PALETTE,
    codes: codes,
    line: function(latlngs, codeArray, options) {
      return new ColouredLine(latlngs, codeArray, options);
    },
  };
})();
