// The browser edition's speed beside the desktop's, measured in Debian's chromium: a drag step
// in the page at device ratio 2, the optics model's trace in WebAssembly, the start-up against
// a floor page that only fetches the same files, at CPU 1x and 4x, what the page transfers at
// start (gzip, the help left out), and the refit to a window of a new size. The figures go to
// ZOOMLENS_BENCH_OUT as Google Benchmark JSON, so that scripts/bench shows them beside the
// native benchmarks they are held to.
import { test, expect } from '@playwright/test';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { actualSize, open } from './fixture.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ZOOMLENS_SITE || path.join(root, 'build-web/site');
const results = [];
const median = (values) => {
  const known = values.filter((value) => Number.isFinite(value)).sort((a, b) => a - b);
  return known[Math.floor(known.length / 2)];
};
const record = (name, value, unit, extra = {}) => {
  results.push({ name, run_name: name, real_time: value, cpu_time: value, time_unit: unit, iterations: 1, ...extra });
  console.log(`${name}: ${value.toFixed(unit === 'ns' ? 1 : 3)} ${unit}`);
};

test.afterAll(() => {
  const out = process.env.ZOOMLENS_BENCH_OUT;
  if (out) writeFileSync(out, JSON.stringify({ context: { browser: 'chromium' }, benchmarks: results }, null, 1));
});

// The performance.now() at which the page's window.zoomlens.ready resolves (the page is
// working: its module loaded, its texts written, its pictures drawn and, on a bench page, its
// status line written), kept on the window with the status line it has then.
const watchReady = () => {
  let hook;
  Object.defineProperty(window, 'zoomlens', {
    configurable: true,
    get: () => hook,
    set: (value) => {
      hook = value;
      Promise.resolve(value.ready).then(() => {
        window.__readyAt = performance.now();
        window.__statusAtReady = document.getElementById('status')?.textContent ?? '';
      });
    },
  });
};

// One opening of `url` in a fresh browser context (nothing cached) with the CPU throttled
// `rate` times: when it was ready, its status line then, the performance marks it set, and
// the files it fetched with the time each arrived (ms from the navigation's start).
async function openOnce(browser, url, rate) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.addInitScript(watchReady);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(url);
  await page.waitForFunction(() => window.__readyAt !== undefined, null, { timeout: 60_000 });
  const run = await page.evaluate(() => ({
    ready: window.__readyAt,
    status: window.__statusAtReady,
    marks: Object.fromEntries(performance.getEntriesByType('mark').map((mark) => [mark.name, mark.startTime])),
    files: Object.fromEntries(performance.getEntriesByType('resource')
      .map((entry) => [new URL(entry.name).pathname, entry.responseEnd])),
  }));
  await context.close();
  return run;
}

// The medians of several openings: the time to ready, and as its parts the time each mark
// and each of `files` came (ms from the navigation's start).
function summary(runs, files) {
  const parts = {};
  for (const name of new Set(runs.flatMap((run) => Object.keys(run.marks))))
    parts[name.replace(/^[a-z]+:/, '')] = median(runs.map((run) => run.marks[name] ?? NaN));
  for (const file of files)
    parts[`${file.replace(/^\//, '')} arrived`] = median(runs.map((run) => run.files[file] ?? NaN));
  return { ready: median(runs.map((run) => run.ready)), parts };
}

// Start-up is the time to a working status line: the page opened on the Ray tracing page. It
// is held to a floor page that fetches the same files (the site's own, from the same server),
// compiles the same WebAssembly module and loads the same faces, and runs nothing else
// (tests/web/pages/floor.html): at CPU throttling 1x and 4x, the two pages opened in turn so
// that both see the same machine.
test('start-up: the page until it works, beside its floor page, at CPU 1x and 4x', async ({ browser }) => {
  const site = process.env.ZOOMLENS_URL;
  const status = 'Upright image at 1575.0 mm with magnification 1.125';
  for (const rate of [1, 4]) {
    const page = [], floor = [];
    for (let k = 0; k < 9; ++k) {
      floor.push(await openOnce(browser, `${site}floor.html`, rate));
      page.push(await openOnce(browser, `${site}?lang=en#raytracing`, rate));
      expect(page.at(-1).status).toBe(status);
    }
    // The floor asks for every file of the page's first screen that it stands for: the
    // module, its glue, the joined page module, the style sheet and the faces.
    const kinds = /\.(wasm|js|mjs|css|woff2)$/;
    const fetched = (run) => Object.keys(run.files).filter((file) => kinds.test(file)).sort();
    expect(fetched(floor[0])).toEqual(fetched(page[0]));
    const files = fetched(page[0]).filter((file) => /\.(wasm|mjs)$/.test(file));
    const pageFigures = summary(page, files), floorFigures = summary(floor, files);
    record(`WEB_StartUp/cpu:${rate}`, pageFigures.ready, 'ms', { parts: pageFigures.parts });
    record(`WEB_Floor/cpu:${rate}`, floorFigures.ready, 'ms', { parts: floorFigures.parts });
    console.log(`  page ${JSON.stringify(pageFigures.parts)}\n  floor ${JSON.stringify(floorFigures.parts)}`);
  }
});

