// The Library Map's heat layer: cells drawn from the library's decimated tracks, a click that
// lists the trips passing there (as text), trips handed over afterwards taking its place, and
// bad input changing nothing.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, openPage} from './harness.mjs';
import {encodeTrips, makeTrip} from './logger_data.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const quote = (text) => `'${text.replace(/\\/g, '\\\\').replace(/'/g, '\\\'')}'`;
const cell = 20000;  // 0.002 degrees
const heat = {
  cell,
  cells: [
    [25.031, 121.561, 40, [0, 2]],
    [25.033, 121.561, 3, [2]],
    [25.051, 121.581, 7, [1]],
  ],
};
const trips = [[1, '2026-01-02 08:00:00'], [2, '2026-01-05 09:00:00'], [3, '<b>2026</b>']];
const showHeat = (view, h = heat, t = trips) =>
    view.run(`ShowHeat(${quote(JSON.stringify(h))},${quote(JSON.stringify(t))})`);

// Clicks the map at a position in degrees.
async function clickAt(view, lat, lng) {
  const point = await view.page.evaluate(([a, b]) => {
    const p = kvMap.latLngToContainerPoint([a, b]);
    const box = document.getElementById('map').getBoundingClientRect();
    return {x: box.left + p.x, y: box.top + p.y};
  }, [lat, lng]);
  await view.page.mouse.click(point.x, point.y);
}

const data = (view, name) => view.page.evaluate((n) => document.body.dataset[n], name);

test('the heat layer lists the trips that passed a clicked place', async () => {
  const view = await openPage(browser, 'logger.html');
  await view.run(`LoadTrips(${
      quote(encodeTrips([makeTrip('1', '2026-01-01 00:00:00', 20, 25, 121)]).meta)},'')`);
  assert.equal(await showHeat(view), true);
  assert.equal(await data(view, 'heatCells'), '3');
  assert.equal(await view.text('tripCount'), '0', 'the heat takes the place of the trips');
  assert.equal(await view.page.locator('#heatTrips').isHidden(), true);

  await view.setView(25.032, 121.561, 15);
  await clickAt(view, 25.0311, 121.5612);
  assert.equal(await data(view, 'heatTrips'), '1,3');
  assert.equal(await view.page.locator('#heatTrips').isVisible(), true);
  const lines = await view.page.locator('#heatTripLines > div').allTextContents();
  assert.deepEqual(lines, ['1  2026-01-02 08:00:00', '3  <b>2026</b>'], 'names are text');
  await view.screenshot('library-heat.png');

  // Nowhere near a cell: nothing listed, the panel hidden.
  await clickAt(view, 25.0285, 121.5575);
  assert.equal(await data(view, 'heatTrips'), '');
  assert.equal(await view.page.locator('#heatTrips').isHidden(), true);

  // Trips handed over take the heat's place.
  const {meta, data: values} = encodeTrips([makeTrip('1', '2026-01-01 00:00:00', 20, 25, 121)]);
  assert.equal(await view.run(`LoadTrips(${quote(meta)},${quote(values)})`), true);
  assert.equal(await data(view, 'heatCells'), '0');
  await clickAt(view, 25.0311, 121.5612);
  assert.equal(await data(view, 'heatTrips'), '');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('heat it cannot read changes nothing and throws nothing', async () => {
  const view = await openPage(browser, 'logger.html');
  assert.equal(await showHeat(view), true);
  for (const [h, t] of [
           ['not json', '[]'], [JSON.stringify({cell: 0, cells: []}), '[]'],
           [JSON.stringify(heat), '{}'], [JSON.stringify({cell, cells: 5}), '[]']]) {
    assert.equal(await view.run(`ShowHeat(${quote(h)},${quote(t)})`), false, h);
  }
  assert.equal(await data(view, 'heatCells'), '3');
  // Cells off the globe or without points are left out.
  assert.equal(
      await showHeat(view, {cell, cells: [[95, 0, 3, [0]], [10, 10, 0, [0]], [1, 1, 2, [0]]]}),
      true);
  assert.equal(await data(view, 'heatCells'), '1');
  assert.deepEqual(view.errors, []);
});
