// The page on a phone and under a finger: every control a finger uses is at least 44 x 44 CSS
// pixels, the tabs lie in two even rows, Start shows on the first screen of a bench page, a
// finger picks the nearest lens within its reach and moves it by as much as it moves, while a
// mouse keeps the desktop's rule; and the spin edits take Home, End, Page Up and Page Down.
import { test, expect, open, actualSize, tab, focal, position, dialog } from './fixture.mjs';

const phone = { viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true };

// The controls a finger uses, by kind, and whether the Ray tracing page shows them (the
// experiments' pages show them all).
const kinds = [
  ['tab', (page) => page.locator('#tabs [role="tab"]'), true],
  ['header button', (page) => page.locator('#tools button'), true],
  ['language menu', (page) => page.locator('#language'), true],
  ['lens box with its caption', (page) => page.locator('.lens .inSystem'), true],
  ['spin edit part', (page) => page.locator('.spin .arrows button'), true],
  ['experiment command', (page) => page.locator('#menuBar button'), false],
  ['Start', (page) => page.locator('.startPanel .start'), false],
];

// The tabs' names in each language.
const languages = [
  { lang: 'en', tabs: ['Introduction', 'Ray tracing', 'Varifocal lens', 'Zoom lens'] },
  { lang: 'de', tabs: ['Einführung', 'Strahlengang', 'Varifokalobjektiv', 'Zoomobjektiv'] },
];

// The boxes of every visible element a locator finds.
const boxes = (locator) => locator.evaluateAll((elements) => elements
  .filter((e) => e.getClientRects().length > 0)
  .map((e) => {
    const r = e.getBoundingClientRect();
    return { name: e.textContent.trim() || e.className, width: r.width, height: r.height, top: r.top, left: r.left };
  }));

const fingerSized = (box) => box.width >= 44 && box.height >= 44;

for (const { lang, tabs } of languages) {
  test.describe(`on a phone in ${lang}`, () => {
    test.use(phone);

    test('every control a finger uses is at least 44 x 44', async ({ page }) => {
      await open(page, lang);
      for (const pageTab of tabs.slice(1)) {
        await tab(page, pageTab).tap();
        for (const [kind, find, everywhere] of kinds) {
          const found = await boxes(find(page));
          if (everywhere || pageTab !== tabs[1])
            expect(found.length, `${kind} on ${pageTab}`).toBeGreaterThan(0);
          for (const box of found)
            expect(fingerSized(box), `${kind} "${box.name}" on ${pageTab}: ${box.width} x ${box.height}`).toBe(true);
        }
      }
      // A dialog's buttons and the help's.
      await page.locator('#aboutButton').tap();
      const buttons = await boxes(dialog(page).locator('button'));
      expect(buttons.length).toBeGreaterThan(0);
      for (const box of buttons) expect(fingerSized(box), `dialog button "${box.name}"`).toBe(true);
      await dialog(page).locator('button').last().tap();
      await expect(dialog(page)).toHaveCount(0);
      await page.locator('#helpButton').tap();
      for (const box of await boxes(page.locator('.helpBar button')))
        expect(fingerSized(box), `help button "${box.name}"`).toBe(true);
    });

    test('the tabs lie in two even rows, none of them wrapped', async ({ page }) => {
      await open(page, lang);
      const shown = await boxes(page.locator('#tabs [role="tab"]'));
      expect(shown.map((box) => box.name)).toEqual(tabs);
      expect(shown[0].top).toBe(shown[1].top);
      expect(shown[2].top).toBe(shown[3].top);
      expect(shown[2].top).toBeGreaterThan(shown[0].top);
      for (const box of shown) {
        expect(Math.abs(box.width - shown[0].width), box.name).toBeLessThanOrEqual(1);
        expect(box.height, `${box.name} on one line`).toBe(shown[0].height);
      }
      const right = await page.evaluate(() => document.getElementById('tabs').getBoundingClientRect().right);
      expect(right).toBeLessThanOrEqual(360);
    });

    for (const pageTab of tabs.slice(2)) {
      test(`Start shows on the first screen of ${pageTab}`, async ({ page }) => {
        await open(page, lang);
        await tab(page, pageTab).tap();
        const start = page.locator('.startPanel:visible .start');
        await expect(start).toBeVisible();
        const box = await start.boundingBox();
        expect(await page.evaluate(() => window.scrollY)).toBe(0);
        expect(box.y + box.height).toBeLessThanOrEqual(740);
        await start.tap();
        await expect(page.locator('.startPanel:visible')).toHaveCount(0);
      });
    }
  });
}

