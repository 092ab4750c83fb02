// Inputs that arrive while the page is busy, modal layers over one another, and where the
// focus goes: keys pressed quickly while the zoom search runs end exactly where the same keys
// pressed slowly do; the help over a dialog, a question under the help and a dialog over the
// help each take the keyboard in turn, Escape closing the topmost only; and the focus never
// falls to the page's body after Start, Restart, a dialog, the help or a command.
import { test, expect, open, tab, status, position, command, step, copied, experimentRuns } from './fixture.mjs';

const startName = { varifocal: 'Start the varifocal experiment', zoom: 'Start the zoom experiment' };

// The page's frames slowed as on a slow phone: the search then spans many frames.
async function throttle(page, rate) {
  const session = await page.context().newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate });
}

const idle = (page) => page.waitForFunction(() => !window.zoomlens.busy());

// The zoom experiment's run of the shared table: its keys on lens 2, its status and its text.
const run = experimentRuns().find((r) => r.page === 'zoom');
const keys = run.keys.flatMap(({ key, count }) => Array(count).fill(key));

// Presses `keys` as fast as the browser takes them (a key held down, a quick hand): each is
// sent without waiting for the page to handle the one before.
async function burst(page, keys) {
  const session = await page.context().newCDPSession(page);
  const codes = { ArrowUp: 38, ArrowDown: 40 };
  await Promise.all(keys.flatMap((key) => ['rawKeyDown', 'keyUp'].map((type) =>
    session.send('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: codes[key] }))));
}

// The zoom experiment run with `keys` on lens 2's position, one key at a time after the last
// one's run ended (slow) or all at once with Copy data straight after (quick); what the page
// then shows and copies.
async function zoomRun(page, quick) {
  await open(page);
  await tab(page, 'Zoom lens').click();
  if (quick) await throttle(page, 6);
  await page.getByRole('button', { name: startName.zoom, exact: true }).click();
  await position(page, 2).focus();
  // Whether each key came while the one before it was still running.
  await page.evaluate(() => {
    window.busyAtKey = [];
    document.addEventListener('keydown', () => window.busyAtKey.push(window.zoomlens.busy()), true);
  });
  if (quick) {
    await burst(page, keys);
  } else {
    for (const key of keys) {
      await page.keyboard.press(key);
      await idle(page);
    }
  }
  const busyAtKey = await page.evaluate(() => window.busyAtKey);
  expect(busyAtKey).toHaveLength(keys.length);
  expect(busyAtKey.includes(true)).toBe(quick);
  // Copy data waits behind the runs of the keys before it.
  await command(page, 'Copy data').click();
  await idle(page);
  await throttle(page, 1);
  await expect.poll(() => copied(page)).toHaveLength(1);
  return { position: await position(page, 2).inputValue(), status: await status(page).textContent(),
           copied: (await copied(page))[0] };
}

for (const viewport of [{ width: 1280, height: 800 }, { width: 360, height: 740 }]) {
  test.describe(`at ${viewport.width}x${viewport.height}`, () => {
    test.use({ viewport });
    test('keys pressed while the zoom search runs are all applied, in order', async ({ page }) => {
      test.setTimeout(120_000);
      const slow = await zoomRun(page, false);
      expect(slow.status).toBe(run.status);
      expect(slow.copied).toBe(run.text);
      const quick = await zoomRun(page, true);
      expect(quick.position).toBe(slow.position);
      expect(quick.status).toBe(slow.status);
      expect(quick.copied).toBe(slow.copied);
    });
  });
}

// Which modal layer takes input (the page, the help or a dialog named by its title) and
// where the focus is.
function layers(page) {
  return page.evaluate(() => {
    const name = (el) => (el.id === 'app' ? 'page' : el.id === 'help' ? 'help'
      : el.querySelector('[role=dialog], [role=alertdialog]').querySelector('h2').textContent);
    const all = [document.getElementById('app'), document.getElementById('help'),
                 ...document.querySelectorAll('#dialogLayer .backdrop')];
    const shown = all.filter((el) => el.getClientRects().length > 0);
    const live = shown.filter((el) => !el.inert && !el.closest('[inert]'));
    const active = document.activeElement;
    const zOf = (el) => Number(getComputedStyle(el).zIndex) || 0;
    return {
      live: live.map(name),
      shown: shown.map(name).sort(),
      // The layer drawn on top of all the others.
      drawnTop: name(shown.reduce((top, el) => (zOf(el) > zOf(top) ? el : top))),
      focusIn: active === document.body || !active ? 'body' : name(all.find((el) => el.contains(active))),
      focus: active?.getAttribute('aria-label') || active?.id || active?.textContent || active?.tagName,
    };
  });
}

// The topmost layer is `top`, drawn over the others and the only one that takes input; the
// focus is inside it and stays there through Tab and Shift+Tab; a control behind it takes no
// focus.
async function expectTop(page, top, shown) {
  await expect.poll(async () => (await layers(page)).live).toEqual([top]);
  const state = await layers(page);
  expect(state.drawnTop).toBe(top);
  expect(state.shown).toEqual([...shown].sort());
  expect(state.focusIn).toBe(top);
  if (top === 'page')
    return; // Tab leaves the page for the browser's own controls, as on any page
  for (const key of ['Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab']) {
    await page.keyboard.press(key);
    expect((await layers(page)).focusIn, key).toBe(top);
  }
  await page.evaluate(() => document.getElementById('helpButton').focus());
  expect((await layers(page)).focusIn).toBe(top);
}

// The failing zoom search of a system with lens 3 at 1000 mm, started: its question waits.
async function failingSearch(page) {
  await tab(page, 'Ray tracing').click();
  await step(position(page, 3), -200);
  await tab(page, 'Zoom lens').click();
  await page.getByRole('button', { name: startName.zoom, exact: true }).click();
}

const question = 'Warning';
const cases = [
  {
    name: 'the help over the range dialog',
    setUp: async (page) => {
      await tab(page, 'Varifocal lens').click();
      await page.getByRole('button', { name: startName.varifocal, exact: true }).click();
      await step(position(page, 2), 2);
      await page.locator('#graph1').click();
      await expectTop(page, 'Top graph', ['page', 'Top graph']);
      await page.keyboard.press('F1');
    },
    layers: [['help', ['page', 'Top graph', 'help']], ['Top graph', ['page', 'Top graph']]],
    focusAfter: 'Top graph',
  },
  {
    name: 'the help over a question of the search',
    setUp: async (page) => {
      await failingSearch(page);
      await expectTop(page, question, ['page', question]);
      await page.keyboard.press('F1');
    },
    // Escape answers No, which asks whether to lose the data; Escape cancels that.
    layers: [['help', ['page', question, 'help']], [question, ['page', question]], [question, ['page', question]]],
    focusAfter: 'Lens 2 position',
  },
  {
    name: 'a range dialog waiting behind the search, over the help',
    setUp: async (page) => {
      await tab(page, 'Zoom lens').click();
      await page.keyboard.press('F1'); // the help document loaded, then closed
      await expectTop(page, 'help', ['page', 'help']);
      await page.keyboard.press('Escape');
      await page.getByRole('button', { name: startName.zoom, exact: true }).click();
      // Within one frame, as a quick hand gives them: Up on lens 2 (a search of several
      // frames), Enter on the middle graph (its range dialog waits behind the search), F1.
      await page.evaluate(() => {
        const key = (element, name) =>
          element.dispatchEvent(new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));
        const edit = document.querySelector('[role=spinbutton][aria-label="Lens 2 position"]');
        edit.focus();
        key(edit, 'ArrowUp');
        const graph = document.getElementById('graph2');
        graph.focus();
        key(graph, 'Enter');
        key(graph, 'F1');
      });
      await expect(page.locator('#help')).toBeVisible();
    },
    layers: [['Middle graph', ['page', 'help', 'Middle graph']], ['help', ['page', 'help']]],
    focusAfter: 'Middle graph',
  },
];

for (const c of cases) {
  test(`layers: ${c.name}`, async ({ page }) => {
    await open(page);
    await c.setUp(page);
    for (const [top, shown] of c.layers) {
      await expectTop(page, top, shown);
      await page.keyboard.press('Escape');
    }
    await expectTop(page, 'page', ['page']);
    expect((await layers(page)).focus).toBe(c.focusAfter);
  });
}

// Where the focus goes after an input that hides, disables or covers the control that had it.
const focusCases = [
  { name: 'Start on the varifocal page', page: 'Varifocal lens', act: (page) => page.getByRole('button', { name: startName.varifocal }).click(), focus: 'Lens 2 position' },
  { name: 'Start on the zoom page', page: 'Zoom lens', act: (page) => page.getByRole('button', { name: startName.zoom }).click(), focus: 'Lens 2 position' },
  { name: 'Start by the keyboard', page: 'Zoom lens', act: async (page) => { await page.getByRole('button', { name: startName.zoom }).focus(); await page.keyboard.press('Enter'); }, focus: 'Lens 2 position' },
  { name: 'Restart', page: 'Varifocal lens', started: true, act: (page) => command(page, 'Restart').click(), focus: startName.varifocal },
  { name: 'a range dialog cancelled', page: 'Zoom lens', started: true, act: async (page) => { await command(page, 'Rescale bottom graph').click(); await page.getByRole('button', { name: 'Cancel' }).click(); }, focus: 'rescale3' },
  { name: 'a range dialog taken from its graph', page: 'Zoom lens', started: true, act: async (page) => { await page.locator('#graph3').click(); await page.getByRole('button', { name: 'OK' }).click(); }, focus: 'Bottom graph' },
  { name: 'a range dialog left with Escape', page: 'Varifocal lens', started: true, act: async (page) => { await page.locator('#graph1').focus(); await page.keyboard.press('Enter'); await page.keyboard.press('Escape'); }, focus: 'Top graph' },
  { name: 'About closed', page: 'Ray tracing', act: async (page) => { await command(page, 'About...').click(); await page.keyboard.press('Enter'); }, focus: 'aboutButton' },
  { name: 'the help closed', page: 'Ray tracing', act: async (page) => { await command(page, 'Help').click(); await page.getByRole('button', { name: 'Close' }).click(); }, focus: 'helpButton' },
  { name: 'Copy data', page: 'Zoom lens', started: true, act: (page) => command(page, 'Copy data').click(), focus: 'copyData' },
  { name: 'Download', page: 'Zoom lens', started: true, act: async (page) => { const saved = page.waitForEvent('download'); await command(page, 'Download').click(); await saved; }, focus: 'download' },
  { name: 'a page tab', page: 'Zoom lens', act: (page) => tab(page, 'Introduction').click(), focus: 'tab0' },
  { name: 'Actual size, which it disables', page: 'Ray tracing', act: async (page) => { await command(page, 'Zoom in').click(); await command(page, 'Actual size').click(); }, focus: 'fitWindow' },
  { name: 'a click on no control', page: 'Ray tracing', act: async (page) => { await position(page, 1).focus(); await page.locator('#status').click(); }, focus: 'Lens 1 position' },
];

for (const c of focusCases) {
  test(`focus after ${c.name}`, async ({ page }) => {
    await open(page);
    await tab(page, c.page).click();
    if (c.started) {
      const name = c.page === 'Zoom lens' ? startName.zoom : startName.varifocal;
      await page.getByRole('button', { name, exact: true }).click();
    }
    await c.act(page);
    await idle(page);
    await expect.poll(async () => (await layers(page)).focus).toBe(c.focus);
    expect((await layers(page)).focusIn).toBe('page');
  });
}
