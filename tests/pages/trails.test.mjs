// The trails page: points by click, heights, times by the hiking rule from the start time,
// the route elements with UTC times, km or miles, paths from the foot profile, Clear markers.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {entries, fixtureJson, launch, openPage} from './harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const geo = createRequire(import.meta.url)(path.resolve(here, '../../html/js/geo.js'));

// Flat at 100 m south of 25.03 N, climbing 100 m per 0.009 degree (about 1 km) north of it.
const terrain = (lat) => 100 + Math.max(0, lat - 25.03) * (100 / 0.009);
// Distances as the program measures them (the page's own geodesic, checked in geo.test.mjs).
const metres = (a, b) => geo.distanceM(a, b);
// Tobler's hiking function, km/h on a slope.
const tobler = (slope) => 6 * Math.exp(-3.5 * Math.abs(slope + 0.05));
const ENTRY = /^(-?\d+),(-?\d+),(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2}) UTC$/;

function parseEntries(html) {
  return entries(html).map((entry) => {
    const m = ENTRY.exec(entry);
    assert.ok(m, `entry ${entry}`);
    const [lat, lng, ...parts] = m.slice(1).map(Number);
    const [year, month, day, hour, minute, second] = parts;
    return {
      lat: lat / 1e7,
      lng: lng / 1e7,
      ms: Date.UTC(year, month - 1, day, hour, minute, second),
      time: entry.split(',')[2]
    };
  });
}

let browser;
before(async () => {
  browser = await launch({timezoneId: 'Asia/Taipei'});
});
after(async () => {
  await browser.close();
});

async function placePoints(view, points) {
  for (const [i, [lat, lng]] of points.entries()) {
    await view.clickAt(lat, lng);
    await view.page.waitForFunction(
        (n) => document.getElementById('number').textContent === String(n), i + 1);
    await view.idle();
  }
}

