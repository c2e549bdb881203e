// Profiles under a map: a value (height, speed) over distance, drawn on a canvas.
var KvProfile = (function() {
  'use strict';

  var MARGIN = {left: 52, right: 16, top: 22, bottom: 22};

  // The vertical axis of `values`: their range, widened to at least 10 units for a flat
  // profile. Values that never go below zero (speeds) keep the axis at zero or above.
  function axisRange(values) {
    var low = Infinity;
    var high = -Infinity;
    for (var k = 0; k < values.length; k++) {
      low = Math.min(low, values[k]);
      high = Math.max(high, values[k]);
    }
    if (high - low < 10) {
      low = low >= 0 ? Math.max(0, low - 5) : low - 5;
      high = Math.max(high + 5, low + 10);
    }
    return {low: low, high: high};
  }

  // distances and heights in display units, one per point; labels {caption, distUnit,
  // heightUnit} and optionally colour (a CSS colour for the line; the fill is a pale tint).
  function draw(canvas, distances, heights, labels) {
    var ratio = window.devicePixelRatio || 1;
    var width = canvas.clientWidth;
    var height = canvas.clientHeight;
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
    var g = canvas.getContext('2d');
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.clearRect(0, 0, width, height);
    g.font = '12px "Segoe UI", "Noto Sans", "DejaVu Sans", Arial, sans-serif';
    g.fillStyle = '#5b6b7f';
    g.textBaseline = 'alphabetic';
    g.fillText(labels.caption + ' (' + labels.heightUnit + ')', MARGIN.left, 15);

    var plotW = width - MARGIN.left - MARGIN.right;
    var plotH = height - MARGIN.top - MARGIN.bottom;
    if (distances.length < 2 || plotW <= 0 || plotH <= 0) return;

    var total = distances[distances.length - 1] || 1;
    var range = axisRange(heights);
    var low = range.low;
    var high = range.high;
    function x(d) {
      return MARGIN.left + (d / total) * plotW;
    }
    function y(h) {
      return MARGIN.top + (1 - (h - low) / (high - low)) * plotH;
    }

    g.strokeStyle = '#d5dde7';
    g.lineWidth = 1;
    g.beginPath();
    g.moveTo(MARGIN.left, MARGIN.top);
    g.lineTo(MARGIN.left, MARGIN.top + plotH);
    g.lineTo(MARGIN.left + plotW, MARGIN.top + plotH);
    g.stroke();

    g.beginPath();
    g.moveTo(x(0), MARGIN.top + plotH);
    distances.forEach(function(d, i) {
      g.lineTo(x(d), y(heights[i]));
    });
    g.lineTo(x(total), MARGIN.top + plotH);
    g.closePath();
    g.fillStyle = labels.colour || '#2e9d57';
    g.globalAlpha = 0.18;
    g.fill();
    g.globalAlpha = 1;

    g.beginPath();
    distances.forEach(function(d, i) {
      if (i === 0)
        g.moveTo(x(d), y(heights[i]));
      else
        g.lineTo(x(d), y(heights[i]));
    });
    g.strokeStyle = labels.colour || '#2e9d57';
    g.lineWidth = 2;
    g.stroke();

    g.fillStyle = '#5b6b7f';
    g.textAlign = 'right';
    g.fillText(String(Math.round(high)), MARGIN.left - 6, MARGIN.top + 4);
    g.fillText(String(Math.round(low)), MARGIN.left - 6, MARGIN.top + plotH);
    g.textAlign = 'left';
    g.fillText('0', MARGIN.left, height - 6);
    g.textAlign = 'right';
    g.fillText(total.toFixed(2) + ' ' + labels.distUnit, MARGIN.left + plotW, height - 6);
    g.textAlign = 'left';
  }

  // The distance under a horizontal position in the canvas (clientX of a mouse event), for a
  // profile drawn with the given total distance; null outside the plot.
  function distanceAt(canvas, clientX, total) {
    var box = canvas.getBoundingClientRect();
    var plotW = box.width - MARGIN.left - MARGIN.right;
    var x = clientX - box.left - MARGIN.left;
    if (plotW <= 0 || x < 0 || x > plotW) return null;
    return (x / plotW) * total;
  }

  // The horizontal position (in the canvas) of a distance.
  function xOf(canvas, distance, total) {
    var plotW = canvas.clientWidth - MARGIN.left - MARGIN.right;
    return MARGIN.left + (total > 0 ? distance / total : 0) * plotW;
  }

  return {draw: draw, distanceAt: distanceAt, xOf: xOf, axisRange: axisRange};
})();
