// The browser build in a real browser: Debian's chromium, headless, driven
// over the DevTools protocol by playwright-core (no browser of its own is
// downloaded), on a server on 127.0.0.1. Every check waits for a condition
// (the page's title, the shown screen) with a generous limit, never for a
// fixed time.
//
//   node tests/web/browser_test.mjs [--web build/web] [--game build/release/glintvale]
//                                   [--resources build/release/Resources] [--only NAME]
//
// Prints one "ok"/"FAIL" line per check and a summary; exits 1 on any
// failure, 77 (skipped) when there is no browser build.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at > 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
};
const webDir = path.resolve(option('--web', path.join(repo, 'build/web')));
const game = path.resolve(option('--game', path.join(repo, 'build/release/glintvale')));
const resources = path.resolve(option('--resources', path.join(repo, 'build/release/Resources')));
const only = option('--only', null);

// The play scripts run both natively and in the browser: a first run in each
// language, a live with hearts and a level-up, a goods round, a story
// chapter, a purchase.
const compared = ['first_launch_english', 'first_launch_japanese', 'home_live', 'goods_buy_shelf',
                  'story_read_english', 'stage_list_buy'];
// Seconds a whole script or page may take on a loaded machine.
const kLimit = 600;
// The final frames may differ by rounding: a pixel counts as different when a
// channel is off by more than kChannel, and at most kShare of them may be.
const kChannel = 24, kShare = 0.01;

// Without a browser build there is nothing to test here (ctest shows the
// test as skipped; the test command always makes the build first).
if (!fs.existsSync(path.join(webDir, 'index.html')) || !fs.existsSync(path.join(webDir, 'glintvale.wasm'))) {
  console.log(`skipped: no browser build in ${webDir} (scripts/web.sh --no-serve makes it)`);
  process.exit(77);
}

// The driver comes after that check, so a tree without a browser build skips
// before it needs one; with a build, a missing driver is a failure.
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  console.log('FAIL - the browser driver playwright-core is not installed: scripts/install-deps.sh ' +
              'installs it (npm ci --prefix tests/web)');
  process.exit(1);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'glintvale-browser-'));
const served = path.join(work, 'served');  // the scripts, under tests/ on the server
fs.mkdirSync(path.join(served, 'tests'), { recursive: true });

let failures = 0;
function report(name, problem, detail = '') {
  if (problem) failures++;
  console.log(problem ? `FAIL - ${name}: ${problem}` : `ok - ${name}${detail ? ` (${detail})` : ''}`);
}

// --- the server: build/web at the top, the scripts under tests/ ----------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
function serve() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    const relative = path.normalize(decodeURIComponent(url.pathname)).replace(/^\/+/, '') || 'index.html';
    const file = relative.startsWith('tests/') ? path.join(served, relative) : path.join(webDir, relative);
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- the desktop's run of a script ---------------------------------------
function runDesktop(script, folder) {
  fs.mkdirSync(folder, { recursive: true });
  return new Promise((resolve) => {
    const child = spawn(game, ['--headless', '--script', script, '--data-dir', path.join(folder, 'data/'),
                               '--fresh-data', '--resources', resources],
                        { cwd: folder, env: { ...process.env, TZ: 'UTC' } });
    let errors = '';
    child.stderr.on('data', (chunk) => { errors += chunk; });
    child.on('close', (code) => {
      const lines = errors.trim().split('\n');
      resolve(code === 0 ? 'PASS' : 'FAIL ' + lines[lines.length - 1]);
    });
  });
}

// Writes tests/NAME.play on the server: the script, then its final frame.
function serveScript(name, text) {
  const file = path.join(served, 'tests', name + '.play');
  fs.writeFileSync(file, text.replace(/\n*$/, '\n') + 'shot final.png\n');
  return file;
}

