// The route geometry of the pages, checked against plain reference computations.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import path from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {wigglyRoute} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const geo = createRequire(import.meta.url)(path.resolve(here, '../../html/js/geo.js'));

// Textbook recursive Douglas-Peucker on the same flat projection, distances to segments.
function referenceDouglasPeucker(points, tolerance) {
  const k = Math.cos(
      (((Math.min(...points.map((p) => p.lat)) + Math.max(...points.map((p) => p.lat))) / 2) *
       Math.PI) /
      180);
  const R = 6371008.8;
  const xy = points.map((p) => ({
                          x: (((p.lng - points[0].lng) * Math.PI) / 180) * R * k,
                          y: ((p.lat * Math.PI) / 180) * R
                        }));
  const dist = (p, a, b) => {
    const dx = b.x - a.x;
    const dy = b.y - a.y;
    const t =
        Math.max(0, Math.min(1, ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy || 1)));
    return Math.hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
  };
  const kept = [0];
  const split = (first, last) => {
    let worst = 0;
    let index = -1;
    for (let i = first + 1; i < last; i++) {
      const d = dist(xy[i], xy[first], xy[last]);
      if (d > worst) [worst, index] = [d, i];
    }
    if (index >= 0 && worst > tolerance) {
      split(first, index);
      kept.push(index);
      split(index, last);
    }
  };
  split(0, points.length - 1);
  kept.push(points.length - 1);
  return kept;
}

test('a 5000-point route is fitted to 1000 points at the smallest tolerance that allows it', () => {
  const route = wigglyRoute(5000);
  const fit = geo.fitRoute(route, 1000);
  assert.equal(fit.points.length, 1000);
  assert.deepEqual(fit.points[0], route[0]);
  assert.deepEqual(fit.points[999], route[4999]);
  assert.deepEqual(fit.indices, referenceDouglasPeucker(route, fit.toleranceM));
  assert.ok(
      referenceDouglasPeucker(route, fit.toleranceM * 0.999).length > 1000,
      'a smaller tolerance keeps too many');
  assert.ok(
      fit.deviationM > 0 && fit.deviationM <= fit.toleranceM + 1e-9, `deviation ${fit.deviationM}`);
});

test('a route that fits already is kept whole', () => {
  for (const n of [0, 1, 2, 3, 1000]) {
    const route = wigglyRoute(Math.max(n, 2)).slice(0, n);
    const fit = geo.fitRoute(route, 1000);
    assert.equal(fit.points.length, n, `n = ${n}`);
    assert.equal(fit.deviationM, 0);
  }
});

test('distances: one degree of latitude and a mile', () => {
  // On the WGS-84 ellipsoid, as the program measures: shorter at the equator than at the pole.
  assert.ok(Math.abs(geo.distanceM({lat: 0, lng: 0}, {lat: 1, lng: 0}) - 110574.4) < 1);
  assert.ok(Math.abs(geo.distanceM({lat: 89, lng: 0}, {lat: 90, lng: 0}) - 111693.9) < 1);
  assert.equal(geo.distanceM({lat: 25, lng: 121}, {lat: 25, lng: 121}), 0);
  assert.equal(geo.METRES_PER_MILE, 1609.344);
});

test('hiking times: flat, uphill, gentle downhill and steep downhill legs', () => {
  const cases = [
    // horizontal m, climb m, expected km/h by Tobler's function
    {run: 1000, climb: 0, kmh: 6 * Math.exp(-3.5 * 0.05)},
    {run: 1000, climb: 100, kmh: 6 * Math.exp(-3.5 * 0.15)},
    {run: 1000, climb: -50, kmh: 6},
    {run: 1000, climb: -300, kmh: 6 * Math.exp(-3.5 * 0.25)},
  ];
  for (const c of cases) {
    assert.ok(
        Math.abs(geo.hikingSeconds(c.run, c.climb) - (c.run / 1000 / c.kmh) * 3600) < 1e-6,
        JSON.stringify(c));
  }
  assert.ok(geo.hikingSeconds(1000, 100) > geo.hikingSeconds(1000, 0));
  assert.equal(geo.hikingSeconds(0, 10), 0);
});
