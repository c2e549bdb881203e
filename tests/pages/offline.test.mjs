// Pages without a network: a service that needs it says so when used, and an offline map's
// attribution shows, as text, while the view is inside its bounds and zoom levels.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, openPage, testServices} from './harness.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

const island = {
  bounds: [10, 10, 20, 20],
  minZoom: 4,
  maxZoom: 12,
  attribution: '© Island <Survey> & Co',
};

test('place search says it is offline when the program found the network gone', async () => {
  const view = await openPage(browser, 'setPOI.html', {
    // Nothing answers this address: the request fails as it would without a network.
    services: Object.assign({}, testServices, {geocodeUrl: 'https://unreachable.test/find'}),
    offline: {offline: true, maps: []},
  });
  await view.page.fill('#searchInput', 'Taipei 101');
  await view.page.press('#searchInput', 'Enter');
  await view.page.waitForFunction(
      () => /Search failed: offline, no network/.test(document.getElementById('note').textContent));
  assert.deepEqual(view.errors, []);
});

test('an offline map names its makers while the view is inside it', async () => {
  const view = await openPage(browser, 'viewPOI.html', {offline: {offline: false, maps: [island]}});
  const attribution = () =>
      view.page.evaluate(() => document.querySelector('.leaflet-control-attribution').textContent);
  await view.setView(15, 15, 8);
  assert.match(await attribution(), /© Island <Survey> & Co/);
  await view.setView(15, 15, 2);  // below its zoom levels
  assert.doesNotMatch(await attribution(), /Island/);
  await view.setView(-40, 100, 8);  // outside its bounds
  assert.doesNotMatch(await attribution(), /Island/);
  // Text, never markup.
  await view.setView(15, 15, 8);
  assert.equal(
      await view.page.evaluate(
          () => document.querySelector('.leaflet-control-attribution survey') === null),
      true);
  assert.deepEqual(view.errors, []);
});
