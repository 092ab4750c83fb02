// On a screen of device ratio 2 the bench is drawn at the device's pixels, not a 1x picture
// doubled: its canvas has twice the pixels, the lens glyph's line is twice as many whole device
// pixels wide as at ratio 1, their pixels pure colours, and a ray's steps are finer
// than the 2 x 2 blocks a doubled picture would be made of.
import { test, expect, open, tab, canvasPixels, actualSize } from './fixture.mjs';

const red = 0xff0000, white = 0xffffff;
const lens1Column = 108; // 400 mm on the bench picture, in drawing units

// How often each width of a run of lens 1's red occurs along the rows of a band around its
// glyph.
function redRuns(pixels, ratio) {
  const runs = new Map();
  for (let y = 0; y < pixels.height; ++y) {
    let run = 0;
    for (let x = (lens1Column - 12) * ratio; x < (lens1Column + 12) * ratio; ++x) {
      if (pixels.rgb(x, y) === red) ++run;
      else if (run) { runs.set(run, (runs.get(run) ?? 0) + 1); run = 0; }
    }
  }
  return runs;
}

// The most common width: the glyph's vertical line, which most rows cross.
const commonest = (runs) => [...runs].sort((a, b) => b[1] - a[1])[0][0];

async function benchAt(browser, ratio) {
  const context = await browser.newContext({ deviceScaleFactor: ratio, viewport: { width: 1280, height: 800 },
                                             baseURL: process.env.ZOOMLENS_URL });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  await open(page);
  await actualSize(page);
  await tab(page, 'Ray tracing').click();
  const css = await page.locator('#bench').evaluate((c) => c.getBoundingClientRect().width);
  const pixels = await canvasPixels(page, '#bench');
  await context.close();
  expect(errors).toEqual([]);
  return { css, pixels };
}

test('the bench at device ratio 2', async ({ browser }) => {
  const one = await benchAt(browser, 1);
  const two = await benchAt(browser, 2);
  expect(two.pixels.width).toBe(Math.round(2 * two.css));
  expect(one.pixels.width).toBe(Math.round(one.css));

  const runs1 = redRuns(one.pixels, 1), runs2 = redRuns(two.pixels, 2);
  expect(runs1.size).toBeGreaterThan(0);
  expect(commonest(runs2)).toBe(2 * commonest(runs1));

  // Around the glyph every pixel is a colour of the picture: no blended edges.
  const palette = new Set([white, red, 0x000000, 0x008000, 0x0000ff, 0x000080, 0x800080, 0x00ffff, 0xff00ff]);
  const blended = [];
  let finer = false;
  const p = two.pixels;
  for (let y = 0; y + 1 < p.height; y += 2) {
    for (let x = (lens1Column - 12) * 2; x < (lens1Column + 12) * 2; x += 2) {
      const block = [p.rgb(x, y), p.rgb(x + 1, y), p.rgb(x, y + 1), p.rgb(x + 1, y + 1)];
      for (const c of block) if (!palette.has(c)) blended.push(c.toString(16));
      if (block.some((c) => c !== block[0])) finer = true;
    }
  }
  expect(blended.slice(0, 5)).toEqual([]);
  expect(finer).toBe(true);
});
