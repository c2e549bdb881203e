// The roads page: From and To by search or click, GET DIRECTIONS, the fit to at most 1000
// points, heights, and the route elements the program saves ("number", "dist" in metres,
// "latLng", "elevation").
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {entries, fixtureJson, launch, openPage, routeAnswer, wigglyRoute} from './harness.mjs';

const E7 = (degrees) => Math.round(degrees * 1e7);
// Heights of the test terrain: rising to the north, below sea level in the far south.
const terrain = (lat) => Math.round((lat - 25) * 2000 * 100) / 100;

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

async function readRoute(view) {
  return {
    number: await view.html('number'),
    dist: await view.html('dist'),
    latLng: entries(await view.html('latLng')),
    elevation: entries(await view.html('elevation')),
  };
}

test('a 5000-point road route comes back as 1000 points with ends, heights and deviation', async () => {
  const road = wigglyRoute(5000);
  const routed = [];
  const view = await openPage(browser, 'roads.html', {
    terrain,
    route: (profile, points) => {
      routed.push({profile, points});
      return routeAnswer(road.map((p) => [p.lng, p.lat]), 23456.78);
    },
  });
  await view.run('SetCaption(\'Von:\',\'Nach:\',\'ROUTE BERECHNEN\')');
  await view.run('UnitOfKV70(\'metric\')');
  assert.equal(await view.text('fromCaption'), 'Von:');
  assert.equal(await view.text('toCaption'), 'Nach:');
  assert.equal(await view.text('directionsButton'), 'ROUTE BERECHNEN');
  assert.equal(await view.html('number'), '0');

  await view.page.fill('#fromInput', '25.0, 121.5');
  await view.page.fill('#toInput', '25.18, 121.55');
  await view.page.click('#directionsButton');
  await view.page.waitForFunction(() => document.getElementById('number').textContent !== '0');
  await view.idle();

  assert.equal(routed.length, 1);
  assert.equal(routed[0].profile, 'driving');
  assert.deepEqual(routed[0].points, [{lat: 25, lng: 121.5}, {lat: 25.18, lng: 121.55}]);
  const request = view.requests.find((r) => r.url.startsWith('https://routing.test/'));
  assert.equal(
      request.url,
      'https://routing.test/route/v1/driving/121.5000000,25.0000000;121.5500000,25.1800000?overview=full&geometries=geojson');

  const route = await readRoute(view);
  assert.equal(route.number, '1000');
  assert.equal(route.dist, '23456.8');
  assert.equal(route.latLng.length, 1000);
  assert.equal(route.elevation.length, 1000);
  assert.equal(route.latLng[0], `${E7(road[0].lat)},${E7(road[0].lng)}`);
  assert.equal(route.latLng[999], `${E7(road[4999].lat)},${E7(road[4999].lng)}`);
  route.latLng.forEach((entry, i) => {
    assert.match(entry, /^\d+,\d+$/);
    const lat = Number(entry.split(',')[0]) / 1e7;
    assert.equal(Number(route.elevation[i]), Math.round(terrain(lat)), `height of point ${i}`);
  });
  const lookups = view.requests.filter((r) => r.url.startsWith('https://elevation.test/'));
  assert.deepEqual(
      lookups.map((r) => JSON.parse(r.body).locations.length), [200, 200, 200, 200, 200]);

  assert.equal(await view.text('pointsText'), '1000');
  assert.equal(await view.text('lengthText'), '23.46 km');
  const deviation = /^(\d+\.\d) m$/.exec(await view.text('deviationText'));
  assert.ok(deviation && Number(deviation[1]) > 0, await view.text('deviationText'));
  await view.screenshot('roads.png');

  // The distance unit changes what is shown, never "dist" (metres).
  await view.run('UnitOfKV70(\'imperial\')');
  assert.equal(await view.text('lengthText'), '14.58 mi');
  assert.equal(await view.html('dist'), '23456.8');
  await view.run('UnitOfKV70(\'metric\')');
  assert.equal(await view.text('lengthText'), '23.46 km');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('From by search and To by click; a short route is kept whole', async () => {
  const short = [[121.5644722, 25.0339639], [121.566, 25.036], [121.57, 25.04], [121.575, 25.041]];
  const view = await openPage(browser, 'roads.html', {
    terrain,
    geocode: (q) => fixtureJson(q === 'Taipei 101' ? 'geocode_taipei.json' : 'geocode_none.json'),
    route: () => routeAnswer(short, 1234.5),
  });
  await view.page.fill('#fromInput', 'Taipei 101');
  await view.page.press('#fromInput', 'Enter');
  await view.page.waitForFunction(() => kvEnds.from.point !== null);
  await view.idle();
  await view.setView(25.04, 121.57, 14);
  await view.page.click('#toInput');
  await view.clickAt(25.041, 121.575);
  assert.match(await view.page.inputValue('#toInput'), /^25\.04\d+, 121\.57\d+$/);

  await view.page.click('#directionsButton');
  await view.page.waitForFunction(() => document.getElementById('number').textContent === '4');
  await view.idle();
  const route = await readRoute(view);
  assert.equal(route.dist, '1234.5');
  assert.deepEqual(route.latLng, short.map(([lng, lat]) => `${E7(lat)},${E7(lng)}`));
  assert.deepEqual(route.elevation, ['68', '72', '80', '82']);
  assert.equal(await view.text('deviationText'), '0.0 m');

  // Moving an end drops the route: nothing stale can be saved.
  await view.setView(25.04, 121.57, 14);
  await view.clickAt(25.035, 121.58);
  assert.equal(await view.html('number'), '0');
  assert.equal(await view.html('latLng'), '');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test('failed services leave a note and no route, or a route with heights 0', async () => {
  const cases = [
    {name: 'routing down', fail: {routing: 503}, note: /Directions failed: HTTP 503/, number: '0'},
    {
      name: 'no route',
      route: () => fixtureJson('route_none.json'),
      note: /Directions failed: no route found/,
      number: '0'
    },
    {
      name: 'place unknown',
      from: 'Atlantis',
      note: /Directions failed: place not found/,
      number: '0'
    },
    {
      name: 'elevation down',
      fail: {elevation: 500},
      note: /Elevation lookup failed \(HTTP 500\)/,
      number: '2',
      elevation: '0<br>0<br>'
    },
  ];
  // One page for all cases: the harness reads the options at each request.
  const options = {geocode: () => fixtureJson('geocode_none.json')};
  const view = await openPage(browser, 'roads.html', options);
  for (const c of cases) {
    options.fail = c.fail;
    options.route = c.route || (() => routeAnswer([[121.5, 25], [121.6, 25.1]], 15000));
    await view.page.evaluate(() => KvPage.note(''));
    await view.page.fill('#fromInput', c.from || '25, 121.5');
    await view.page.fill('#toInput', '25.1, 121.6');
    await view.page.click('#directionsButton');
    await view.page.waitForFunction(
        (re) => new RegExp(re).test(document.getElementById('note').textContent), c.note.source);
    await view.idle();
    assert.equal(await view.html('number'), c.number, c.name);
    if (c.elevation) assert.equal(await view.html('elevation'), c.elevation, c.name);
  }
  assert.deepEqual(view.errors, []);
});

test('service addresses: defaults of the program, and the ones it hands over', async () => {
  const view = await openPage(
      browser, 'roads.html', {services: null, route: () => routeAnswer([[1, 2], [3, 4]], 10)});
  const defaults = await view.page.evaluate(() => Object.assign({}, KVCONFIG));
  const fs = await import('node:fs');
  const settings =
      fs.readFileSync(new URL('../../src/link/app_settings.cpp', import.meta.url), 'utf8');
  const setting = (key) => new RegExp(`\\{${key}, "([^"]+)"\\}`).exec(settings)[1];
  assert.deepEqual(defaults, {
    tileUrl: setting('kSettingTileUrl'),
    routingUrl: setting('kSettingRoutingUrl'),
    geocodeUrl: setting('kSettingGeocodeUrl'),
    elevationUrl: setting('kSettingElevationUrl'),
  });
  await view.page.waitForFunction(
      () => document.querySelectorAll('.leaflet-tile-loaded').length > 0);
  assert.ok(view.requests.some((r) => r.url.startsWith('https://tile.openstreetmap.org/')));

  assert.equal(
      await view.run(`kvSetServices('${JSON.stringify({
        routingUrl: 'https://other.test/route/v1/',
        tileUrl: 'https://tiles2.test/{z}/{x}/{y}.png',
        apiKey: 'x'
      })}')`),
      true);
  assert.equal(await view.run('kvSetServices(\'not json\')'), false);
  await view.page.fill('#fromInput', '2, 1');
  await view.page.fill('#toInput', '4, 3');
  await view.page.click('#directionsButton');
  await view.page.waitForFunction(() => document.getElementById('number').textContent === '2');
  await view.idle();
  assert.ok(view.requests.some(
      (r) => r.url.startsWith(
          'https://other.test/route/v1/driving/1.0000000,2.0000000;3.0000000,4.0000000?')));
  assert.ok(view.requests.some((r) => r.url.startsWith('https://tiles2.test/')));
  assert.equal(await view.page.evaluate(() => 'apiKey' in KVCONFIG), false);
  assert.deepEqual(view.unexpected, []);
});
