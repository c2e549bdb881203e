// Runs the page tests with node's test runner, or reports them skipped (exit 77) when what
// they need is missing: playwright-core (npm ci in html/), Chromium, or the built pages.
// Under the project's test command (KV_REQUIRE_TOOLS=1), which installs them, a missing one
// fails the test instead.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const chromium = process.env.KV_CHROMIUM || '/usr/bin/chromium';
const pages = process.env.KV_PAGES_DIR || '';

function skip(reason) {
  if (process.env.KV_REQUIRE_TOOLS === '1') {
    console.log(`FAIL: ${reason}`);
    process.exit(1);
  }
  console.log(`SKIP: ${reason}`);
  process.exit(77);
}

try {
  createRequire(import.meta.url).resolve('playwright-core');
} catch {
  skip('playwright-core is missing (run npm ci in html/)');
}
if (!fs.existsSync(chromium)) skip(`${chromium} is missing`);
if (!pages || !fs.existsSync(path.join(pages, 'lib/leaflet/leaflet.js'))) {
  skip('the built pages or their map library are missing (KV_PAGES_DIR)');
}

const files = fs.readdirSync(here)
                  .filter((name) => name.endsWith('.test.mjs'))
                  .sort()
                  .map((name) => path.join(here, name));
const result = spawnSync(process.execPath, ['--test', ...files], {stdio: 'inherit'});
process.exit(result.status === null ? 1 : result.status);