test('times from the start time by the hiking rule: a flat leg, then a climb', async () => {
  const view = await openPage(browser, 'trails.html', {terrain});
  await view.run('SetCaption(\'Clear markers\',\'Altitude\')');
  await view.run('UnitOfKV70(\'metric\',\'KM\',\'m\')');
  assert.equal(await view.html('number'), '0');
  assert.equal(await view.html('latLng'), '');
  await view.page.fill('#startInput', '2013-05-20T16:30:15');
  await view.setView(25.034, 121.566, 15);
  await placePoints(view, [[25.03, 121.56], [25.03, 121.57], [25.039, 121.57]]);

  const points = parseEntries(await view.html('latLng'));
  assert.equal(points.length, 3);
  assert.equal(
      points[0].time, '2013-05-20 08:30:15 UTC', 'the start time, local to Taipei, in UTC');
  const heights = entries(await view.html('elevation')).map(Number);
  points.forEach(
      (p, i) =>
          assert.ok(Math.abs(heights[i] - terrain(p.lat)) <= 0.5, `height ${i}: ${heights[i]}`));

  const flat = metres(points[0], points[1]);
  const climbRun = metres(points[1], points[2]);
  const climb = terrain(points[2].lat) - terrain(points[1].lat);
  const flatSeconds = (points[1].ms - points[0].ms) / 1000;
  const climbSeconds = (points[2].ms - points[1].ms) / 1000;
  assert.ok(
      Math.abs(flatSeconds - (flat / 1000 / tobler(0)) * 3600) <= 1.5, `flat leg ${flatSeconds} s`);
  assert.ok(
      Math.abs(climbSeconds - (climbRun / 1000 / tobler(climb / climbRun)) * 3600) <= 1.5,
      `climb ${climbSeconds} s`);
  assert.ok(climbSeconds / climbRun > 1.3 * (flatSeconds / flat), 'climbing is slower per metre');

  const km = (flat + climbRun) / 1000;
  assert.ok(Math.abs(Number(await view.html('dist')) - km) <= 0.002, await view.html('dist'));
  assert.match(await view.html('dist'), /^\d+\.\d{3}$/);
  assert.equal(await view.text('ascentText'), `${Math.round(climb)} m`);

  // Changing the start time moves every time by the same amount.
  await view.page.fill('#startInput', '2013-05-20T17:30:15');
  const later = parseEntries(await view.html('latLng'));
  later.forEach((p, i) => assert.equal(p.ms - points[i].ms, 3600000));

  const greenPixels = await view.page.evaluate(() => {
    const canvas = document.getElementById('profile');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4)
      if (data[i + 1] > 120 && data[i] < 100 && data[i + 3] > 200) count++;
    return count;
  });
  assert.ok(greenPixels > 100, `profile line drawn (${greenPixels} pixels)`);
  await view.screenshot('trails.png');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('km and miles: "dist" and the shown units follow UnitOfKV70', async () => {
  const view = await openPage(browser, 'trails.html', {terrain});
  await view.setView(25.034, 121.566, 15);
  await placePoints(view, [[25.03, 121.56], [25.03, 121.57], [25.039, 121.57]]);
  const points = parseEntries(await view.html('latLng'));
  const lengthM = metres(points[0], points[1]) + metres(points[1], points[2]);
  const cases = [
    {
      statement: 'UnitOfKV70(\'imperial\',\'MILE\',\'ft\')',
      dist: lengthM / 1609.344,
      shown: / MILE$/,
      ascent: /^3\d\d ft$/
    },
    {
      statement: 'UnitOfKV70(\'metric\',\'KM\',\'m\')',
      dist: lengthM / 1000,
      shown: / KM$/,
      ascent: /^1\d\d m$/
    },
  ];
  for (const c of cases) {
    await view.run(c.statement);
    assert.ok(
        Math.abs(Number(await view.html('dist')) - c.dist) <= 0.002,
        `${c.statement}: ${await view.html('dist')}`);
    assert.match(await view.text('distanceText'), c.shown);
    assert.match(await view.text('ascentText'), c.ascent);
    assert.equal(entries(await view.html('elevation')).length, 3, 'heights stay in metres');
    assert.ok(
        entries(await view.html('elevation')).every((h) => Number(h) >= 100 && Number(h) <= 201));
  }
  assert.deepEqual(view.errors, []);
});

test('paths from the foot profile, a failed path search, and Clear markers', async () => {
  const options = {terrain, route: () => fixtureJson('route_foot.json')};
  const view = await openPage(browser, 'trails.html', options);
  await view.run('SetCaption(\'Marker l\u00f6schen\',\'H\u00f6he\')');
  assert.equal(await view.text('clearButton'), 'Marker l\u00f6schen');
  await view.page.check('#followPaths');
  await view.setView(25.03, 121.5625, 16);
  await placePoints(view, [[25.0299, 121.5599]]);
  await view.clickAt(25.0301, 121.5651);
  // The leg runs along the five points of the path, then to the clicked point.
  await view.page.waitForFunction(() => document.getElementById('number').textContent === '7');
  await view.idle();
  const foot = view.requests.filter((r) => r.url.startsWith('https://routing.test/route/v1/foot/'));
  assert.equal(foot.length, 1);
  assert.match(
      foot[0].url,
      /\/foot\/121\.559\d+,25\.029\d+;121\.565\d+,25\.030\d+\?overview=full&geometries=geojson$/);
  const points = parseEntries(await view.html('latLng'));
  assert.deepEqual(
      points.slice(1, 6).map((p) => [p.lng, p.lat]),
      fixtureJson('route_foot.json').routes[0].geometry.coordinates);

  options.fail = {routing: 502};
  await view.clickAt(25.0315, 121.566);
  await view.page.waitForFunction(
      () => /Path search failed: HTTP 502/.test(document.getElementById('note').textContent));
  await view.idle();
  assert.equal(await view.html('number'), '8', 'the leg stays a straight line');

  await view.page.click('#clearButton');
  assert.equal(await view.html('number'), '0');
  assert.equal(await view.html('latLng'), '');
  assert.equal(await view.html('elevation'), '');
  assert.equal(await view.page.locator('.kv-pin').count(), 0);
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});
