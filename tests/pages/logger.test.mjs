// The data logger page: every trip handed over in one statement, the chosen trips drawn in
// colour and fitted, their profiles under the map linked to it, and bad input left alone.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, openPage} from './harness.mjs';
import {encodeTrips, fullLogger, makeTrip} from './logger_data.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const quote = (text) => `'${text.replace(/\\/g, '\\\\').replace(/'/g, '\\\'')}'`;
const load = (view, trips) => {
  const {meta, data} = encodeTrips(trips);
  return view.run(`LoadTrips(${quote(meta)},${quote(data)})`);
};
const visible = (view, lat, lng) =>
    view.page.evaluate(([a, b]) => kvMap.getBounds().contains([a, b]), [lat, lng]);

test('trips are drawn, the chosen ones fitted and coloured, the profile marks the map', async () => {
  const view = await openPage(browser, 'logger.html');
  await view.run('UnitOfKV70(\'metric\',\'km\',\'m\',\'km/h\',\'Altitude\',\'Speed\')');
  const walk = makeTrip('1', '2026-11-28 09:30:00', 180, 25.02, 121.56, 170);
  const drive = makeTrip('2', '2026-11-28 13:30:00', 120, 25.30, 121.80, 0);
  assert.equal(await load(view, [walk, drive]), true);
  assert.equal(await view.text('tripCount'), '2');
  assert.equal(await view.page.evaluate(() => document.body.dataset.points), '300');
  assert.ok(await visible(view, 25.02, 121.56) && await visible(view, 25.32, 121.83),
            'all trips in view after loading');
  assert.equal(await view.page.locator('#legend').isHidden(), true);

  assert.equal(await view.run('ShowTrips(\'[1]\')'), true);
  assert.equal(await view.text('shownTrips'), '1');
  assert.ok(await visible(view, 25.31, 121.815), 'the chosen trip in view');
  assert.equal(await visible(view, 25.02, 121.56), false, 'fitted to the chosen trip only');
  assert.equal(await view.page.locator('.kv-pin').count(), 2, 'start and end pins');
  assert.equal(await view.text('legendCaption'), 'Speed (km/h)');
  assert.equal(await view.text('legendLow'), '5.0');
  assert.equal(await view.text('legendHigh'), '25.0');

  await view.run('ShowTrips(\'[0]\')');
  await view.run('ColourBy(\'altitude\')');
  assert.equal(await view.text('legendCaption'), 'Altitude (m)');
  assert.equal(await view.text('legendHigh'), '180');
  await view.run('UnitOfKV70(\'imperial\',\'mi\',\'ft\',\'mph\',\'Altitude\',\'Speed\')');
  assert.equal(await view.text('legendCaption'), 'Altitude (ft)');
  assert.equal(await view.text('legendHigh'), '591');

  // The middle of the altitude profile is the middle of the walk.
  const canvas = view.page.locator('#altitudeProfile');
  const box = await canvas.boundingBox();
  const plotLeft = box.x + 52;
  const plotRight = box.x + box.width - 16;
  await view.page.mouse.move(plotRight, box.y + box.height / 2);
  const end = await view.page.evaluate(() => kvHoverMarker.getLatLng());
  const last = walk.points[walk.points.length - 1];
  assert.ok(Math.abs(end.lat - last.lat) < 1e-6 && Math.abs(end.lng - last.lng) < 1e-6,
            'the right end of the profile is the last point');
  assert.match(await view.text('hoverText'), /^591 ft {2}15\.5 mph {2}2026-11-28 09:44:55$/);
  await view.page.mouse.move((plotLeft + plotRight) / 2, box.y + box.height / 2);
  const middle = await view.page.evaluate(() => kvHoverMarker.getLatLng());
  assert.ok(Math.abs(middle.lng - 121.575) < 0.002, `middle of the walk, got ${middle.lng}`);
  assert.equal(await view.page.locator('.kv-profile-cursor').first().isVisible(), true);
  await view.screenshot('logger.png');
  await view.page.mouse.move(box.x + 5, box.y - 40);
  assert.equal(await view.page.evaluate(() => kvMap.hasLayer(kvHoverMarker)), false);

  // Both trips: the profile runs along both, the view holds both.
  await view.run('ShowTrips(\'[0,1,7,-1,"x"]\')');
  assert.equal(await view.text('shownTrips'), '0,1');
  assert.ok(await visible(view, 25.02, 121.56) && await visible(view, 25.32, 121.83));
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('bad input changes nothing and throws nothing', async () => {
  const view = await openPage(browser, 'logger.html');
  await load(view, [makeTrip('1', '2026-01-01 00:00:00', 10, 25, 121)]);
  assert.equal(await view.run('LoadTrips(\'not json\',\'\')'), false);
  assert.equal(await view.run('ShowTrips(\'{\')'), false);
  assert.equal(await view.text('tripCount'), '1');
  // More records announced than sent, and base64 that is not: trips shrink to what came.
  assert.equal(await view.run('LoadTrips(\'[{"name":"1","count":50}]\',\'AAAA\')'), true);
  assert.equal(await view.page.evaluate(() => document.body.dataset.points), '0');
  assert.equal(await view.run('LoadTrips(\'[{"name":"1","count":5}]\',\'**\')'), true);
  await view.run('ShowTrips(\'[0]\')');
  assert.deepEqual(view.errors, []);
});

test('a full logger of 129,024 records arrives in one statement and draws', async () => {
  const view = await openPage(browser, 'logger.html');
  const trips = fullLogger();
  assert.equal(await load(view, trips), true);
  assert.equal(await view.page.evaluate(() => document.body.dataset.points), '129024');
  await view.run('ShowTrips(\'[3]\')');
  await view.setView(24.99, 121.42, 12);
  assert.deepEqual(view.errors, []);
});

test('a flat profile gets a band of 10 units that stays at zero or above for speeds', async () => {
  const view = await openPage(browser, 'logger.html');
  const cases = [
    [[2, 3, 4], {low: 0, high: 10}],      // a slow walk: no "-3 km/h"
    [[0, 0], {low: 0, high: 10}],         // standing still
    [[100, 102], {low: 95, high: 107}],   // a flat road at 100 m
    [[-20, -18], {low: -25, high: -13}],  // below sea level
    [[0, 50], {low: 0, high: 50}],        // wide enough already
  ];
  for (const [values, range] of cases) {
    assert.deepEqual(await view.page.evaluate((v) => KvProfile.axisRange(v), values), range,
                     JSON.stringify(values));
  }
});

test('geotagged photos are marked with their names as text, and replaced', async () => {
  const view = await openPage(browser, 'logger.html');
  const walk = makeTrip('1', '2026-11-28 09:30:00', 180, 25.02, 121.56, 170);
  assert.equal(await load(view, [walk]), true);
  assert.equal(
      await view.run('ShowPhotos([25.021,121.561,25.022,121.562,95,0],[\'a.jpg\',\'<b>x</b>.jpg\',\'off.jpg\'])'),
      true);
  assert.equal(await view.page.evaluate(() => document.body.dataset.photos), '2',
               'a position off the globe is left out');
  const names = await view.page.evaluate(
      () => kvPhotoLayer.getLayers().map((marker) => marker.getTooltip().getContent().textContent));
  assert.deepEqual(names, ['a.jpg', '<b>x</b>.jpg'], 'names are text, not markup');
  assert.equal(await view.run('ShowPhotos([],[])'), true);
  assert.equal(await view.page.evaluate(() => document.body.dataset.photos), '0');
  assert.equal(await view.run('ShowPhotos(\'nonsense\',5)'), false);
});

// The trip the trip list measures at 2.82 km (tests/trips/trip_split_test.cpp builds the same
// records): on a flat approximation the page would show 2.83 km under it.
test('the profile\'s total is the trip list\'s distance', async () => {
  const points = [];
  for (let i = 0; i < 60; i++) {
    const t = i / 59;
    points.push({
      lat: Math.round((25.03 + 0.025 * t) * 1e7) / 1e7,
      lng: Math.round((121.56 + 0.004 * t + 0.0005 * Math.sin(i / 5)) * 1e7) / 1e7,
      altitude: 10,
      kmh: 5,
      seconds: i * 10,
    });
  }
  const view = await openPage(browser, 'logger.html');
  await view.run('UnitOfKV70(\'metric\',\'km\',\'m\',\'km/h\',\'Altitude\',\'Speed\')');
  assert.equal(await load(view, [{name: '1', start: '2026-11-28 09:30:00', points}]), true);
  assert.equal(await view.run('ShowTrips(\'[0]\')'), true);
  assert.equal(await view.page.evaluate(() => kvProfile.total.toFixed(2)), '2.82');
  await view.page.close();
});
