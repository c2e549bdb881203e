// The View POI and Set POI pages: ShowMarker and HideMarker; a point placed by click or by
// search read back from "latLng" as "lat,lng<br>" in 1e-7 degrees.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {fixtureJson, launch, openPage} from './harness.mjs';

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

function markerCount(view) {
  return view.page.locator('.leaflet-marker-icon').count();
}

test('viewPOI shows a stored point, moves it and hides it', async () => {
  const view = await openPage(browser, 'viewPOI.html');
  await view.run('ShowMarker(25.0339639,121.5644722,0)');
  assert.equal(await markerCount(view), 1);
  const shown =
      await view.page.evaluate(() => [kvPoiMarker.getLatLng(), kvMap.getCenter(), kvMap.getZoom()]);
  assert.deepEqual(shown[0], {lat: 25.0339639, lng: 121.5644722});
  assert.ok(
      Math.abs(shown[1].lat - 25.0339639) < 1e-6 && Math.abs(shown[1].lng - 121.5644722) < 1e-6);
  assert.equal(shown[2], 15);

  await view.run('ShowMarker(-33.8567844,151.2152967,0)');
  assert.equal(await markerCount(view), 1, 'the new point replaces the old one');
  await view.screenshot('viewPOI.png');

  await view.run('HideMarker()');
  assert.equal(await markerCount(view), 0);
  await view.run('HideMarker()');

  await view.run('ShowMarker(NaN,200,0)');
  assert.equal(await markerCount(view), 0);
  assert.match(await view.text('note'), /no valid position/);
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
  assert.ok(
      view.requests.some((r) => r.url.startsWith('https://tiles.test/')),
      'tiles come from the given address');
});

test('setPOI starts empty and reads back a clicked point', async () => {
  const view = await openPage(browser, 'setPOI.html');
  assert.equal(await view.html('latLng'), '');
  await view.setView(-33.85, 151.21, 14);
  await view.clickAt(-33.8567844, 151.2152967);
  const text = await view.html('latLng');
  const match = /^(-?\d+),(-?\d+)<br>$/.exec(text);
  assert.ok(match, text);
  // One screen pixel at zoom 14 is under 10 m: the point lies within 1e-4 degree of the aim.
  assert.ok(Math.abs(Number(match[1]) - -338567844) < 1000, text);
  assert.ok(Math.abs(Number(match[2]) - 1512152967) < 1000, text);
  assert.equal(await markerCount(view), 1);
  assert.deepEqual(view.errors, []);
});

test('setPOI places the point of a search, by name or as typed coordinates', async () => {
  const queries = [];
  const view = await openPage(browser, 'setPOI.html', {
    geocode: (q) => {
      queries.push(q);
      return fixtureJson(q === 'Taipei 101' ? 'geocode_taipei.json' : 'geocode_none.json');
    },
  });
  const cases = [
    {typed: 'Taipei 101', latLng: '250339639,1215644722<br>'},
    {typed: '-12.5, -45.25', latLng: '-125000000,-452500000<br>'},
  ];
  for (const c of cases) {
    await view.page.fill('#searchInput', c.typed);
    await view.page.press('#searchInput', 'Enter');
    await view.page.waitForFunction(
        (want) => document.getElementById('latLng').innerHTML === want, c.latLng);
    await view.idle();
  }
  assert.deepEqual(queries, ['Taipei 101'], 'typed coordinates need no search');
  const search = view.requests.find((r) => r.url.startsWith('https://geocode.test/'));
  assert.equal(search.url, 'https://geocode.test/search?q=Taipei%20101&format=json&limit=1');

  await view.page.fill('#searchInput', 'Nowhere at all');
  await view.page.press('#searchInput', 'Enter');
  await view.page.waitForFunction(
      () => /Search failed: place not found/.test(document.getElementById('note').textContent));
  assert.equal(
      await view.html('latLng'), '-125000000,-452500000<br>', 'a failed search keeps the point');
  await view.screenshot('setPOI.png');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});