// --- the browser ----------------------------------------------------------
const flags = ['--no-first-run', '--disable-background-networking', '--disable-component-update',
               '--disable-sync', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
// chromium's sandbox cannot start for root (a container's CI).
if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');

async function openPage(browser, address, pageOptions = {}) {
  const context = await browser.newContext(pageOptions);
  const page = await context.newPage();
  page.lines = [];
  page.on('console', (message) => page.lines.push(message.text()));
  page.on('pageerror', (error) => page.lines.push('page error: ' + error.message));
  if (address) await page.goto(address);
  return page;
}

async function titleWhenDone(page) {
  await page.waitForFunction(() => /^(PASS|FAIL)/.test(document.title), null,
                             { timeout: kLimit * 1000, polling: 250 });
  return page.title();
}

async function shownScreen(page, wanted) {
  await page.waitForFunction((w) => window.Module && Module.calledRun && Module.gvScreen().startsWith(w),
                             wanted, { timeout: kLimit * 1000, polling: 100 });
}

// Waits for n of the page's animation frames: the game moves on by at least
// n/60 s of its time, however slow the machine.
function frames(page, n) {
  const counted = page.evaluate((left) => new Promise((done) => {
    const next = () => (--left > 0 ? requestAnimationFrame(next) : done());
    requestAnimationFrame(next);
  }), n);
  const limit = new Promise((_, fail) => {
    const timer = setTimeout(() => fail(new Error(`${n} animation frames did not come`)), kLimit * 1000);
    counted.finally(() => clearTimeout(timer)).catch(() => {});
  });
  return Promise.race([counted, limit]);
}

// Taps at point (a click, unless tap says otherwise) until the shown screen
// starts with wanted (a tap during a transition or a box's entrance is not
// taken), at most 20 times.
async function tapUntil(page, point, wanted, tap = (p) => page.mouse.click(p.x, p.y)) {
  for (let tries = 0; tries < 20; tries++) {
    await tap(point);
    for (let waited = 0; waited < 30; waited += 5) {
      if ((await page.evaluate(() => Module.gvScreen())).startsWith(wanted)) return;
      await frames(page, 5);
    }
  }
  throw new Error(`20 taps at ${point.x},${point.y} did not bring ${wanted}`);
}

// The share of pixels that differ between two PNGs (base64), decoded by the
// browser itself; "" when they match in size, else a description.
async function pixelDifference(page, first, second) {
  return page.evaluate(async ([a, b, channel]) => {
    const decode = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return context.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [x, y] = [await decode(a), await decode(b)];
    if (x.width !== y.width || x.height !== y.height)
      return { size: `${x.width}x${x.height} against ${y.width}x${y.height}` };
    let differing = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      for (let c = 0; c < 4; c++) {
        if (Math.abs(x.data[i + c] - y.data[i + c]) > channel) {
          differing++;
          break;
        }
      }
    }
    return { share: differing / (x.width * x.height) };
  }, [first, second, kChannel]);
}

async function readPageFile(page, file) {
  return page.evaluate((f) => {
    const bytes = Module.FS.readFile(f);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }, file);
}

// --- the checks -------------------------------------------------------------

