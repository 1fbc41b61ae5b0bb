// The browser game played in headless Chromium by touch only (puppeteer-core): the start panel
// comes up, PLAY is tapped (the save holds wave 1), throwables are carried by touch drags onto the
// wave-1 walker until the wave is cleared (the director stores wave 2), and a reload and a
// browser restart resume the saved wave from IndexedDB.
// Where to touch comes from the page's castledrop_state: the game's report and the bot's advice
// (app/bot/Coach.h), which reads the game and queues no input. Screenshots go to OUT.
//   URL=http://127.0.0.1:PORT/castledrop.html DIR=<build-web> OUT=<folder> PROFILE=<folder> node webtest.mjs
import fs from 'node:fs';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const url = process.env.URL;
const dir = process.env.DIR;
const out = process.env.OUT;
const profile = process.env.PROFILE;
const results = [];
const check = (name, ok, detail) => {
  results.push({ name, ok: !!ok });
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail !== undefined ? ' ' + JSON.stringify(detail) : ''}`);
  return !!ok;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const consoleLines = [];

// The page's size and what the game ships, gzipped as a server would send it.
{
  const gz = (f) => zlib.gzipSync(fs.readFileSync(`${dir}/${f}`), { level: 9 }).length;
  const wasm = gz('castledrop.wasm');
  const data = gz('castledrop.data');
  const mb = (n) => Math.round(n / 1e4) / 100;
  check('wasm and data under 15 MB gzipped', wasm + data < 15e6,
        { wasmMB: mb(fs.statSync(`${dir}/castledrop.wasm`).size), wasmGzMB: mb(wasm), dataGzMB: mb(data) });
}

async function launch() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--window-size=540,960',
                '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot run as root (a CI container); everyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile, args,
  });
  const page = await browser.newPage();
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('PAGEERROR ' + e.message));
  await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true });
  return { browser, page };
}

// The game's report, and with `advise` the coach's advice, which the test then follows.
const state = (page, advise = true) => page.evaluate((advise) => {
  if (typeof Module === 'undefined' || !Module.castledropSession) return null;
  return JSON.parse(Module.UTF8ToString(Module._castledrop_state(Module.castledropSession, advise ? 1 : 0)));
}, advise);

// Polls the page until `done(state)` holds; the last state, or null when time ran out.
async function until(page, done, seconds, advise = true) {
  const end = Date.now() + seconds * 1000;
  let s = null;
  while (Date.now() < end) {
    s = await state(page, advise).catch(() => null);
    if (s && done(s)) return s;
    await sleep(advise ? 50 : 5);
  }
  return null;
}
// Waits for the game to run `n` more frames (asking for no advice meanwhile).
async function frames(page, n) {
  const s = await state(page, false);
  return until(page, (t) => t.report.frames >= s.report.frames + n, 20, false);
}

const wave = (s) => (s.report.prefs.wave ? s.report.prefs.wave.float : 0);
const atStartPanel = (s) => s.advice.kind === 'tap' && s.advice.what === 'StartButton';

async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent',
                 { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
}

async function open(page, label) {
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const s = await until(page, atStartPanel, 60);
  const ms = Date.now() - t0;
  check(`${label}: the start panel comes up`, s, { ms, scene: s && s.report.scene });
  return { s, ms };
}

let browser;
try {
  const t0 = Date.now();
  let page;
  ({ browser, page } = await launch());
  const first = await open(page, 'first start');
  check('start-up to the start panel under 5 s', first.s && first.ms < 5000, { ms: first.ms });
  check('WebGL 2 draws the game', await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    return !!gl;
  }));
  await page.screenshot({ path: `${out}/start-panel.png` });
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const soundBefore = await audioState();
  const cdp = await page.target().createCDPSession();
  if (process.env.TRACE) await page.evaluate(() => {
    for (const t of ['touchstart', 'touchmove', 'touchend', 'touchcancel', 'mousedown', 'mouseup'])
      window.addEventListener(t, (e) => console.log('EVENT ' + t + ' ' + (e.touches ? e.touches.length : '') + ' ' + (e.changedTouches ? e.changedTouches[0].identifier + ' ' + Math.round(e.changedTouches[0].clientX) + ',' + Math.round(e.changedTouches[0].clientY) : e.clientX + ',' + e.clientY)), true);
  });

  // PLAY, then carries until the wave is cleared.
  let s = first.s;
  let carried = 0, shotCarry = false, taps = [];  // carries: takes the finger moved on
  let holding = false, moves = 0;
  const end = Date.now() + 120000;
  while (s && wave(s) < 2 && Date.now() < end) {
    const a = s.advice;
    // A take or a tap while the test's finger is down: the game saw it lift (it moved off the
    // page, say); it lifts here too before it goes on.
    if (holding && (a.kind === 'tap' || a.kind === 'take')) {
      await touch(cdp, 'touchEnd', 0, 0);
      holding = false;
    }
    if (process.env.TRACE) console.log('TRACE', s.report.frames, wave(s), JSON.stringify(s.report.prefs.ZombieAlive), a.kind, a.what, Math.round(a.x), Math.round(a.y), holding);
    if (a.kind === 'tap' && !holding) {
      await page.touchscreen.tap(a.x, a.y);
      taps.push(a.what);
      await frames(page, 2);
    } else if (a.kind === 'take' && !holding) {
      await touch(cdp, 'touchStart', a.x, a.y);
      holding = true;
      moves = 0;
      await frames(page, 1);
    } else if (a.kind === 'move' && holding) {
      await touch(cdp, 'touchMove', a.x, a.y);
      if (++moves === 1) ++carried;
      if (moves === 1 && !shotCarry) {
        await page.screenshot({ path: `${out}/carry.png` });
        shotCarry = true;
      }
      await frames(page, 1);
    } else if (a.kind === 'lift' && holding) {
      await touch(cdp, 'touchMove', a.x, a.y);
      await touch(cdp, 'touchEnd', a.x, a.y);
      holding = false;
      await frames(page, 1);
    } else {
      await sleep(30);
    }
    s = await state(page);
  }
  if (holding) await touch(cdp, 'touchEnd', 0, 0);
  check('PLAY tapped by touch', taps.includes('StartButton'), { taps });
  check('wave 1 cleared by touch drags', s && wave(s) === 2 && carried > 0,
        { carries: carried, wave: s && wave(s), scene: s && s.report.scene });
  check('a carry was screenshot', shotCarry);
  const soundAfter = await audioState();
  check('the sound runs after the first touch', soundAfter === 'running', { before: soundBefore, after: soundAfter });
  await frames(page, 60);
  await page.screenshot({ path: `${out}/wave-cleared.png` });
  const saved = await page.waitForFunction(() => Module.castledropSaveWrites > 0, { timeout: 10000 }).then(() => true, () => false);
  check('the save is written to IndexedDB', saved, { writes: await page.evaluate(() => Module.castledropSaveWrites) });
  // Let the last commit's write finish before the page goes.
  await sleep(1000);

  // A reload, then a browser restart: the saved wave is where the game goes on.
  const reloaded = await open(page, 'reload');
  check('a reload resumes the saved wave', reloaded.s && wave(reloaded.s) === 2, { wave: reloaded.s && wave(reloaded.s) });
  await page.screenshot({ path: `${out}/after-reload.png` });
  await browser.close();
  ({ browser, page } = await launch());
  const restarted = await open(page, 'browser restart');
  check('a browser restart resumes the saved wave', restarted.s && wave(restarted.s) === 2,
        { wave: restarted.s && wave(restarted.s) });
  const errors = consoleLines.filter((l) => /PAGEERROR|Aborted|exception/i.test(l));
  check('no page errors', errors.length === 0, errors.slice(0, 5));
  console.log(`browser test took ${Math.round((Date.now() - t0) / 100) / 10} s`);
} catch (e) {
  check('no exception', false, String((e && e.stack) || e));
} finally {
  if (browser) await browser.close();
  fs.writeFileSync(`${out}/console.log`, consoleLines.join('\n') + '\n');
}
const passed = results.filter((r) => r.ok).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(results.length - passed ? 1 : 0);