test.describe('on a tablet', () => {
  test.use({ viewport: { width: 800, height: 1000 }, hasTouch: true, isMobile: true });

  test('the zoom commands and every other control are at least 44 x 44', async ({ page }) => {
    await open(page, 'en', '#zoom');
    for (const [kind, find] of kinds) {
      const found = await boxes(find(page));
      expect(found.length, kind).toBeGreaterThan(0);
      for (const box of found) expect(fingerSized(box), `${kind} "${box.name}": ${box.width} x ${box.height}`).toBe(true);
    }
    const zoom = await boxes(page.locator('#viewButtons button'));
    expect(zoom.map((box) => box.name)).toEqual(expect.arrayContaining(['Zoom out', 'Zoom in', 'Actual size']));
  });
});

test.describe('on a phone', () => {
  test.use(phone);

  test("a tap on a lens box's caption ticks and unticks it", async ({ page }) => {
    await open(page, 'en', '#raytracing');
    const label = page.locator('.lens .inSystem').nth(2), box = page.getByRole('checkbox', { name: 'Lens 3 in the system' });
    const area = await label.boundingBox();
    await page.touchscreen.tap(area.x + area.width - 4, area.y + area.height - 4);
    await expect(box).not.toBeChecked();
    await page.touchscreen.tap(area.x + area.width / 2, area.y + 4);
    await expect(box).toBeChecked();
  });
});

test('with a mouse the controls keep their compact desktop sizes', async ({ page }) => {
  await open(page, 'en', '#raytracing');
  await actualSize(page);
  const parts = await boxes(page.locator('.spin .arrows button'));
  expect(parts.length).toBe(12);
  for (const box of parts) expect(box.height).toBeLessThan(20);
  for (const box of await boxes(page.locator('#tabs [role="tab"]'))) expect(box.height).toBeLessThan(44);
  for (const box of await boxes(page.locator('.lens .inSystem'))) expect(box.height).toBeLessThan(44);
});

// Where the glyph of a lens at `mm` lies on the screen, and the bench's CSS pixels per drawing
// column and millimetres per column there.
async function glyph(page, mm) {
  return page.evaluate((mm) => {
    const { view } = window.zoomlens;
    const rect = document.getElementById('bench').getBoundingClientRect();
    const perUnit = rect.width / view.benchWidth();
    return { x: rect.left + (view.benchX(mm) + 0.5) * perUnit, y: rect.top + rect.height / 2, perUnit,
             mmPerColumn: view.benchMM(view.benchX(mm) + 100) / 100 - view.benchMM(view.benchX(mm)) / 100 };
  }, mm);
}

const valueOf = async (control) => Number(await control.getAttribute('aria-valuenow'));

// A finger on the bench, through the browser's own touch input (pointerType 'touch').
async function finger(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, point) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
  return {
    down: (point) => send('touchStart', point),
    move: (point) => send('touchMove', point),
    up: () => send('touchEnd'),
  };
}

test.describe('a finger on the bench', () => {
  test.use(phone);

  test('picks a lens 20 px beside its glyph and moves it by as much as it moves', async ({ page }) => {
    await open(page);
    await tab(page, 'Ray tracing').tap();
    // Left of lens 2: lens 3 lies nearer to a point 20 px right of it.
    const lens = await glyph(page, 900);
    const touch = await finger(page);
    const at = { x: lens.x - 20, y: lens.y };
    await touch.down(at);
    // Moves of 1 and then 10 CSS pixels, each worth its columns' millimetres, give or take
    // one column: never the jump to the finger (20 px away).
    // The lens's own column holds its millimetre give or take half a column, and the finger's
    // column gives or takes one more.
    const within = 1.5 * lens.mmPerColumn + 1;
    for (const moved of [1, 10]) {
      await touch.move({ x: at.x + moved, y: at.y });
      const expected = 900 + (moved / lens.perUnit) * lens.mmPerColumn;
      await expect.poll(async () => Math.abs(await valueOf(position(page, 2)) - expected), `${moved} px`)
        .toBeLessThanOrEqual(within);
    }
    await touch.up();
    expect(await valueOf(position(page, 1))).toBe(400);
    expect(await valueOf(position(page, 3))).toBe(1200);
  });

  // Lens 1 up against lens 2 (825 mm and 900 mm), both within a finger's reach of a point
  // between them, and lens 3 at 1200 mm. Where the finger lands, which way it moves, and the
  // lens that moves.
  const cases = [
    { name: 'nearer lens 2, lens 1 in reach', at: (l) => l[2] - 2, by: 12, moved: 2 },
    { name: 'nearer lens 1, lens 2 in reach', at: (l) => l[1] + 2, by: -12, moved: 1 },
    { name: 'between lenses 2 and 3, nearer lens 3', at: (l) => l[3] - 8, by: 12, moved: 3 },
    { name: '20 px left of lens 1', at: (l) => l[1] - 20, by: -12, moved: 1 },
    { name: 'beyond its reach', at: (l) => l[1] - 30, by: -12, moved: 0 },
  ];
  const start = [0, 825, 900, 1200];
  for (const c of cases) {
    test(`with lenses 1 and 2 side by side: ${c.name}`, async ({ page }) => {
      await open(page);
      await tab(page, 'Ray tracing').tap();
      await position(page, 1).focus();
      await page.keyboard.press('End');
      await expect.poll(() => valueOf(position(page, 1))).toBe(825);
      const glyphs = [0, ...await Promise.all(start.slice(1).map((mm) => glyph(page, mm)))];
      expect(glyphs[2].x - glyphs[1].x).toBeLessThan(24);
      const x = c.at(glyphs.map((g) => g.x)), y = glyphs[1].y;
      const touch = await finger(page);
      await touch.down({ x, y });
      await touch.move({ x: x + c.by, y });
      await touch.up();
      if (c.moved !== 0)
        await expect.poll(() => valueOf(position(page, c.moved))).not.toBe(start[c.moved]);
      else
        await page.waitForTimeout(100);
      for (const n of [1, 2, 3])
        expect(await valueOf(position(page, n)) !== start[n], `lens ${n}`).toBe(c.moved === n);
    });
  }
});