// Each script ends the same natively and in the browser, on the same frame.
async function compareScripts(browser, base) {
  const names = compared.filter((n) => !only || n === only);
  const desktop = await Promise.all(names.map((name) => {
    const file = serveScript(name, fs.readFileSync(path.join(repo, 'tests/scripts', name + '.play'), 'utf8'));
    return runDesktop(file, path.join(work, 'desktop', name));
  }));
  for (const [i, name] of names.entries()) {
    const check = 'script ' + name;
    const page = await openPage(browser, `${base}/index.html?script=tests/${name}.play`);
    try {
      const browserResult = await titleWhenDone(page);
      const nativeResult = desktop[i].replace(/FAIL .*\/tests\//, 'FAIL tests/');
      if (browserResult !== nativeResult) {
        report(check, `the browser says "${browserResult}", the desktop "${nativeResult}"`);
        continue;
      }
      if (browserResult !== 'PASS') {
        report(check, `both fail the same way: ${browserResult}`);
        continue;
      }
      const nativeShot = fs.readFileSync(path.join(work, 'desktop', name, 'final.png')).toString('base64');
      const browserShot = await readPageFile(page, '/final.png');
      const difference = await pixelDifference(page, browserShot, nativeShot);
      const kept = path.join(work, 'desktop', name, 'browser-final.png');
      if (difference.size || difference.share > kShare) fs.writeFileSync(kept, Buffer.from(browserShot, 'base64'));
      if (difference.size) report(check, `the final frames differ in size: ${difference.size}`);
      else if (difference.share > kShare)
        report(check, `${(difference.share * 100).toFixed(2)}% of the final frame's pixels differ (${kept})`);
      else report(check, '', `PASS in both; ${(difference.share * 100).toFixed(3)}% of pixels differ`);
    } catch (error) {
      report(check, error.message.split('\n')[0] + '; console: ' + page.lines.slice(-5).join(' | '));
    } finally {
      await page.context().close();
    }
  }
}

// A store flushed in one visit is there in the next one of the same profile.
async function reloadKeepsProgress(browser, base) {
  serveScript('reload_first', 'lang en\nlaunch\nok\nwait 1\ntap nameBox1\ntype Robin\ntap nameBox2\n' +
              'type Hart\ntap btnOk\nwait 1\nexpect screen CB_CharacterListScene\n');
  serveScript('reload_second', 'lang en\nlaunch\nwait 1\nexpect store nameFirst Robin\n' +
              'expect store nameLast Hart\n');
  const page = await openPage(browser, `${base}/index.html?script=tests/reload_first.play`);
  try {
    const first = await titleWhenDone(page);
    if (first !== 'PASS') return report('a reload keeps a flushed store', 'the first visit: ' + first);
    await page.goto(`${base}/index.html?script=tests/reload_second.play&keep-data=1`);
    const second = await titleWhenDone(page);
    report('a reload keeps a flushed store', second === 'PASS' ? '' : 'after the reload: ' + second);
  } finally {
    await page.context().close();
  }
}

// The frame-pixel box centres of the named nodes on the first screen, from a
// desktop run (the page below is as large as the desktop's frame).
async function firstScreenBoxes() {
  const folder = path.join(work, 'desktop', 'boxes');
  const file = serveScript('boxes', 'lang en\nlaunch\nwait 1\nboxes start.json\nok\nwait 1\nboxes name.json\n');
  const result = await runDesktop(file, folder);
  if (result !== 'PASS') throw new Error('the desktop could not list the boxes: ' + result);
  const centre = (json, name) => {
    const [x, y, w, h] = JSON.parse(fs.readFileSync(path.join(folder, json), 'utf8')).nodes[name][0];
    return { x: x + w / 2, y: y + h / 2 };
  };
  return { ok: centre('start.json', 'messageBoxOk'), first: centre('name.json', 'nameBox1'),
           last: centre('name.json', 'nameBox2'), done: centre('name.json', 'btnOk') };
}

// The browser's own mouse and keyboard events reach the game, on a screen of
// twice the density (the canvas keeps every pixel of it).
async function realInput(browser, base, boxes) {
  const check = 'taps and typing through the browser change the screen';
  const page = await openPage(browser, `${base}/index.html?lang=en`,
                              { viewport: { width: 640, height: 960 }, deviceScaleFactor: 2 });
  try {
    await shownScreen(page, 'CB_NameScene 1');
    const size = await page.evaluate(() => [canvas.width, canvas.height]);
    if (size[0] !== 1280 || size[1] !== 1920)
      return report(check, `the canvas has ${size.join('x')} pixels for 640x960 points at density 2`);
    // The welcome takes taps once it has come in: tap until it goes.
    await tapUntil(page, boxes.ok, 'CB_NameScene 0');
    await frames(page, 60);
    // A box takes the keyboard in the frames after the tap.
    await page.mouse.click(boxes.first.x, boxes.first.y);
    await frames(page, 10);
    await page.keyboard.type('Robin');
    await page.mouse.click(boxes.last.x, boxes.last.y);
    await frames(page, 10);
    await page.keyboard.type('Hart');
    await page.mouse.click(boxes.done.x, boxes.done.y);
    await shownScreen(page, 'CB_CharacterListScene');
    report(check, '');
  } catch (error) {
    report(check, `${error.message.split('\n')[0]}; shown: ` +
           await page.evaluate(() => window.Module && Module.calledRun ? Module.gvScreen() : 'nothing'));
  } finally {
    await page.context().close();
  }
}

// A phone: a narrow window (the portrait frame letter-boxed in it), a
// finger's taps, and Japanese from the browser's own language.
async function phone(browser, base, boxes) {
  const phoneLike = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                      hasTouch: true };
  const check = 'a finger on a phone-sized window';
  const page = await openPage(browser, `${base}/index.html?lang=en`, phoneLike);
  try {
    await shownScreen(page, 'CB_NameScene 1');
    // The 640×960 frame fits the window's width and is centred between bars.
    const scale = Math.min(390 / 640, 844 / 960);
    const toWindow = (p) => ({ x: (390 - 640 * scale) / 2 + p.x * scale, y: (844 - 960 * scale) / 2 + p.y * scale });
    await tapUntil(page, toWindow(boxes.ok), 'CB_NameScene 0', (p) => page.touchscreen.tap(p.x, p.y));
    report(check, '');
  } catch (error) {
    report(check, error.message.split('\n')[0]);
  } finally {
    await page.context().close();
  }
  const japanese = await openPage(browser, `${base}/index.html`, { ...phoneLike, locale: 'ja-JP' });
  try {
    // A new player in Japanese starts with the opening, in English with the name entry.
    await shownScreen(japanese, 'CB_OpeningScene');
    report('the browser\'s language picks Japanese', '');
  } catch (error) {
    report('the browser\'s language picks Japanese', 'shown: ' + await japanese.evaluate(() => Module.gvScreen()));
  } finally {
    await japanese.context().close();
  }
}

