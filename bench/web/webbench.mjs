// The browser build's benchmark (scripts/web-bench runs it): headless Chromium with SwiftShader
// opens each build's page with a save put into IndexedDB first, at each CPU throttling rate
// (Emulation.setCPUThrottlingRate, as Lighthouse slows a phone's CPU), and measures
//   start-up: the page's first paint, the start panel (the coach advises PLAY), the longest block
//             on the page's main thread and how many took over 50 ms until then, the worst frame;
//   scenes:   frames a second and the frame's work (mean, 95th percentile, worst) once the
//             scene has had its first second, the scene's first frame, the JS heap and wasm memory.
// Runs alternate between the builds, so a busy machine slows them alike. With TRACE=scene@rate
// it records Chromium's trace of that scene's steady frames instead and prints where the main
// thread's time went (its trace events, and the functions that took it, from the trace's CPU profile).
//   CONFIG=<json> node webbench.mjs     (scripts/web-bench writes the config)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const config = process.env.CONFIG ? JSON.parse(fs.readFileSync(process.env.CONFIG, 'utf8')) : {};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The scenes: what the save holds, what the page is asked (pre.js: the page's query), and the
// scene whose frames are measured.
const scenes = {
  first: { title: 'first location, wave 1', prefs: { wave: ['float', 1] }, query: 'autoplay', scene: 'FirstLocation' },
  gravenight: { title: 'grave night, wave 24, bot', prefs: { wave: ['float', 24] }, query: 'autoplay', scene: 'GraveNight' },
  house: { title: 'skeleton house, bot', prefs: { wave: ['float', 1] }, query: 'autoplay&scene=SampleScene', scene: 'SampleScene' },
  mission: { title: 'rescue mission, bot', prefs: { wave: ['float', 1] }, query: 'autoplay&scene=mission', scene: 'mission' },
};

// A save as the game writes it (engine/prefs: one table), made by Python's sqlite3.
function saveFile(prefs) {
  const file = path.join(config.work, `save-${Math.random().toString(36).slice(2)}.sqlite3`);
  execFileSync('python3', ['-c', `
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN ('float','int','string')), value NOT NULL)")
for key, (kind, value) in json.loads(sys.argv[2]).items():
    db.execute("INSERT INTO prefs VALUES (?, ?, ?)", (key, kind, value))
db.commit()
db.close()
`, file, JSON.stringify(prefs)]);
  const bytes = fs.readFileSync(file);
  fs.rmSync(file);
  return bytes.toString('base64');
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(config.work, 'profile-'));
  const args = ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--window-size=540,960',
                '--autoplay-policy=no-user-gesture-required', '--enable-precise-memory-info'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile, args,
    protocolTimeout: 600000,
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (/Aborted|exception|error/i.test(m.text())) errors.push(m.text()); });
  await page.setViewport({ width: 540, height: 960, hasTouch: true, isMobile: true });
  const cdp = await page.target().createCDPSession();
  return { browser, page, cdp, errors, profile };
}

// The save goes where IDBFS keeps the page's /save folder: the database "/save", its FILE_DATA
// store, the file's path as the key.
async function putSave(page, base64) {
  await page.evaluate((base64) => new Promise((resolve, reject) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const open = indexedDB.open('/save', 21);
    open.onupgradeneeded = () => {
      const store = open.result.createObjectStore('FILE_DATA');
      store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction(['FILE_DATA'], 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100666, contents: bytes }, '/save/prefs.sqlite3');
      tx.oncomplete = () => { open.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
  }), base64);
}

// Long blocks of the page's main thread (the browser's longtask entries) and its paints, watched
// from the document's start.
const watchPage = () => {
  window.castledropBench = { blocks: [], paints: {} };
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.castledropBench.blocks.push([e.startTime, e.duration]);
  }).observe({ type: 'longtask', buffered: true });
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.castledropBench.paints[e.name] = e.startTime;
  }).observe({ type: 'paint', buffered: true });
};