test('what the page transfers at start, gzip-compressed, without the help', async ({ browser }) => {
  const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL });
  const page = await context.newPage();
  const files = new Set();
  page.on('response', (response) => {
    const url = new URL(response.url());
    if (url.origin === new URL(process.env.ZOOMLENS_URL).origin) files.add(url.pathname);
  });
  await open(page);
  await page.waitForLoadState('networkidle');
  await context.close();
  let bytes = 0;
  const loaded = [...files].map((file) => (file.endsWith('/') ? `${file}index.html` : file))
    .filter((file) => !file.startsWith('/help/'));
  for (const file of loaded) bytes += gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
  console.log(`loaded at start: ${loaded.join(' ')}`);
  record('WEB_TransferSize', bytes / 1024, 'KiB', { bytes });
  // The module under the name the build gave it (site-files.json: plain name -> hashed name).
  const names = JSON.parse(readFileSync(path.join(site, 'site-files.json'), 'utf8'));
  expect(loaded).toContain(`/${names['zoomlens.wasm']}`);
});

test('the trace in WebAssembly', async ({ page }) => {
  await page.goto(`${process.env.ZOOMLENS_TEST_URL}figures.html`);
  await page.waitForFunction(() => window.testsReady === true);
  const runs = [];
  for (let k = 0; k < 5; ++k) runs.push(await page.evaluate(() => window.traceNanoseconds(2_000_000)));
  record('WEB_TraceRays', median(runs), 'ns');
});

