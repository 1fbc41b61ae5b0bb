// The browser release played in headless Chromium by touch only (puppeteer-core), on a phone's
// viewport (390 x 844 CSS pixels, device scale 3, a notch and a home bar as safe-area insets),
// served by a plain static server:
//  - the first visit: the start panel comes up, the page follows the web's conventions (language,
//    title, description, theme colour, zoom left to the player, the canvas taking every touch,
//    the picture sharpened by the device pixel ratio up to its cap, the game's screen the whole
//    canvas and its buttons inside the safe area), the manifest is one Chromium
//    can install, the sound waits suspended for the first touch;
//  - the battle: PLAY is tapped (the first touch asks for fullscreen and portrait, the sound then
//    runs), throwables are carried onto the wave-1 walker until the save holds wave 2, each hit
//    asking for a vibration; a hidden page stops its frames and writes the save, shown again it
//    goes on; a long press and a double tap neither scroll, zoom nor select;
//  - the settings from the pause panel, then every scene the menu offers, each with its first
//    interaction: the battle, the shop and back, the house's tutorial to START, the dining room
//    with a piece placed, the exploration run, the playground, a mission;
//  - a new release on the server is taken on the next start; offline (the server stopped, the
//    network cut) a reload starts the game; a browser restart resumes the saved wave.
// Where to touch comes from the page: castledrop_state (the game's report and the coach's advice,
// app/bot/Coach.h), castledrop_find (an object by name, where its button is pressed) and
// castledrop_point (a point of the game's screen on the page); the game reads only the touches.
//   DIR=<release> OUT=<folder> SERVE='<command with {dir} and {port}>' node webtest.mjs
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import puppeteer from 'puppeteer-core';