async function open(build, setup, rate, query, trace) {
  const run = await launch();
  // A page of the origin that is not the game, to put the save in its IndexedDB.
  const origin = new URL(build.url).origin;
  await run.page.goto(origin + '/manifest.webmanifest', { waitUntil: 'load' });
  await putSave(run.page, saveFile(setup.prefs));
  await run.page.evaluateOnNewDocument(watchPage);
  await run.cdp.send('Emulation.setCPUThrottlingRate', { rate });
  run.started = Date.now();
  if (trace) await run.page.tracing.start({ path: trace, categories: traceCategories });
  await run.page.goto(build.url + (query ? '?' + query : ''), { waitUntil: 'domcontentloaded', timeout: 120000 });
  return run;
}

async function close(run) {
  await run.browser.close().catch(() => {});
  fs.rmSync(run.profile, { recursive: true, force: true });
}

const session = (page) => page.evaluate(() => typeof Module !== 'undefined' && !!Module.castledropSession);
// The frames the game made since the last call (app/FrameWork.h), appended to `into`.
async function takeFrames(page, into) {
  const j = await page.evaluate(() => Module.UTF8ToString(Module._castledrop_frames(Module.castledropSession)));
  const { scenes, frames } = JSON.parse(j);
  // Each frame's length: the game's real time since the frame before it.
  for (const [scene, sceneSeconds, realTime, ms, loading] of frames) {
    const before = into.length ? into[into.length - 1].realTime : realTime;
    into.push({ scene: scenes[scene], sceneSeconds, realTime, dt: realTime - before, ms, loading: !!loading });
  }
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
function figures(frames) {
  if (!frames.length) return null;
  const ms = frames.map((f) => f.ms).sort((a, b) => a - b);
  const span = frames.reduce((a, f) => a + f.dt, 0);
  return {
    fps: span > 0 ? frames.length / span : 0,
    mean: ms.reduce((a, b) => a + b, 0) / ms.length,
    p95: percentile(ms, 0.95),
    worst: ms[ms.length - 1],
    frames: frames.length,
  };
}

async function memory(run) {
  const heap = await run.cdp.send('Runtime.getHeapUsage');
  const wasm = await run.page.evaluate(() => (Module.HEAP8 ? Module.HEAP8.buffer.byteLength : 0));
  return { jsHeapMB: heap.usedSize / 1048576, wasmMB: wasm / 1048576 };
}

// From the page's start to the start panel: the coach advises tapping PLAY. The page polls the
// game itself (every 50 ms), so the time is the page's own clock from its navigation.
async function startUp(build, rate, trace) {
  const setup = { prefs: { wave: ['float', 1] } };
  const run = await open(build, setup, rate, '', trace);
  try {
    const panel = await run.page.waitForFunction(() => {
      if (typeof Module === 'undefined' || !Module.castledropSession) return false;
      const s = JSON.parse(Module.UTF8ToString(Module._castledrop_state(Module.castledropSession, 1)));
      return s.advice.kind === 'tap' && s.advice.what === 'StartButton' ? performance.now() : false;
    }, { polling: 50, timeout: 120000 }).then((h) => h.jsonValue());
    if (trace) await run.page.tracing.stop();
    const frames = [];
    await takeFrames(run.page, frames);
    const page = await run.page.evaluate(() => {
      const wasm = performance.getEntriesByType('resource').find((e) => /\.wasm$/.test(e.name));
      const data = performance.getEntriesByType('resource').find((e) => /\.data$/.test(e.name));
      return { ...window.castledropBench, wasmEnd: wasm && wasm.responseEnd, dataEnd: data && data.responseEnd };
    });
    const blocks = page.blocks.filter(([start]) => start < panel);
    return {
      panelS: panel / 1000,
      paintS: (page.paints['first-contentful-paint'] || page.paints['first-paint'] || NaN) / 1000,
      longestBlock: Math.max(0, ...blocks.map(([, d]) => d)),
      blocksOver50: blocks.length,
      worstFrame: Math.max(0, ...frames.map((f) => f.ms)),
      wasmS: page.wasmEnd / 1000,
      dataS: page.dataEnd / 1000,
      errors: run.errors.slice(0, 3),
    };
  } finally {
    await close(run);
  }
}

// A scene's frames: from its first frame until it has shown `seconds` after its first second
// (outside loads; a scene that starts again, a mission lost and played anew, counts each time).
const steady = (f, scene) => f.scene === scene && f.sceneSeconds >= 1 && !f.loading;
async function playScene(build, name, rate, seconds, trace) {
  const setup = scenes[name];
  const run = await open(build, setup, rate, setup.query);
  const frames = [];
  try {
    const end = Date.now() + (60 + seconds * 3) * 1000;
    while (!(await session(run.page).catch(() => false))) {
      if (Date.now() > end) throw new Error(`${name}: the game did not start`);
      await sleep(200);
    }
    let tracing = false;
    for (;;) {
      await sleep(500);
      await takeFrames(run.page, frames);
      const shown = frames.filter((f) => steady(f, setup.scene));
      const time = shown.reduce((a, f) => a + f.dt, 0);
      if (trace && !tracing && shown.length) {
        await run.page.tracing.start({ path: trace, categories: traceCategories });
        tracing = true;
      }
      if (time >= seconds) break;
      if (Date.now() > end) throw new Error(`${name}: ${setup.scene} did not run ${seconds} s (${fmt(time)} s in ${shown.length} frames)`);
    }
    if (tracing) await run.page.tracing.stop();
    const mine = frames.filter((f) => f.scene === setup.scene);
    return {
      ...figures(frames.filter((f) => steady(f, setup.scene))),
      first: mine.length ? mine[0].ms : NaN,
      firstSecondWorst: Math.max(0, ...mine.filter((f) => f.sceneSeconds < 1).map((f) => f.ms)),
      ...(await memory(run)),
      errors: run.errors.slice(0, 3),
    };
  } finally {
    await close(run);
  }
}

const traceCategories = ['toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8.execute',
                         'disabled-by-default-v8.cpu_profiler', 'v8', 'blink', 'blink.user_timing', 'gpu'];

// Where the renderer's main thread spent the traced time: its trace events by total time, and
// the functions by self time from the CPU profile the trace carries, each with the caller that
// gave it most of that time. "(program)" is time outside the page's code, the throttling's too.
function traceTop(file, n) {
  const events = JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents;
  const mains = new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  const byName = new Map();
  for (const e of events)
    if (e.ph === 'X' && mains.has(`${e.pid}:${e.tid}`)) byName.set(e.name, (byName.get(e.name) || 0) + (e.dur || 0) / 1000);
  const busiest = [...byName.entries()].sort((a, b) => b[1] - a[1]).slice(0, n);
  const nodes = new Map();
  const self = new Map();
  const callers = new Map();
  let total = 0;
  const chunks = events.filter((e) => e.name === 'ProfileChunk' && e.args.data);
  // Node ids count from 1 in each profile (a page, a worker): keyed by the profile too.
  for (const e of chunks)
    for (const node of (e.args.data.cpuProfile || {}).nodes || [])
      nodes.set(`${e.pid}:${e.id}:${node.id}`, { ...node, parent: node.parent && `${e.pid}:${e.id}:${node.parent}` });
  const nameOf = (node) => {
    const f = node && node.callFrame;
    if (!f) return '?';
    return `${f.functionName || '(anonymous)'}${f.url && !f.url.endsWith('.wasm') ? ' ' + path.basename(f.url) : ''}`;
  };
  for (const e of chunks) {
    const { cpuProfile, timeDeltas } = e.args.data;
    if (!cpuProfile) continue;
    (cpuProfile.samples || []).forEach((id, i) => {
      const dt = (timeDeltas[i] || 0) / 1000;
      const node = nodes.get(`${e.pid}:${e.id}:${id}`);
      const name = nameOf(node);
      self.set(name, (self.get(name) || 0) + dt);
      total += dt;
      // The first caller up the stack that is another function.
      let up = node && nodes.get(node.parent);
      while (up && nameOf(up) === name) up = nodes.get(up.parent);
      const by = callers.get(name) || new Map();
      by.set(nameOf(up), (by.get(nameOf(up)) || 0) + dt);
      callers.set(name, by);
    });
  }
  const functions = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, n).map(([name, ms]) => {
    const by = [...(callers.get(name) || new Map()).entries()].sort((a, b) => b[1] - a[1])[0];
    return [name, ms, by ? by[0] : ''];
  });
  return { busiest, functions, total };
}

