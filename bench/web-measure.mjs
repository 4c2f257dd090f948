// Measures the browser build in the system chromium, headless, against the
// native build on the same machine in the same run: what a player downloads
// (as served and compressed), the time from opening the page to the first
// screen, the busiest home-stage frame in both, and memory. Run through
// bench/web-measure.sh, which builds what it needs first.
//
//   node bench/web-measure.mjs [--frames N] [--visits N] [--rounds N]
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import zlib from 'node:zlib';

const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
// The browser tests' driver (tests/web), installed by scripts/install-deps.sh.
const { chromium } = createRequire(path.join(root, 'tests/web/package.json'))('playwright-core');

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? Number(args[i + 1]) : fallback;
};
const frames = option('--frames', 600);
const visits = option('--visits', 3);
// Native and browser runs take turns, so a machine whose load changes meets
// both alike; the ratio reported is the median of the rounds'.
const rounds = option('--rounds', 3);
// Generous: a loaded machine may take long, and the figures say how long.
const kLimitMs = 180_000;

const served = path.join(root, 'build/web');
const benchDir = path.join(root, 'build/web-cmake');
const native = path.join(root, 'build/release/bench/home_stage_frames');
for (const need of [path.join(served, 'index.html'), path.join(benchDir, 'home_stage_frames.html'), native])
  if (!fs.existsSync(need)) {
    console.error(`web-measure: ${need} is missing (bench/web-measure.sh builds it)`);
    process.exit(1);
  }

const mb = (bytes) => (bytes / (1 << 20)).toFixed(1) + ' MB';
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor((values.length - 1) / 2)];

// --- download size --------------------------------------------------------
function downloadSize() {
  let raw = 0, gzip = 0, brotli = 0;
  const rows = [];
  for (const name of fs.readdirSync(served).sort()) {
    const bytes = fs.readFileSync(path.join(served, name));
    const g = zlib.gzipSync(bytes, { level: 9 }).length;
    const b = zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }).length;
    raw += bytes.length;
    gzip += g;
    brotli += b;
    rows.push(`  ${name.padEnd(22)} ${mb(bytes.length).padStart(9)} ${mb(g).padStart(9)} ${mb(b).padStart(9)}`);
  }
  console.log('download (build/web):      as served  gzip -9  brotli 11');
  for (const row of rows) console.log(row);
  console.log(`  ${'all'.padEnd(22)} ${mb(raw).padStart(9)} ${mb(gzip).padStart(9)} ${mb(brotli).padStart(9)}`);
}

// --- a local server for build/ (the game page and the frame page) ----------
async function serve() {
  const port = 18000 + (process.pid % 1000);
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
                                   '--directory', path.join(root, 'build')],
                       { stdio: 'ignore' });
  const base = `http://127.0.0.1:${port}`;
  const until = Date.now() + kLimitMs;
  for (;;) {
    try {
      if ((await fetch(base + '/web/index.html')).ok) return { server, base };
    } catch {
      // not listening yet
    }
    if (Date.now() > until) throw new Error('the local server did not start');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
// chromium's sandbox cannot start for root (a container's CI).
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

// The page's own figures of memory: the WebAssembly memory and the JavaScript
// heap.
async function pageMemory(page) {
  const session = await page.context().newCDPSession(page);
  await session.send('Performance.enable');
  const { metrics } = await session.send('Performance.getMetrics');
  const js = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
  const wasm = await page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0));
  return { js, wasm };
}

// --- first screen -----------------------------------------------------------
// From the start of navigation to the first animation frame in which the game
// has a screen running, on a fresh profile (nothing cached), then a reload of
// the same profile (the service worker's copy).
async function firstScreen(browser, base) {
  const firstScreenAt = () => {
    if (window.Module && Module.calledRun && Module.gvScreen && Module.gvScreen())
      return performance.now();
    return false;
  };
  const cold = [], warm = [];
  let memory;
  for (let i = 0; i < visits; ++i) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(base + '/web/index.html?lang=en');
    cold.push(await (await page.waitForFunction(firstScreenAt, null, { polling: 'raf', timeout: kLimitMs })).jsonValue());
    // The service worker has kept the game's files before the second visit.
    await page.evaluate(() => navigator.serviceWorker && navigator.serviceWorker.ready.then(() => true));
    await page.reload();
    warm.push(await (await page.waitForFunction(firstScreenAt, null, { polling: 'raf', timeout: kLimitMs })).jsonValue());
    memory = await pageMemory(page);
    await context.close();
  }
  const list = (values) => values.map((v) => (v / 1000).toFixed(2)).join(', ');
  console.log(`first screen, fresh profile: median ${(median(cold) / 1000).toFixed(2)} s (${list(cold)})`);
  console.log(`first screen, second visit:  median ${(median(warm) / 1000).toFixed(2)} s (${list(warm)})`);
  console.log(`game page memory at the first screen: WebAssembly ${mb(memory.wasm)}, JavaScript heap ${mb(memory.js)}`);
}

