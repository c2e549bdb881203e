// The pages' own texts: SetLabels replaces the English defaults with the program's texts in the
// chosen language, in the marked elements and in the texts the scripts build (notes, the
// walking time), always as text; a failed tile load stays told until tiles load again.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {launch, openPage, testServices} from './harness.mjs';

const japanese = {
  points: 'ポイント数',
  distance: '距離',
  followPaths: '道に沿って引く',
  addPointsHint: '地図をクリックしてポイントを追加します。',
  start: '開始日時',
  trail: 'トレイル',
  zoomIn: '拡大',
  duration: '{h}時間{m}分',
  search: '検索',
  searchPlaceholder: '地名または緯度, 経度',
  failed: '{what}に失敗しました: {reason}',
  placeNotFound: '場所が見つかりません',
  directions: 'ルート検索',
  enterBothPoints: '出発地と目的地を入力してください',
  tileFailed: '地図タイルを読み込めませんでした。',
};

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

function setLabels(view, labels, language) {
  return view.page.evaluate(([l, lang]) => SetLabels(l, lang), [labels, language]);
}

test('trails reads in Japanese once the labels are given', async () => {
  const view = await openPage(browser, 'trails.html');
  assert.equal(await view.page.textContent('[data-label="followPaths"]'), 'Follow paths');
  assert.equal(await setLabels(view, japanese, 'ja'), true);
  const shown = await view.page.evaluate(
      () => ({
        follow: document.querySelector('.kv-check').textContent.trim(),
        checkbox: !!document.querySelector('.kv-check #followPaths'),
        hint: document.querySelector('.kv-hint').textContent,
        start: document.querySelector('label[for="startInput"]').textContent,
        points: document.querySelector('#trailSummary dt').textContent,
        panel: document.querySelector('.kv-panel').getAttribute('aria-label'),
        zoomIn: document.querySelector('.leaflet-control-zoom-in').title,
        lang: document.documentElement.lang,
      }));
  assert.deepEqual(shown, {
    follow: japanese.followPaths,
    checkbox: true,
    hint: japanese.addPointsHint,
    start: japanese.start,
    points: japanese.points,
    panel: japanese.trail,
    zoomIn: japanese.zoomIn,
    lang: 'ja',
  });
  // A text the script builds: the walking time of a trail.
  await view.setView(25.03, 121.56, 15);
  await view.clickAt(25.03, 121.56);
  await view.clickAt(25.032, 121.562);
  await view.page.waitForFunction(() => document.getElementById('number').textContent === '2');
  await view.idle();
  assert.match(await view.text('durationText'), /^\d+時間\d\d分$/);
  await view.screenshot('trails_labels_ja.png');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(view.unexpected, []);
});

test(
    'a label with quotes and markup shows as text, and empty or odd labels change nothing',
    async () => {
      const view = await openPage(browser, 'setPOI.html');
      const tricky = '<b>"Suchen"</b> & \'<img src=x onerror="window.hit=1">\' $& {x}';
      assert.equal(await setLabels(view, {search: tricky, placeHint: '', point: 7}), true);
      const shown = await view.page.evaluate(
          () => ({
            search: document.getElementById('searchButton').textContent,
            markup: document.querySelectorAll('#searchButton *, .kv-panel img').length,
            hint: document.querySelector('.kv-hint').textContent,
            point: document.querySelector('.kv-summary dt').textContent,
            hit: window.hit === undefined,
          }));
      assert.deepEqual(shown, {
        search: tricky,
        markup: 0,
        hint: 'Click on the map to place the point.',
        point: 'Point',
        hit: true,
      });
      assert.equal(await view.run('SetLabels(null)'), false);
      assert.equal(await view.run('SetLabels({__proto__: "x", constructor: "y"}, "<b>")'), true);
      assert.equal(await view.page.evaluate(() => document.documentElement.lang), 'en');
      assert.deepEqual(view.errors, []);
    });

test('notes built by the scripts come in the given language', async () => {
  const view = await openPage(browser, 'setPOI.html');
  await setLabels(view, japanese, 'ja');
  assert.equal(
      await view.page.getAttribute('#searchInput', 'placeholder'), japanese.searchPlaceholder);
  await view.page.fill('#searchInput', 'Nowhere at all');
  await view.page.press('#searchInput', 'Enter');
  await view.idle();
  assert.equal(await view.text('note'), '検索に失敗しました: 場所が見つかりません');

  const roads = await openPage(browser, 'roads.html');
  await setLabels(roads, japanese, 'ja');
  await roads.page.click('#directionsButton');
  await roads.idle();
  assert.equal(
      await roads.text('note'), 'ルート検索に失敗しました: 出発地と目的地を入力してください');
  // A value is put in once, never read as a placeholder itself.
  assert.equal(
      await roads.run('KvPage.text("failed", {what: "{reason}", reason: "$&"})'),
      '{reason}に失敗しました: $&');
  assert.deepEqual(view.errors, []);
  assert.deepEqual(roads.errors, []);
});

test('the active track page gives its summary in the given words', async () => {
  const view = await openPage(browser, 'ActiveTrack.html');
  await view.run(`SetLabels({length: '长度', km: '公里', end: '结束时间'}, 'zh-CN')`);
  await view.run(`AddMarker(25.0,121.5,10,'2013-05-20 08:30:15')`);
  await view.run(`AddMarker(25.01,121.5,10,'2013-05-20 08:50:15')`);
  await view.run('Redraw()');
  const shown = await view.page.evaluate(
      () => ({
        captions: [...document.querySelectorAll('#trackPanel dt')].map((e) => e.textContent),
        length: document.getElementById('trackLength').textContent,
        lang: document.documentElement.lang,
      }));
  assert.deepEqual(shown, {
    captions: ['Points', '长度', 'Start', '结束时间'],
    length: '1.11 公里',
    lang: 'zh-CN',
  });
  assert.deepEqual(view.errors, []);
});

test('a failed tile load stays told, in the given language, until tiles load again', async () => {
  const view = await openPage(browser, 'viewPOI.html', {
    services: Object.assign({}, testServices, {tileUrl: 'https://tiles.test/{z}/{x}/{y}.gif'}),
  });
  await view.page.clock.install();
  await view.page.waitForSelector('#tileNote:not([hidden])', {state: 'attached'});
  assert.equal(await view.text('tileNote'), 'Map tiles could not be loaded.');
  await setLabels(view, japanese, 'ja');
  await view.page.clock.fastForward(60000);
  assert.equal(await view.page.isVisible('#tileNote'), true);
  assert.equal(await view.text('tileNote'), japanese.tileFailed);
  await view.screenshot('tile_note_ja.png');

  await view.run(`kvSetServices(${JSON.stringify(JSON.stringify(testServices))})`);
  await view.page.waitForSelector('#tileNote', {state: 'hidden'});
  assert.deepEqual(view.errors, []);
});