const short = (name, width = 70) => (name.length > width ? name.slice(0, width - 1) + '…' : name);
const fmt = (v, digits = 1) => (v === undefined || v === null || Number.isNaN(v) ? '-' : v.toFixed(digits));
function table(title, header, rows, left = 3) {
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => String(r[i]).length)));
  const line = (cells) => cells.map((c, i) => (i < left ? String(c).padEnd(widths[i]) : String(c).padStart(widths[i]))).join('  ');
  console.log(`\n${title}`);
  console.log(line(header));
  console.log(widths.map((w) => '-'.repeat(w)).join('  '));
  for (const r of rows) console.log(line(r));
}

const builds = config.builds || [];
const labels = builds.map((b) => b.label);

// The start-up's long blocks (over 50 ms) of the main thread, each with the functions that ran in
// it longest, callers included, leaving out the page's glue between the browser and the game.
const glue = /^(\((root|program|idle|anonymous)\)|js-to-wasm.*|wasm-to-js.*|Browser_mainLoop_runner|browserIterationFunc|callUserCallback|runIter|doRun|callMain|Module\._main|invoke_.*|dynCall.*|app::\(anonymous namespace\)::pass\(void\*\)|main|__main_argc_argv|__original_main)$/;
function longBlocks(file) {
  const events = JSON.parse(fs.readFileSync(file, 'utf8')).traceEvents;
  const mains = new Set(events.filter((e) => e.name === 'thread_name' && e.args.name === 'CrRendererMain').map((e) => `${e.pid}:${e.tid}`));
  const runs = events.filter((e) => e.ph === 'X' && e.name === 'RunTask' && mains.has(`${e.pid}:${e.tid}`) && e.dur > 50000);
  // Node ids count from 1 in each profile (a page, a worker): keyed by the profile too.
  const nodes = new Map();
  const samples = [];  // [time, node key]
  const starts = new Map(events.filter((e) => e.name === 'Profile').map((e) => [`${e.pid}:${e.id}`, e.args.data.startTime]));
  const clock = new Map();
  for (const e of events) {
    if (e.name !== 'ProfileChunk' || !e.args.data.cpuProfile) continue;
    const profile = `${e.pid}:${e.id}`;
    for (const node of e.args.data.cpuProfile.nodes || []) nodes.set(`${profile}:${node.id}`, { ...node, parent: node.parent && `${profile}:${node.parent}` });
    let t = clock.has(profile) ? clock.get(profile) : starts.get(profile) || 0;
    (e.args.data.cpuProfile.samples || []).forEach((id, i) => {
      t += e.args.data.timeDeltas[i] || 0;
      samples.push([t, `${profile}:${id}`]);
    });
    clock.set(profile, t);
  }
  const first = runs.length ? runs[0].ts : 0;
  return runs.map((run) => {
    const inclusive = new Map();
    const inRun = samples.filter(([t]) => t >= run.ts && t <= run.ts + run.dur);
    for (const [, id] of inRun) {
      const seen = new Set();
      for (let n = nodes.get(id); n; n = nodes.get(n.parent)) {
        const name = n.callFrame.functionName || '(anonymous)';
        if (seen.has(name) || glue.test(name)) continue;
        seen.add(name);
        inclusive.set(name, (inclusive.get(name) || 0) + 1);
      }
    }
    const top = [...inclusive.entries()].sort((a, b) => b[1] - a[1]).slice(0, 8)
      .map(([name, count]) => `${short(name, 60)} ${Math.round((100 * count) / Math.max(inRun.length, 1))}%`);
    return { at: (run.ts - first) / 1000, ms: run.dur / 1000, top };
  });
}