test('a mouse keeps its reach of five columns and takes the lens to the pointer', async ({ page }) => {
  await open(page);
  await actualSize(page);
  await tab(page, 'Ray tracing').click();
  const lens = await glyph(page, 900);
  const column = (k) => lens.x + k * lens.perUnit;
  // Six columns away: nothing held.
  await page.mouse.move(column(6), lens.y);
  await page.mouse.down();
  await page.mouse.move(column(12), lens.y);
  await page.mouse.up();
  expect(await valueOf(position(page, 2))).toBe(900);
  // Five columns away: the lens goes to the pointer's column.
  await page.mouse.move(column(5), lens.y);
  await page.mouse.down();
  await page.mouse.move(column(5) + 0.25 * lens.perUnit, lens.y);
  await page.mouse.up();
  const expected = await page.evaluate(() => {
    const { view } = window.zoomlens;
    return view.benchMM(view.benchX(900) + 5);
  });
  await expect.poll(() => valueOf(position(page, 2))).toBe(expected);
});

// Home and End go to the limits, Page Up and Page Down ten steps, through the activity's own
// steps: on the Ray tracing page and during the varifocal experiment, where lens 2 keeps to
// its 25 mm grid.
const keys = [
  { page: 'Ray tracing', name: 'lens 1 focal length', control: (p) => focal(p, 1), steps: { Home: -2000, End: 2000, PageUp: 700, PageDown: -300 } },
  { page: 'Ray tracing', name: 'lens 2 position', control: (p) => position(p, 2), steps: { Home: 475, End: 1125, PageUp: 910, PageDown: 890 } },
  { page: 'Ray tracing', name: 'lens 3 position', control: (p) => position(p, 3), steps: { Home: 975, End: 2000, PageUp: 1210, PageDown: 1190 } },
  { page: 'Varifocal lens', name: 'lens 2 position', started: true, control: (p) => position(p, 2),
    steps: { Home: 475, End: 1125, PageUp: 1125, PageDown: 650 } },
];

for (const row of keys) {
  for (const [key, value] of Object.entries(row.steps)) {
    test(`${key} on ${row.name}, ${row.page}${row.started ? ' (running)' : ''}: ${value}`, async ({ page }) => {
      await open(page);
      await tab(page, row.page).click();
      if (row.started) await page.locator('.startPanel:visible .start').click();
      const control = row.control(page);
      const start = await valueOf(control);
      const [min, max] = [Number(await control.getAttribute('aria-valuemin')),
                          Number(await control.getAttribute('aria-valuemax'))];
      await control.focus();
      await page.keyboard.press(key);
      await expect.poll(() => valueOf(control)).toBe(value);
      await expect(control).toHaveValue(String(value));
      if (key === 'Home') expect(value).toBe(min);
      if (key === 'End') expect(value).toBe(max);
      if (row.started) expect(value % 25).toBe(0);
      expect(value === start).toBe(false);
      await expect(dialog(page)).toHaveCount(0);
    });
  }
}

test('Home and Page Up with Control or Shift are no steps: the browser keeps them', async ({ page }) => {
  await open(page);
  await tab(page, 'Ray tracing').click();
  await focal(page, 1).focus();
  await page.keyboard.press('Control+Home');
  await page.keyboard.press('Shift+PageUp');
  await page.keyboard.press('Shift+Home');
  await page.waitForTimeout(50);
  expect(await valueOf(focal(page, 1))).toBe(200);
});