const release = process.env.DIR;
const out = process.env.OUT;
const serveCommand = process.env.SERVE;
const profile = `${out}/profile`;
const site = `${out}/site`;  // the served copy, which the test may change to make a new release
const results = [];
const check = (name, ok, detail) => {
  results.push({ name, ok: !!ok });
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${detail !== undefined ? ' ' + JSON.stringify(detail) : ''}`);
  return !!ok;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const consoleLines = [];
const mb = (n) => Math.round(n / 1e4) / 100;

// ---- the server: a plain static one, started and stopped by the test (stopping it cuts the network)
const freePort = () => new Promise((resolve) => {
  const s = net.createServer();
  s.listen(0, '127.0.0.1', () => { const p = s.address().port; s.close(() => resolve(p)); });
});
let server = null;
const port = await freePort();
const url = `http://127.0.0.1:${port}/`;
async function startServer() {
  const command = serveCommand.replaceAll('{dir}', site).replaceAll('{port}', String(port));
  server = spawn('/bin/sh', ['-c', `exec ${command}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  for (let i = 0; i < 100; ++i) {
    const up = await fetch(url).then((r) => r.ok, () => false);
    if (up) return;
    await sleep(100);
  }
  throw new Error(`the server did not come up: ${command}`);
}
async function stopServer() {
  if (!server) return;
  const gone = new Promise((r) => server.once('exit', r));
  server.kill('SIGTERM');
  await gone;
  server = null;
}

// ---- what the release holds, and its size as a server sends it gzipped
fs.rmSync(site, { recursive: true, force: true });
fs.cpSync(release, site, { recursive: true });
const files = JSON.parse(fs.readFileSync(`${site}/index.html`, 'utf8').match(/window\.castledropRelease = (\{.*\});/)[1]).files;
{
  const size = (f) => fs.statSync(`${site}/${f}`).size;
  const gz = (f) => (fs.existsSync(`${site}/${f}.gz`) ? size(`${f}.gz`) : size(f));
  const shipped = ['castledrop.wasm', 'castledrop.data', 'castledrop.js'].map((f) => files[f]);
  const total = shipped.reduce((n, f) => n + size(f), 0);
  const totalGz = shipped.reduce((n, f) => n + gz(f), 0);
  check('the release names its files by their content and ships them under 15 MB gzipped', totalGz < 15e6 &&
        shipped.every((f) => /\.[0-9a-f]{12}\./.test(f) && fs.existsSync(`${site}/${f}.br`)),
        { files: shipped, MB: mb(total), gzipMB: mb(totalGz), wasmGzMB: mb(gz(files['castledrop.wasm'])),
          dataGzMB: mb(gz(files['castledrop.data'])) });
}

// ---- the browser, a phone: its notch and home bar as the page's env(safe-area-inset-*) reports them
const safeInsets = { top: 47, right: 0, bottom: 34, left: 0 };
async function launch() {
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--window-size=390,844',
                '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot run as root (a CI container); everyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile, args,
  });
  const page = await browser.newPage();
  page.on('console', (m) => consoleLines.push(m.text()));
  page.on('pageerror', (e) => consoleLines.push('PAGEERROR ' + e.message));
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  // Sound as a phone's browser holds it back: an audio context starts suspended and resumes only
  // once the page has had a gesture, a real touch lifted (or a click or a key); headless Chromium
  // lets it run from the start, and counts the test's own page.evaluate calls as gestures.
  // And the device's vibrations, as the page asks for them.
  await page.evaluateOnNewDocument(() => {
    let gesture = false;
    for (const type of ['pointerup', 'touchend', 'click', 'keydown'])
      window.addEventListener(type, (e) => { if (e.isTrusted) gesture = true; }, true);
    const Real = window.AudioContext;
    window.audioLog = [];
    window.AudioContext = window.webkitAudioContext = class extends Real {
      constructor(...args) {
        super(...args);
        window.audioLog.push(`made ${gesture ? 'after' : 'before'} a gesture`);
        this.addEventListener('statechange', () => window.audioLog.push(`${this.state} at ${Math.round(performance.now())} ms`));
        if (!gesture) super.suspend();
      }
      resume() {
        window.audioLog.push(`resume asked ${gesture ? 'after' : 'before'} a gesture`);
        return gesture ? super.resume() : new Promise(() => {});
      }
    };
    window.vibrationsAsked = [];
    navigator.vibrate = (pattern) => { window.vibrationsAsked.push(pattern); return true; };
  });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: safeInsets });
  return { browser, page, cdp };
}

const state = (page, advise = true) => page.evaluate((advise) => {
  if (typeof Module === 'undefined' || !Module.castledropSession) return null;
  return JSON.parse(Module.UTF8ToString(Module._castledrop_state(Module.castledropSession, advise ? 1 : 0)));
}, advise);
const find = (page, name) => page.evaluate((name) => {
  if (typeof Module === 'undefined' || !Module.castledropSession) return { found: false };
  return JSON.parse(Module.ccall('castledrop_find', 'string', ['number', 'string'], [Module.castledropSession, name]));
}, name);
const point = (page, x, y) => page.evaluate((x, y) =>
  JSON.parse(Module.UTF8ToString(Module._castledrop_point(Module.castledropSession, x, y))), x, y);

// Polls `probe` until `done(value)` holds; the last value, or null when time ran out.
async function until(probe, done, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const v = await probe().catch(() => null);
    if (v && done(v)) return v;
    await sleep(40);
  }
  return null;
}
const scene = async (page) => { const s = await state(page, false); return s ? s.report.scene : null; };
const inScene = (page, name, seconds = 30) => until(() => state(page, false), (s) => s.report.scene === name, seconds);
// Waits for the game to run `n` more frames.
async function frames(page, n) {
  const s = await state(page, false);
  return until(() => state(page, false), (t) => t.report.frames >= s.report.frames + n, 20);
}
const wave = (s) => (s.report.prefs.wave ? s.report.prefs.wave.float : 0);
const pref = (s, key) => { const v = s.report.prefs[key]; return v ? (v.float ?? v.string ?? v.int) : undefined; };
const atStartPanel = (s) => s.advice.kind === 'tap' && s.advice.what === 'StartButton';

async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent',
                 { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
}
// Taps the button of the object named `name` once a finger can press it; false if it never could.
async function tapButton(page, name, seconds = 20) {
  const o = await until(() => find(page, name), (f) => f.found && f.tap, seconds);
  if (!o) return false;
  await page.touchscreen.tap(o.tap.x, o.tap.y);
  await frames(page, 3);
  return true;
}
// A finger drag through points of the game's screen (0..1 from its bottom-left), a frame or two a step.
async function drag(page, cdp, steps) {
  for (let i = 0; i < steps.length; ++i) {
    const p = await point(page, steps[i][0], steps[i][1]);
    await touch(cdp, i === 0 ? 'touchStart' : 'touchMove', p.x, p.y);
    await frames(page, 2);
  }
  await touch(cdp, 'touchEnd', 0, 0);
  await frames(page, 2);
}

// Follows the coach's advice by touch until `done(state)` holds or `seconds` ran out: taps where
// it says, takes, moves and lifts one finger. What was done, and the last state.
async function followCoach(page, cdp, done, seconds, onFirstMove = async () => {}) {
  let s = await state(page);
  let carried = 0, holding = false, moves = 0;
  const taps = [], kinds = [];
  const end = Date.now() + seconds * 1000;
  while (s && !done(s) && Date.now() < end) {
    const a = s.advice;
    if (kinds[kinds.length - 1] !== a.kind) kinds.push(a.kind);
    // A take or a tap while the test's finger is down: the game saw it lift; it lifts here too.
    if (holding && (a.kind === 'tap' || a.kind === 'take')) {
      await touch(cdp, 'touchEnd', 0, 0);
      holding = false;
    }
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
      if (++moves === 1) {
        ++carried;
        await onFirstMove();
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
  return { s, done: !!s && done(s), taps, carried, kinds };
}

async function open(page, label, seconds = 60) {
  const t0 = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  const s = await until(() => state(page), atStartPanel, seconds);
  const ms = Date.now() - t0;
  check(`${label}: the start panel comes up`, s, { ms, scene: s && s.report.scene });
  return { s, ms };
}

// What a visit moved over the network, by the browser's own counters: the page's resources and
// the service worker's (its install fetches the release for offline starts).
async function transfer(page, browser) {
  const ofPage = await page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return entries.reduce((n, e) => n + (e.transferSize || 0), 0);
  });
  // The worker is asked through a session of its own, let go at once: while DevTools stays
  // attached to a service worker, Chromium starts none of the registration's update checks.
  let ofWorker = 0;
  const target = browser.targets().find((t) => t.type() === 'service_worker');
  const session = target && await target.createCDPSession().catch(() => null);
  if (session) {
    const expression = `(() => { const n = performance.getEntriesByType('resource').reduce((n, e) => n + (e.transferSize || 0), 0);
                                 performance.clearResourceTimings(); return n; })()`;
    const answer = await session.send('Runtime.evaluate', { expression, returnByValue: true }).catch(() => null);
    ofWorker = answer && answer.result ? answer.result.value : 0;
    await session.detach().catch(() => {});
  }
  return { page: ofPage, worker: ofWorker, MB: mb(ofPage + ofWorker) };
}

let browser;
try {
  await startServer();
  const t0 = Date.now();
  let page, cdp;
  ({ browser, page, cdp } = await launch());

  // ---- the first visit
  const first = await open(page, 'first visit');
  check('start-up to the start panel under 5 s', first.s && first.ms < 5000, { ms: first.ms });
  await page.screenshot({ path: `${out}/start-panel.png` });
  const conventions = await page.evaluate(() => {
    const meta = (n) => { const m = document.querySelector(`meta[name="${n}"]`); return m ? m.content : ''; };
    const canvas = document.getElementById('canvas');
    return {
      lang: document.documentElement.lang, title: document.title, description: meta('description'),
      theme: meta('theme-color'), viewport: meta('viewport'), touchAction: getComputedStyle(canvas).touchAction,
      css: [canvas.clientWidth, canvas.clientHeight], pixels: [canvas.width, canvas.height], dpr: devicePixelRatio,
      webgl2: !!canvas.getContext('webgl2'), controlled: !!navigator.serviceWorker.controller,
    };
  });
  check('the page says its language, title, description and theme colour',
        conventions.lang === 'en' && conventions.title === 'castledrop' && conventions.description.length > 40 &&
        /^#[0-9a-f]{6}$/.test(conventions.theme), conventions);
  check('zoom is not forbidden; the canvas takes every touch itself',
        !/user-scalable=no|maximum-scale/.test(conventions.viewport) && conventions.touchAction === 'none',
        { viewport: conventions.viewport, touchAction: conventions.touchAction });
  check('the picture is drawn at 2 device pixels a CSS pixel (3 capped to 2)',
        conventions.pixels[0] === conventions.css[0] * 2 && conventions.pixels[1] === conventions.css[1] * 2,
        { css: conventions.css, pixels: conventions.pixels, dpr: conventions.dpr });
  check('WebGL 2 draws the game', conventions.webgl2);
  // The game's screen is the whole canvas, whatever the viewport's shape (no bands), its safe area
  // the page's insets in the canvas's pixels, and PLAY lies inside it.
  const k = conventions.pixels[0] / conventions.css[0];
  check('the game fills the canvas and keeps to the page\'s safe area', first.s &&
        first.s.screen[0] === conventions.pixels[0] && first.s.screen[1] === conventions.pixels[1] &&
        JSON.stringify(first.s.safeArea) === JSON.stringify([safeInsets.left * k, safeInsets.right * k, safeInsets.bottom * k, safeInsets.top * k]) &&
        first.s.advice.y > safeInsets.top && first.s.advice.y < conventions.css[1] - safeInsets.bottom,
        { screen: first.s && first.s.screen, safeArea: first.s && first.s.safeArea, play: first.s && [first.s.advice.x, first.s.advice.y] });

  // The manifest as Chromium reads it, its icons, and whether the page can be installed.
  const manifest = await cdp.send('Page.getAppManifest');
  const parsed = JSON.parse(manifest.data || '{}');
  const icons = await page.evaluate(async (list) => Promise.all(list.map(async (i) => {
    const blob = await (await fetch(i.src)).blob();
    const bitmap = await createImageBitmap(blob);
    return { sizes: i.sizes, type: blob.type, width: bitmap.width, height: bitmap.height };
  })), parsed.icons || []);
  check('the manifest is valid: name, portrait, standalone, theme colour, icons of 192 and 512 px',
        manifest.errors.length === 0 && parsed.name === 'castledrop' && parsed.display === 'standalone' &&
        parsed.orientation === 'portrait' && parsed.theme_color === conventions.theme &&
        [192, 512].every((n) => icons.some((i) => i.width === n && i.height === n && i.sizes === `${n}x${n}` && i.type === 'image/png')),
        { errors: manifest.errors, name: parsed.name, display: parsed.display, orientation: parsed.orientation, icons });
  const worker = await until(() => page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    return r && r.active ? { state: r.active.state, caches: await caches.keys() } : null;
  }), (w) => w.state === 'activated' && w.caches.length === 1, 30);
  check('the service worker keeps the release', worker, worker);
  const installable = await cdp.send('Page.getInstallabilityErrors').catch((e) => ({ failed: String(e) }));
  check('Chromium finds nothing that keeps the page from being installed',
        installable.installabilityErrors && installable.installabilityErrors.length === 0, installable);
  const firstTransfer = await transfer(page, browser);
  console.log(`transfer, first visit: ${JSON.stringify(firstTransfer)}`);

  // ---- the battle, by touch
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const soundBefore = await audioState();
  let shotCarry = false;
  const played = await followCoach(page, cdp, (t) => wave(t) >= 2, 120, async () => {
    if (!shotCarry) await page.screenshot({ path: `${out}/carry.png` });
    shotCarry = true;
  });
  const s = played.s, taps = played.taps, carried = played.carried;
  check('PLAY tapped by touch, once', taps[0] === 'StartButton' && taps.filter((t) => t === 'StartButton').length === 1, { taps });
  check('wave 1 cleared by touch drags', s && wave(s) === 2 && carried > 0, { carries: carried, wave: s && wave(s) });
  const soundAfter = await audioState();
  check('the sound waits suspended for the first touch and runs after it',
        soundBefore === 'suspended' && soundAfter === 'running',
        { before: soundBefore, after: soundAfter, log: await page.evaluate(() => window.audioLog) });
  const phone = await page.evaluate(() => ({ ...Module.castledropPhone, vibrations: window.vibrationsAsked }));
  check('the first tap asks for fullscreen and the portrait orientation',
        phone.fullscreen !== 'not asked' && phone.orientation !== 'not asked',
        { fullscreen: phone.fullscreen, orientation: phone.orientation });
  check('a hit asks the device for a short vibration', phone.vibrations.length > 0 && phone.vibrations.every((v) => v > 0 && v <= 100),
        { vibrations: phone.vibrations });
  await frames(page, 30);
  await page.screenshot({ path: `${out}/wave-cleared.png` });
  const saved = await page.waitForFunction(() => Module.castledropSaveWrites > 0, { timeout: 10000 }).then(() => true, () => false);
  check('the save is written to IndexedDB', saved, { writes: await page.evaluate(() => Module.castledropSaveWrites) });


  // Hidden (a tab switch, the screen off): the frames stop and the save is written; shown, it goes on.
  const setVisibility = (v) => page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
    Object.defineProperty(document, 'hidden', { value: v === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, v);
  const writesBefore = await page.evaluate(() => Module.castledropSaveWrites);
  await setVisibility('hidden');
  const hiddenAt = (await state(page, false)).report;
  await sleep(700);
  const hiddenLater = (await state(page, false)).report;
  const writesHidden = await page.evaluate(() => Module.castledropSaveWrites);
  const soundHidden = await audioState();
  await setVisibility('visible');
  const goesOn = await frames(page, 10);
  check('a hidden page stops its frames, writes the save and holds the sound; shown again it goes on where it was',
        hiddenLater.frames === hiddenAt.frames && writesHidden > writesBefore && soundHidden === 'suspended' && goesOn &&
        goesOn.report.scene === hiddenAt.scene && wave(goesOn) === 2 && (await audioState()) === 'running',
        { frames: [hiddenAt.frames, hiddenLater.frames, goesOn && goesOn.report.frames], writes: [writesBefore, writesHidden], soundHidden });

  // ---- the settings from the pause panel, then the menu
  const settingsShown = await tapButton(page, 'PauseButton') && await tapButton(page, 'SettingsButton') &&
                        await tapButton(page, 'SoundToggle');
  const soundText = (await find(page, 'HUD/Settings/Panel/SoundToggle/Text')).text;
  let st = await state(page, false);
  const offKept = pref(st, 'soundOff') === 1;
  await tapButton(page, 'SoundToggle');
  await tapButton(page, 'LanguageButton');
  st = await state(page, false);
  const language = pref(st, 'language');
  const pageLang = await page.evaluate(() => document.documentElement.lang);
  await tapButton(page, 'LanguageButton');  // Russian
  await tapButton(page, 'LanguageButton');  // the device's again
  await tapButton(page, 'SettingsClose');
  st = await state(page, false);
  check('the pause panel\'s settings switch the sound off and on and choose the language, kept in the save',
        settingsShown && soundText === 'SOUND: OFF' && offKept && pref(st, 'soundOff') === 0 && language === 'en' && pageLang === 'en' &&
        pref(st, 'language') === '', { soundText, language, pageLang, soundOff: pref(st, 'soundOff') });
  const toMenu = await tapButton(page, 'PauseMenuButton') && await inScene(page, 'menu');
  check('the pause panel\'s MENU opens the menu', toMenu);
  await frames(page, 30);
  await page.screenshot({ path: `${out}/menu.png` });

  // A long press and a double tap on the page: it neither scrolls, zooms nor selects.
  const empty = await point(page, 0.5, 0.62);
  await touch(cdp, 'touchStart', empty.x, empty.y);
  await sleep(900);
  await touch(cdp, 'touchEnd', empty.x, empty.y);
  await page.touchscreen.tap(empty.x, empty.y);
  await sleep(80);
  await page.touchscreen.tap(empty.x, empty.y);
  await sleep(400);
  const still = await page.evaluate(() => ({ scale: visualViewport.scale, x: scrollX, y: scrollY, selected: String(getSelection()) }));
  check('a long press and a double tap neither scroll, zoom nor select', still.scale === 1 && still.x === 0 && still.y === 0 &&
        still.selected === '', still);

  // ---- every scene the menu offers, each with its first interaction
  const modes = {};
  // The battle, its shop (a tool taken) and back.
  modes.battle = await tapButton(page, 'PlayButton') && !!await inScene(page, 'FirstLocation') &&
                 !!await until(() => state(page), atStartPanel, 30);
  modes.shop = await tapButton(page, 'ShopButton') && !!await inScene(page, 'shop') && await tapButton(page, 'ToolsTab') &&
               await tapButton(page, 'BuyBarrier') && pref(await state(page, false), 'barrierBuy') === 1 &&
               await tapButton(page, 'BackButton') && !!await inScene(page, 'FirstLocation');
  await tapButton(page, 'MenuButton');
  await inScene(page, 'menu');
  // The house's tutorial, lesson by lesson, to the house's START: LIGHT can be pressed then.
  let house = await tapButton(page, 'HouseButton') && !!await inScene(page, 'tutorial');
  for (let i = 1; house && i <= 6; ++i) house = await tapButton(page, `Next${i}`);
  house = house && !!await inScene(page, 'SampleScene') && await tapButton(page, 'StartButton') &&
          !!await until(() => find(page, 'LightButton'), (f) => f.tap, 20);
  modes.house = house;
  await frames(page, 60);
  await page.screenshot({ path: `${out}/house.png` });
  await tapButton(page, 'PauseButton');
  await tapButton(page, 'MenuButton');
  await inScene(page, 'menu');
  // The dining room: a sofa placed on the rug.
  modes.dining = await tapButton(page, 'DiningButton') && !!await inScene(page, 'diningRoom') && await tapButton(page, 'Furniture3');
  if (modes.dining) {
    await drag(page, cdp, [[0.55, 0.5], [0.56, 0.49], [0.58, 0.47]]);
    const furniture = pref(await state(page, false), 'furniture');
    modes.dining = typeof furniture === 'string' && furniture.length > 2;
  }
  await tapButton(page, 'MenuButton');
  await inScene(page, 'menu');
  // The exploration run: a tap ahead sends the boy there.
  modes.run = await tapButton(page, 'SchoolButton') && !!await inScene(page, 'first');
  if (modes.run) {
    await frames(page, 30);
    const before = (await find(page, 'Kid')).position;
    const ahead = await point(page, 0.397, 0.581);
    await page.touchscreen.tap(ahead.x, ahead.y);
    const moved = await until(() => find(page, 'Kid'), (k) => Math.hypot(k.position[0] - before[0], k.position[2] - before[2]) > 0.5, 10);
    modes.run = !!moved;
  }
  await tapButton(page, 'MenuButton');
  await inScene(page, 'menu');
  // The playground: a tap on the range fires a burst.
  modes.playground = await tapButton(page, 'ThirdButton') && !!await inScene(page, 'third');
  if (modes.playground) {
    await frames(page, 30);
    const at = await point(page, 0.5, 0.5);
    await page.touchscreen.tap(at.x, at.y);
    modes.playground = !!await until(() => find(page, 'Range/Card/Ammo/Count'), (c) => c.text === '9/10', 10);
  }
  await tapButton(page, 'MenuButton');
  await inScene(page, 'menu');
  // A mission: PLAY, then the gold taken by a finger.
  modes.mission = await tapButton(page, 'MissionButton') && !!await until(() => scene(page), (n) => /^mission/.test(n), 30) &&
                  await tapButton(page, 'StartButton');
  if (modes.mission) {
    const carry = await followCoach(page, cdp, (t) => pref(t, 'pyramidCheck') === 1, 30);
    modes.mission = carry.done;
    if (!carry.done) console.log(`mission: ${JSON.stringify({ taps: carry.taps, kinds: carry.kinds })}`);
  }
  for (const [mode, ok] of Object.entries(modes)) check(`the menu's ${mode}: it opens and takes its first touch`, ok);

  // ---- the second visit, from the service worker
  await open(page, 'second visit');
  const secondTransfer = await transfer(page, browser);
  console.log(`transfer, second visit: ${JSON.stringify(secondTransfer)}`);
  check('a second visit moves next to nothing over the network', secondTransfer.page + secondTransfer.worker < 50e3,
        { first: firstTransfer, second: secondTransfer });

  // ---- a new release on the server: the next start after it has been seen is the new one
  const index = fs.readFileSync(`${site}/index.html`, 'utf8').replace('<head>', '<head>\n<meta name="castledrop-test-release" content="next">');
  fs.writeFileSync(`${site}/index.html`, index);
  fs.writeFileSync(`${site}/sw.js`, fs.readFileSync(`${site}/sw.js`, 'utf8').replace(/const RELEASE = "([0-9a-f]+)"/, 'const RELEASE = "$1next"'));
  for (const f of ['index.html', 'sw.js']) for (const z of ['.gz', '.br']) fs.rmSync(`${site}/${f}${z}`, { force: true });
  const marker = () => page.evaluate(() => !!document.querySelector('meta[name="castledrop-test-release"]'));
  // The service worker versions the browser goes through from here, for the check's detail.
  const versions = [];
  cdp.on('ServiceWorker.workerVersionUpdated', ({ versions: v }) => versions.push(...v.map((w) => `${Math.round(performance.now())} ${w.scriptURL.replace(/.*\//, '')} #${w.versionId} ${w.status} ${w.runningStatus}`)));
  cdp.on('ServiceWorker.workerErrorReported', ({ errorMessage: e }) => versions.push(`error ${e.errorMessage} ${e.sourceURL}:${e.lineNumber}`));
  await cdp.send('ServiceWorker.enable');
  await open(page, 'a start as the new release comes');
  const oldStill = !(await marker());
  // Chromium holds a registration's update checks back for about a minute after its worker was
  // installed or last asked (the server sees no request for sw.js until then), so the background
  // fetch may come that late.
  const changed = Date.now();
  const taken = await until(() => page.evaluate(async () => (await caches.keys()).join(',')), (k) => /next/.test(k) && !k.includes(','), 120);
  const takenAfter = Math.round((Date.now() - changed) / 1000);
  await open(page, 'the next start');
  const worker2 = await page.evaluate(async () => {
    const r = await navigator.serviceWorker.getRegistration();
    const url = (w) => w && `${w.scriptURL} ${w.state}`;
    return { active: url(r && r.active), waiting: url(r && r.waiting), installing: url(r && r.installing), caches: await caches.keys() };
  });
  check('a new release is fetched in the background and taken on the next start', oldStill && taken && await marker(),
        { oldStill, caches: taken, seconds: takenAfter, worker: worker2, versions });

  // ---- offline: the server gone and the network cut
  await page.waitForFunction(() => Module.castledropSaveSettled(), { timeout: 10000 });  // the last commit's write
  await stopServer();
  await page.setOfflineMode(true);
  const offline = await open(page, 'offline reload');
  check('offline, a reload starts the game at the saved wave', offline.s && wave(offline.s) === 2, { wave: offline.s && wave(offline.s) });
  await page.screenshot({ path: `${out}/offline.png` });
  await page.setOfflineMode(false);
  await startServer();

  // A second tab on the same save plays on from it, says that it is not saving, and writes
  // nothing: the first tab's progress is never written over.
  const money = (t) => pref(t, 'money') || 0;
  await page.waitForFunction(() => Module.castledropSaveSettled(), { timeout: 10000 });
  const moneyFirst = money(await state(page, false));
  {
    const tab = await browser.newPage();
    tab.on('console', (m) => consoleLines.push('tab 2: ' + m.text()));
    await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    const other = (await open(tab, 'a second tab')).s;
    await frames(tab, 30);
    const writes = await tab.evaluate(() => Module.castledropSaveWrites);
    check('a second tab plays on from the save without writing it and says so',
          other && wave(other) === 2 && (other.report.notices || []).includes('Progress is not being saved') && writes === 0 &&
            consoleLines.some((l) => l.startsWith('tab 2:') && l.includes('in use by another tab')),
          { wave: other && wave(other), notices: other && other.report.notices, writes });
    await tab.screenshot({ path: `${out}/second-tab.png` });
    await tab.close();
  }

  // ---- a reload and a browser restart resume the saved wave
  await browser.close();
  ({ browser, page, cdp } = await launch());
  const restarted = await open(page, 'browser restart');
  check('a browser restart resumes the saved wave', restarted.s && wave(restarted.s) === 2, { wave: restarted.s && wave(restarted.s) });
  check('the money is never lowered', restarted.s && money(restarted.s) >= moneyFirst,
        { first: moneyFirst, after: restarted.s && money(restarted.s) });
  const errors = consoleLines.filter((l) => /PAGEERROR|Aborted|exception/i.test(l));
  check('no page errors', errors.length === 0, errors.slice(0, 5));
  console.log(`browser test took ${Math.round((Date.now() - t0) / 100) / 10} s`);
} catch (e) {
  check('no exception', false, String((e && e.stack) || e));
} finally {
  if (browser) await browser.close();
  await stopServer();
  fs.writeFileSync(`${out}/console.log`, consoleLines.join('\n') + '\n');
}
const passed = results.filter((r) => r.ok).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(results.length - passed ? 1 : 0);