// ANALYZE=<trace file>: the long blocks of a start-up trace recorded before.
if (process.env.ANALYZE) {
  for (const t of longBlocks(process.env.ANALYZE)) console.log(`  +${fmt(t.at / 1000, 2)} s  ${fmt(t.ms, 0)} ms: ${t.top.join(' · ')}`);
  process.exit(0);
}

if (config.trace && config.trace.startsWith('start@')) {
  const rate = Number(config.trace.split('@')[1]);
  const file = path.join(config.out, `trace-start-${rate}.json`);
  const r = await startUp(builds[0], rate, file);
  console.log(`start-up at CPU ÷${rate} (${labels[0]}): the start panel at ${fmt(r.panelS, 2)} s, ${r.blocksOver50} blocks over 50 ms, the longest ${fmt(r.longestBlock, 0)} ms; trace in ${file}`);
  for (const t of longBlocks(file)) console.log(`  +${fmt(t.at / 1000, 2)} s  ${fmt(t.ms, 0)} ms: ${t.top.join(' · ')}`);
  process.exit(0);
}

if (config.trace) {
  const [name, rate] = config.trace.split('@');
  const file = path.join(config.out, `trace-${name}-${rate}.json`);
  const r = await playScene(builds[0], name, Number(rate), config.seconds, file);
  console.log(`${scenes[name].title} at CPU ÷${rate} (${labels[0]}): ${fmt(r.fps)} fps, p95 ${fmt(r.p95)} ms, worst ${fmt(r.worst)} ms; trace in ${file}`);
  const top = traceTop(file, 12);
  table('the main thread\'s trace events, by total time (nested events count in their parents too)',
        ['event', 'ms'], top.busiest.map(([n, ms]) => [short(n), fmt(ms)]), 1);
  table(`functions by self time (CPU profile, ${fmt(top.total)} ms sampled)`, ['function', 'called most by', 'ms', 'share'],
        top.functions.map(([n, ms, by]) => [short(n), short(by, 50), fmt(ms), `${fmt((100 * ms) / top.total)} %`]), 2);
  process.exit(0);
}

