// The data logger page in headless Chromium with a full logger (129,024 records in 24 trips):
// the time from the one LoadTrips statement to every trip drawn, fitted and two frames painted,
// then ShowTrips of one trip, and a zoom step. Run with the built pages:
//   NODE_PATH=html/node_modules KV_PAGES_DIR=build/html node bench/logger_page_bench.mjs
import {launch, openPage} from '../tests/pages/harness.mjs';
import {encodeTrips, fullLogger} from '../tests/pages/logger_data.mjs';

const browser = await launch();
const view = await openPage(browser, 'logger.html');
const {meta, data} = encodeTrips(fullLogger());
console.log(`statement: ${(data.length / 1e6).toFixed(1)} MB of base64`);
console.log('run     load+draw     show trip      zoom');
for (let run = 1; run <= 5; run++) {
  const times = await view.page.evaluate(([m, d]) => new Promise((resolve) => {
    const frames = () => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
    const t0 = performance.now();
    LoadTrips(m, d);
    frames().then(() => {
      const t1 = performance.now();
      ShowTrips('[3]');
      return frames().then(() => {
        const t2 = performance.now();
        kvMap.setZoom(kvMap.getZoom() + 1, {animate: false});
        return frames().then(() => resolve([t1 - t0, t2 - t1, performance.now() - t2]));
      });
    });
  }), [meta, data]);
  console.log(`${run}   ${times.map((t) => `${t.toFixed(1).padStart(8)} ms`).join('   ')}`);
}
await browser.close();
