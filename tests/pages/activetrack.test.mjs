// The active-track page: clearMarkers, AddMarker per point, Redraw, and the unit statement,
// run exactly as the desktop program writes them.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, openPage} from './harness.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const addMarker = (lat, lng, alt, time) =>
    `AddMarker(${lat.toFixed(7)},${lng.toFixed(7)},${alt},'${time}')`;

async function popupOf(view, label) {
  await view.page.evaluate(() => kvMap.closePopup());
  // A closed popup fades out before it leaves the page: wait for it to go.
  await view.page.waitForFunction(() => !document.querySelector('.leaflet-popup'));
  await view.page.locator('.kv-pin', {hasText: label}).click();
  return view.page.locator('.leaflet-popup-content').innerText();
}

test('a track is drawn point by point, fitted, and its popups follow the unit', async () => {
  const view = await openPage(browser, 'ActiveTrack.html');
  await view.run('UnitOfKV70(\'metric\',\'m\',\'Altitude\')');
  await view.run('clearMarkers()');
  const track = [
    [25.0339639, 121.5644722, -100, '2014-01-01 04:00:00'],
    [25.0401, 121.5702, 12, '2014-01-01 04:10:30'],
    [25.0468, 121.5811, 250, '2014-01-01 04:25:00'],
  ];
  for (const point of track) await view.run(addMarker(...point));
  await view.run('Redraw()');

  assert.equal(await view.page.locator('.kv-pin').count(), 2, 'start and end pins');
  assert.equal(await view.text('pointCount'), '3');
  assert.equal(await view.text('trackStart'), '2014-01-01 04:00:00');
  assert.equal(await view.text('trackEnd'), '2014-01-01 04:25:00');
  assert.match(await view.text('trackLength'), /^2\.\d\d km$/);
  const inView = await view.page.evaluate(
      (points) => points.every(([lat, lng]) => kvMap.getBounds().contains([lat, lng])), track);
  assert.ok(inView, 'Redraw fits the view to the track');

  assert.equal(await popupOf(view, 'A'), 'Altitude: -100 m\n2014-01-01 04:00:00');
  await view.run('UnitOfKV70(\'imperial\',\'ft\',\'Altitude\')');
  assert.equal(await popupOf(view, 'B'), 'Altitude: 820 ft\n2014-01-01 04:25:00');
  assert.match(await view.text('trackLength'), /^1\.\d\d mi$/);
  await view.screenshot('ActiveTrack.png');

  // Each Show on map starts with clearMarkers: nothing of the old track stays.
  await view.run('clearMarkers()');
  assert.equal(await view.page.locator('.kv-pin').count(), 0);
  assert.equal(await view.page.locator('#trackPanel').isHidden(), true);
  await view.run(addMarker(-33.8567844, 151.2152967, 5, '2013-05-20 16:30:15'));
  await view.run('Redraw()');
  assert.equal(await view.page.locator('.kv-pin').count(), 1, 'a track of one point has one pin');
  assert.equal(await view.page.evaluate(() => kvMap.getZoom()), 15);
  await view.run('AddMarker(NaN,1,0,\'x\')');
  await view.run('Redraw()');
  assert.equal(await view.text('pointCount'), '1');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('a full track of 1000 points', async () => {
  const view = await openPage(browser, 'ActiveTrack.html');
  await view.run('UnitOfKV70(\'metric\',\'m\',\'Altitude\')');
  await view.run('clearMarkers()');
  const statements = [];
  for (let i = 0; i < 1000; i++) {
    const minute = String(i % 60).padStart(2, '0');
    statements.push(addMarker(
        46.5 + i * 0.0002, 7.9 + Math.sin(i / 40) * 0.01, 1200 + i,
        `2013-08-01 1${Math.floor(i / 600)}:${minute}:00`));
  }
  // One statement at a time, as the program sends them, in one trip to the page.
  await view.page.evaluate((list) => list.forEach((s) => (0, eval)(s)), statements);
  await view.run('Redraw()');
  assert.equal(await view.text('pointCount'), '1000');
  assert.equal(await view.page.locator('.kv-pin').count(), 2);
  assert.deepEqual(view.errors, []);
});