// "--scenes none": start-up only.
config.scenes = (config.scenes || []).filter((name) => name !== 'none' && name !== '');
for (const name of config.scenes) if (!scenes[name]) throw new Error(`no scene "${name}" (${Object.keys(scenes).join(', ')})`);
const results = {};  // results[label][key]
for (const l of labels) results[l] = {};
const errors = [];
for (const rate of config.rates) {
  for (let round = 0; round < config.rounds; ++round) {
    for (const b of builds) {
      const r = await startUp(b, rate);
      (results[b.label][`start@${rate}`] ||= []).push(r);
      errors.push(...r.errors.map((e) => `${b.label} start-up: ${e}`));
    }
    for (const name of config.scenes)
      for (const b of builds) {
        process.stderr.write(`  ${b.label}: ${name} at CPU ÷${rate}\n`);
        const r = await playScene(b, name, rate, config.seconds);
        (results[b.label][`${name}@${rate}`] ||= []).push(r);
        errors.push(...r.errors.map((e) => `${b.label} ${name}: ${e}`));
      }
  }
}
// With several rounds a figure is their median.
const median = (runs, key) => {
  const v = runs.map((r) => r[key]).filter((x) => typeof x === 'number' && !Number.isNaN(x)).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : NaN;
};
const cells = (runs, fields) => fields.map(([field, digits]) => fmt(median(runs, field), digits));
// One row a build, the builds of a scene and rate next to each other.
const rows = (key, first, fields) => labels.map((l, i) => [i ? '' : first[0], i ? '' : first[1], l, ...cells(results[l][key], fields)]);

table('start-up (s from the page\'s navigation; the longest block of the main thread and the blocks over 50 ms until the start panel)',
      ['', 'CPU', 'build', 'paint s', 'wasm s', 'panel s', 'longest ms', '>50 ms', 'worst frame ms'],
      config.rates.flatMap((rate) => rows(`start@${rate}`, ['', `÷${rate}`],
        [['paintS', 2], ['wasmS', 2], ['panelS', 2], ['longestBlock', 0], ['blocksOver50', 0], ['worstFrame', 1]])));
table(`scenes (${config.seconds} s after each scene's first second; the frame's work in ms)`,
      ['scene', 'CPU', 'build', 'fps', 'mean', 'p95', 'worst', '1st frame', '1st s worst', 'JS MB', 'wasm MB'],
      config.rates.flatMap((rate) => config.scenes.flatMap((name) => rows(`${name}@${rate}`, [scenes[name].title, `÷${rate}`],
        [['fps', 1], ['mean', 2], ['p95', 1], ['worst', 1], ['first', 1], ['firstSecondWorst', 1], ['jsHeapMB', 1], ['wasmMB', 0]]))));
console.log(`\nmachine: ${os.cpus().length} CPUs, load ${os.loadavg().map((x) => x.toFixed(1)).join(' ')}; ${config.rounds} round(s), medians`);
if (errors.length) console.log('page errors:\n  ' + [...new Set(errors)].slice(0, 10).join('\n  '));
fs.writeFileSync(path.join(config.out, 'web-bench.json'), JSON.stringify(results, null, 1));