// A phone offers to put the page on its home screen only with icons of 192
// and 512 pixels in the manifest; every icon it names must be that size.
function manifestIcons() {
  const check = 'the manifest names home-screen icons of their own sizes';
  const manifest = JSON.parse(fs.readFileSync(path.join(webDir, 'manifest.webmanifest'), 'utf8'));
  const problems = [];
  for (const icon of manifest.icons || []) {
    const file = path.join(webDir, icon.src);
    if (!fs.existsSync(file)) { problems.push(`${icon.src} is missing`); continue; }
    const png = fs.readFileSync(file);  // the PNG header's width and height
    const size = `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
    if (size !== icon.sizes) problems.push(`${icon.src} is ${size}, not ${icon.sizes}`);
  }
  for (const wanted of ['192x192', '512x512'])
    if (!(manifest.icons || []).some((icon) => icon.sizes === wanted)) problems.push(`no ${wanted} icon`);
  report(check, problems.join('; '));
}

// After one visit the service worker holds every file, so the game starts
// with the network gone.
async function offline(browser, base) {
  const check = 'the second visit plays offline';
  const page = await openPage(browser, `${base}/index.html?lang=en`);
  try {
    await shownScreen(page, 'CB_NameScene');
    // The worker is active once it has put every file of the build in its cache.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                     navigator.serviceWorker.getRegistration().then((r) => r && r.active),
                               null, { timeout: kLimit * 1000, polling: 250 });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.context().setOffline(true);
    await page.reload();
    await shownScreen(page, 'CB_NameScene');
    report(check, '');
  } catch (error) {
    report(check, error.message.split('\n')[0] + '; console: ' + page.lines.slice(-3).join(' | '));
  } finally {
    await page.context().close();
  }
}

// What the page says about an address it cannot play, or storage it cannot use.
async function faults(browser, base) {
  const titles = [
    ['a missing script', 'index.html?script=tests/no_such_script.play',
     'FAIL tests/no_such_script.play: not found on the server (HTTP 404)'],
    ['a script outside the folder', 'index.html?script=../secret.play',
     'FAIL ../secret.play: not a path under the served folder'],
    ['a bad language', 'index.html?lang=fr&script=tests/boxes.play', 'FAIL ?lang=fr: lang takes ja or en'],
  ];
  for (const [name, address, wanted] of titles) {
    const page = await openPage(browser, `${base}/${address}`);
    try {
      const title = await titleWhenDone(page);
      const message = await page.textContent('#faults');
      report(name, title === wanted && message.trim() !== '' ? '' : `title "${title}", message "${message}"`);
    } finally {
      await page.context().close();
    }
  }

  // A second tab of the same profile plays on a copy and says so.
  const first = await openPage(browser, `${base}/index.html?lang=en`);
  try {
    await shownScreen(first, 'CB_NameScene');
    const second = await first.context().newPage();
    await second.goto(`${base}/index.html?lang=en`);
    await shownScreen(second, 'CB_NameScene 2');  // the welcome and the copy's notice
    const message = await second.textContent('#faults');
    report('a second tab plays on a copy', /another tab/.test(message) ? '' : `the page says "${message}"`);
  } finally {
    await first.context().close();
  }

  // IndexedDB refused (private browsing), then a full quota on every copy.
  const blocks = [
    ['no IndexedDB: the game plays on a copy', /private browsing/, () => {
      Object.defineProperty(window, 'indexedDB', { get: () => ({ open() { throw new DOMException('refused', 'SecurityError'); } }) });
    }],
    ['a full quota is told in the game', /quota is full/, () => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };
    }],
  ];
  for (const [name, said, block] of blocks) {
    const context = await browser.newContext();
    await context.addInitScript(block);
    const page = await context.newPage();
    const lines = [];
    page.on('console', (m) => lines.push(m.text()));
    try {
      await page.goto(`${base}/index.html?lang=en`);
      await shownScreen(page, 'CB_NameScene 2');  // the welcome and the save's notice
      const told = said.test((await page.textContent('#faults')) + lines.join('\n'));
      report(name, told ? '' : 'neither the page nor the log says why: ' + lines.slice(-5).join(' | '));
    } catch (error) {
      report(name, error.message.split('\n')[0] + '; console: ' + lines.slice(-5).join(' | '));
    } finally {
      await context.close();
    }
  }
}

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: flags, env: { ...process.env, TZ: 'UTC' } });
try {
  await compareScripts(browser, base);
  if (!only) {
    await reloadKeepsProgress(browser, base);
    const boxes = await firstScreenBoxes();
    await realInput(browser, base, boxes);
    await phone(browser, base, boxes);
    manifestIcons();
    await offline(browser, base);
    await faults(browser, base);
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`browser tests: ${failures === 0 ? 'all passed' : failures + ' failed'}`);
if (failures === 0) fs.rmSync(work, { recursive: true, force: true });
else console.log('their files are kept in ' + work);
process.exit(failures === 0 ? 0 : 1);
