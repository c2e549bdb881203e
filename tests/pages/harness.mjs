// Opens the map pages in headless Chromium with every network request answered here: map
// tiles with a small PNG, place search, routing and elevation from fixtures and from the
// terrain function a test gives. Nothing reaches the internet; a request that no fixture
// answers is refused and recorded, and the tests check that none happened.
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath, pathToFileURL} from 'node:url';

// playwright-core comes from html/node_modules through NODE_PATH, which only require() reads.
const {chromium} = createRequire(import.meta.url)('playwright-core');

const here = path.dirname(fileURLToPath(import.meta.url));
export const dataDir = path.resolve(here, '../data/pages');
export const pagesDir = process.env.KV_PAGES_DIR || '';
const screenshotDir = process.env.KV_SCREENSHOT_DIR || '';
const chromiumPath = process.env.KV_CHROMIUM || '/usr/bin/chromium';

// Addresses handed to the pages in the tests; each host exists only here.
export const testServices = {
  tileUrl: 'https://tiles.test/{z}/{x}/{y}.png',
  routingUrl: 'https://routing.test/route/v1',
  geocodeUrl: 'https://geocode.test/search',
  elevationUrl: 'https://elevation.test/api/v1/lookup',
};

export function fixture(name) {
  return fs.readFileSync(path.join(dataDir, name));
}

export function fixtureJson(name) {
  return JSON.parse(fixture(name).toString('utf8'));
}

// An answer of the routing service for a list of [lng, lat] pairs.
export function routeAnswer(coordinates, distance) {
  return {
    code: 'Ok',
    routes: [{distance, duration: distance / 10, geometry: {type: 'LineString', coordinates}}]
  };
}

const tilePng = fixture('tile.png');

export async function launch(options = {}) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kvpages-'));
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath,
    headless: true,
    viewport: {width: 900, height: 600},
    timezoneId: options.timezoneId || 'UTC',
    locale: 'en-US',
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(userDataDir, {recursive: true, force: true});
    },
  };
}

function json(route, body, status = 200) {
  return route.fulfill({
    status,
    contentType: 'application/json',
    headers: {'access-control-allow-origin': '*'},
    body: typeof body === 'string' ? body : JSON.stringify(body),
  });
}

// Opens html/<name> from the built pages folder. Options:
//   services: what the program would hand over (default testServices; null = page defaults)
//   terrain(lat, lng): height in metres answered by the elevation service (default 0)
//   route(profile, [{lat, lng}]): the routing answer as an object, or {status, body}
//   geocode(query): the place search answer
//   fail: {elevation: status} to make a service answer with an error
//   offline: what the program hands over of the network and the offline maps (KVOFFLINE)
// Returns {page, requests, unexpected, errors, run(statement), text(id), html(id)}.
export async function openPage(browser, name, options = {}) {
  const page = await browser.context.newPage();
  page.setDefaultTimeout(10000);
  const requests = [];
  const unexpected = [];
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/Failed to load resource/.test(message.text()))
      errors.push(message.text());
  });

  const services = options.services === undefined ? testServices : options.services;
  if (services) {
    await page.addInitScript((config) => {
      window.KVCONFIG = config;
    }, services);
  }

  if (options.offline) {
    await page.addInitScript((offline) => {
      window.KVOFFLINE = offline;
    }, options.offline);
  }

  await page.route(/^https?:/, async (route) => {
    const request = route.request();
    const url = new URL(request.url());
    requests.push({method: request.method(), url: request.url(), body: request.postData()});
    const fail = options.fail || {};
    if (/\/\d+\/\d+\/\d+\.png$/.test(url.pathname)) {
      return route.fulfill({status: 200, contentType: 'image/png', body: tilePng});
    }
    const routing = /\/route\/v1\/(driving|foot)\/([^/]+)$/.exec(url.pathname);
    if (routing) {
      if (fail.routing) return json(route, {code: 'Error'}, fail.routing);
      const points = decodeURIComponent(routing[2])
                         .split(';')
                         .map((pair) => pair.split(',').map(Number))
                         .map(([lng, lat]) => ({lat, lng}));
      const answer =
          options.route ? options.route(routing[1], points, url) : fixtureJson('route_none.json');
      return json(route, answer);
    }
    if (url.pathname.endsWith('/search')) {
      if (fail.geocode) return json(route, 'error', fail.geocode);
      const query = url.searchParams.get('q') || '';
      return json(
          route, options.geocode ? options.geocode(query, url) : fixtureJson('geocode_none.json'));
    }
    if (url.pathname.endsWith('/lookup')) {
      if (fail.elevation) return json(route, {error: 'down'}, fail.elevation);
      const locations = JSON.parse(request.postData() || '{}').locations || [];
      const terrain = options.terrain || (() => 0);
      return json(route, {
        results: locations.map((l) => ({
                                 latitude: l.latitude,
                                 longitude: l.longitude,
                                 elevation: terrain(l.latitude, l.longitude)
                               })),
      });
    }
    unexpected.push(request.url());
    return route.abort('internetdisconnected');
  });

  await page.goto(pathToFileURL(path.join(pagesDir, name)).href);
  await page.waitForFunction(
      () => typeof window.L === 'object' && document.readyState === 'complete');

  return {
    page,
    requests,
    unexpected,
    errors,
    // Runs a statement in the page as the desktop program does.
    run: (statement) => page.evaluate((s) => (0, eval)(s), statement),
    // The inner HTML of an element, as the desktop program reads it.
    html: (id) => page.evaluate(
        (i) => {
          const e = document.getElementById(i);
          return e ? e.innerHTML : null;
        },
        id),
    text: (id) => page.evaluate((i) => document.getElementById(i).textContent, id),
    // Waits until no service request of the page is running.
    idle: () => page.waitForFunction(() => document.body.dataset.busy === '0'),
    // Shows the map around a position, after any running zoom animation has ended.
    setView: (lat, lng, zoom) => page.evaluate(
        ([a, b, z]) => new Promise((resolve) => {
          const go = () => {
            kvMap.once('moveend', () => resolve());
            kvMap.setView([a, b], z, {animate: false});
          };
          if (kvMap._animatingZoom)
            kvMap.once('zoomend', () => setTimeout(go, 0));
          else
            go();
        }),
        [lat, lng, zoom],
        ),
    // Clicks the map at a position (degrees) in the current view.
    clickAt: async (lat, lng) => {
      const point = await page.evaluate(([a, b]) => {
        const p = kvMap.latLngToContainerPoint([a, b]);
        const box = document.getElementById('map').getBoundingClientRect();
        return {x: box.left + p.x, y: box.top + p.y};
      }, [lat, lng]);
      await page.mouse.click(point.x, point.y);
    },
    screenshot: async (file) => {
      if (!screenshotDir) return;
      fs.mkdirSync(screenshotDir, {recursive: true});
      await page.screenshot({path: path.join(screenshotDir, file)});
    },
  };
}

// A wiggly road of n points about 20 km long.
export function wigglyRoute(n) {
  const points = [];
  for (let i = 0; i < n; i++) {
    const t = i / (n - 1);
    points.push({
      lat: 25.0 + 0.18 * t + 0.002 * Math.sin(t * 157) + 0.0007 * Math.sin(t * 1031),
      lng: 121.5 + 0.05 * t + 0.003 * Math.cos(t * 83)
    });
  }
  return points;
}

// Splits "a<br>b<br>" (or <BR>) into its entries.
export function entries(html) {
  return html.split(/<br\s*\/?>/i).filter((entry) => entry !== '');
}