// A drag step at device ratio 2, measured two ways. Back to back, as the desktop's drag step
// is measured (its window is not shown and its events are sent one after the other): a
// pointer move dispatched in the page, which moves lens 2, draws the pictures and writes the
// status line, then the changed parts of the pictures copied to their canvases at once.
// And one move per frame, as the browser delivers a real drag: the copy happens when the
// screen next shows a frame, timed between a frame callback registered before the move and
// one registered after it; the compositing of each frame shares the machine with it.
test('a drag step in the page at device ratio 2', async ({ browser }) => {
  const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, deviceScaleFactor: 2,
                                             viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await open(page);
  // The page at its actual size (a window this large opens zoomed to fit), so that the
  // pictures are drawn at the device's ratio of 2.
  await actualSize(page);
  await page.getByRole('tab', { name: 'Ray tracing', exact: true }).click();
  // The mouse presses lens 2 (900 mm) with a real click; the moves are then dispatched in the
  // page, back and forth between 800 and 1000 mm, so that every one moves the lens.
  const box = await page.locator('#bench').boundingBox();
  const x = (mm) => box.x + (20 + Math.round(mm * 659 / 3000) + 0.5) * box.width / 679;
  const y = box.y + box.height / 2;
  await page.mouse.move(x(900), y);
  await page.mouse.down();
  const run = (perFrame) => page.evaluate(async ({ xs, y, perFrame }) => {
    const bench = document.getElementById('bench');
    const status = document.getElementById('status');
    const steps = 200;
    const moveTo = (k) => bench.dispatchEvent(new PointerEvent('pointermove', {
      pointerId: 1, pointerType: 'mouse', isPrimary: true, buttons: 1, bubbles: true,
      clientX: xs[k % 2], clientY: y }));
    let move = 0, copy = 0, changed = 0, last = status.textContent;
    for (let k = 0; k < steps; ++k) {
      let before = 0;
      if (perFrame)
        requestAnimationFrame(() => { before = performance.now(); });
      const start = performance.now();
      moveTo(k);
      const moved = performance.now();
      move += moved - start;
      if (status.textContent !== last) { ++changed; last = status.textContent; }
      if (perFrame) {
        copy += await new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now() - before)));
      } else {
        window.zoomlens.copyPictures();
        copy += performance.now() - moved;
      }
    }
    if (changed !== steps) throw new Error(`${changed} of ${steps} moves changed the status line`);
    await new Promise((resolve) => requestAnimationFrame(resolve));
    return { move: move / steps * 1000, copy: copy / steps * 1000 };
  }, { xs: [x(800), x(1000)], y, perFrame });
  for (const [suffix, perFrame] of [['', false], ['PerFrame', true]]) {
    const moves = [], copies = [], steps = [];
    for (let k = 0; k < 7; ++k) {
      const { move, copy } = await run(perFrame);
      moves.push(move);
      copies.push(copy);
      steps.push(move + copy);
    }
    record(`WEB_DragStep${suffix}/ratio:2`, median(steps), 'us');
    record(`WEB_DragMove${suffix}/ratio:2`, median(moves), 'us');
    record(`WEB_DragCopy${suffix}/ratio:2`, median(copies), 'us');
  }
  // The module's part of a back-to-back step alone: the activity moves the lens and the view
  // draws the pictures in WebAssembly, with no event, nothing written to the page and nothing
  // copied (the changes are copied once at the end).
  const draws = [];
  for (let k = 0; k < 7; ++k) {
    draws.push(await page.evaluate(() => {
      const { activity, view } = window.zoomlens;
      if (activity.dragged() !== 2)
        throw new Error('lens 2 is not being dragged');
      const steps = 200;
      const start = performance.now();
      for (let k = 0; k < steps; ++k) {
        activity.dragTo(k % 2 ? 1000 : 800);
        view.show();
      }
      const took = (performance.now() - start) / steps * 1000;
      window.zoomlens.copyPictures();
      if (activity.setting(2, window.zoomlens.module.Field.Position).value !== 1000)
        throw new Error(`lens 2 ended at ${activity.setting(2, window.zoomlens.module.Field.Position).value} mm, not 1000 mm`);
      return took;
    }));
  }
  record('WEB_DragDraw/ratio:2', median(draws), 'us');
  await page.mouse.up();
  expect(await page.locator('#bench').evaluate((c) => c.width)).toBe(2 * 679);
  await context.close();
});

// The refit after the window changes size: from the page's resize event (timed by a listener
// added before the page's own) to the end of the frame that shows the new zoom (a message
// posted from that frame's callback arrives once the frame is laid out and painted), the
// window switched between a laptop's and a projector's size while the zoom experiment runs
// with its three graphs, at device ratio 1. At CPU throttling 1x, 4x and 6x (the DevTools
// protocol's emulation of a slower machine: a school's laptop, a phone).
test('refit after a window resize, at CPU throttling 1x, 4x and 6x', async ({ browser }) => {
  const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.__refits = [];
    window.addEventListener('resize', () => {
      const start = performance.now();
      const zoom = () => document.getElementById('app')?.style.zoom ?? '';
      const before = zoom();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => window.__refits.push({ took: performance.now() - start, from: before, to: zoom() });
        channel.port2.postMessage(null);
      });
    });
  });
  await open(page, 'en', '#zoom');
  await page.getByRole('button', { name: 'Start the zoom experiment', exact: true }).click();
  await page.getByRole('spinbutton', { name: 'Lens 2 position', exact: true }).focus();
  await page.keyboard.press('ArrowUp');
  await expect(page.locator('#graph3')).toBeVisible();
  const cdp = await context.newCDPSession(page);
  for (const rate of [1, 4, 6]) {
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    const times = [];
    for (let k = 0; k < 10; ++k) {
      await page.evaluate(() => { window.__refits = []; });
      await page.setViewportSize(k % 2 ? { width: 1280, height: 800 } : { width: 1920, height: 1080 });
      await page.waitForFunction(() => window.__refits.some((refit) => refit.to !== refit.from));
      times.push(await page.evaluate(() => window.__refits.find((refit) => refit.to !== refit.from).took));
    }
    record(`WEB_Refit/cpu:${rate}`, median(times), 'ms');
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await context.close();
});