// --- the busiest home-stage frame -----------------------------------------
function parseFrames(text) {
  const frame = /home stage frame \(([^)]*)\): mean (\d+) us, median (\d+) us, p95 (\d+) us, worst (\d+) us, ([\d.]+) frames a second/.exec(text);
  const heap = /heap in use: ([\d.]+) MB/.exec(text);
  if (!frame || !heap) throw new Error('no figures in: ' + text.slice(-400));
  return { what: frame[1], mean: +frame[2], median: +frame[3], p95: +frame[4], worst: +frame[5], rate: +frame[6],
           heap: +heap[1] };
}

function nativeFrames(extra) {
  let command = native, commandArgs = ['--frames', String(frames), ...extra];
  if (extra.includes('--window') && !process.env.DISPLAY) {
    command = 'xvfb-run';
    commandArgs = ['-a', '-s', '-screen 0 1280x1024x24', native, ...commandArgs];
  }
  const run = spawnSync(command, commandArgs, { encoding: 'utf8', timeout: kLimitMs });
  if (run.status !== 0) throw new Error(`${native} ${extra.join(' ')} failed: ${run.stderr}`);
  return parseFrames(run.stdout);
}

async function browserFrames(browser, base, extra) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  const done = page.waitForEvent('console', { predicate: (m) => m.text().startsWith('heap in use'), timeout: kLimitMs });
  const query = ['--frames', String(frames), ...extra].map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(`${base}/web-cmake/home_stage_frames.html?${query}`);
  await done;
  const figures = parseFrames(lines.join('\n'));
  figures.memory = await pageMemory(page);
  await context.close();
  return figures;
}

function row(name, f) {
  return `    ${name.padEnd(8)} mean ${(f.mean / 1000).toFixed(2)} ms, median ${(f.median / 1000).toFixed(2)} ms, ` +
         `p95 ${(f.p95 / 1000).toFixed(2)} ms, worst ${(f.worst / 1000).toFixed(2)} ms, ` +
         `${f.rate.toFixed(1)} frames a second, heap ${f.heap.toFixed(1)} MB`;
}

// Offscreen both draw with SDL's software renderer, so the frame's time is
// the whole comparison. In a window the native frame waits for the display
// and the browser's drawing finishes on the GPU after the frame's code, so
// the comparison is the rate of frames each keeps up.
async function frameRounds(browser, base, label, extra) {
  console.log(`busiest home-stage frame, ${label}:`);
  const ratios = [];
  for (let round = 1; round <= rounds; ++round) {
    const theirs = nativeFrames(extra);
    const ours = await browserFrames(browser, base, extra);
    const ratio = extra.includes('--window') ? theirs.rate / ours.rate : ours.mean / theirs.mean;
    ratios.push(ratio);
    console.log(`  round ${round} (${ours.what}): browser / native ${ratio.toFixed(2)}×`);
    console.log(row('native', theirs));
    console.log(row('browser', ours) +
                `, WebAssembly memory ${mb(ours.memory.wasm)}, JavaScript heap ${mb(ours.memory.js)}`);
  }
  const what = extra.includes('--window') ? 'frame rate' : 'mean frame';
  console.log(`  browser / native (${what}, median of ${rounds} rounds): ${median(ratios).toFixed(2)}×`);
}

downloadSize();
const { server, base } = await serve();
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: flags });
try {
  await firstScreen(browser, base);
  await frameRounds(browser, base, 'offscreen (software drawing on both)', []);
  await frameRounds(browser, base, 'in a window (WebGL in the browser, the native window under X)', ['--window']);
} finally {
  await browser.close();
  server.kill();
}
