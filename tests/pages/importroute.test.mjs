// The imported-route page: ShowRoute with the file's line and the fitted one, and SetFigures
// with translated captions, run as the desktop program writes them.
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

test('both lines are drawn with start and end pins, and the figures are shown', async () => {
  const view = await openPage(browser, 'importRoute.html');
  assert.equal(await view.page.locator('#routePanel').isHidden(), true);
  const original = [[46.5, 8.0], [46.501, 8.001], [46.5015, 8.0005], [46.502, 8.002]];
  const fitted = [[46.5, 8.0], [46.501, 8.001], [46.502, 8.002]];
  await view.run(`ShowRoute(${JSON.stringify(original)},${JSON.stringify(fitted)})`);
  await view.run(
      'SetFigures(\'Points kept\',\'3 of 4\',\'Length\',\'0.27 km\',\'Largest deviation\',' +
      '\'41.9 m\')');

  assert.equal(await view.page.locator('.kv-pin').count(), 2, 'start and end pins');
  assert.equal(await view.page.evaluate(() => kvRouteLayer.getLayers().length), 4);
  const inView = await view.page.evaluate(
      (points) => points.every(([lat, lng]) => kvMap.getBounds().contains([lat, lng])), original);
  assert.ok(inView, 'the view fits the route');
  assert.equal(await view.page.locator('#routePanel').isHidden(), false);
  assert.equal(await view.text('points'), '3 of 4');
  assert.equal(await view.text('lengthCaption'), 'Length');
  assert.equal(await view.text('deviation'), '41.9 m');
  await view.screenshot('importRoute.png');

  // A second route replaces the first; captions are text, never markup.
  await view.run('ShowRoute([[1,2],[1.001,2.001]],[[1,2],[1.001,2.001]])');
  await view.run(
      'SetFigures(\'\\x3Cb>Punkte\',\'2 of 2\',\'L\\\'nge\',\'0.16 km\',\'Abw.\',\'0.0 m\')');
  assert.equal(await view.page.evaluate(() => kvRouteLayer.getLayers().length), 4);
  assert.equal(await view.text('pointsCaption'), '<b>Punkte');
  assert.equal(await view.text('lengthCaption'), 'L\'nge');
});

test('parts joined: each part its own line, the unit\'s legs between them dashed', async () => {
  const view = await openPage(browser, 'importRoute.html');
  const original = [[[46.23, 7.36], [46.28, 7.5], [46.3, 7.6]], [[46.4, 9.5], [46.45, 9.6]]];
  await view.run(`ShowRoute(${JSON.stringify(original)},${JSON.stringify(original)})`);
  const layers = await view.page.evaluate(
      () => kvRouteLayer.getLayers().map((layer) => ({
                                           dashed: !!(layer.options && layer.options.dashArray),
                                           lines: layer.getLatLngs ? layer.getLatLngs().length : 0,
                                         })));
  // The file's two lines, the fitted two, one dashed leg between them, two pins.
  assert.equal(layers.length, 5);
  assert.deepEqual(layers.filter((l) => l.dashed).map((l) => l.lines), [1]);
  assert.deepEqual(layers.filter((l) => !l.dashed && l.lines).map((l) => l.lines), [2, 2]);
  const inView = await view.page.evaluate(
      (points) => points.every(([lat, lng]) => kvMap.getBounds().contains([lat, lng])),
      original.flat());
  assert.ok(inView, 'the view fits both parts');
  await view.screenshot('importRouteParts.png');
});
