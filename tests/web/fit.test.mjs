// The page fills any window: on each window of the table, from a phone to a large projector,
// the activity takes the zoom that fills the width or the height (whichever binds) on every
// page alike, never scrolls sideways, and shows every picture at one canvas pixel per device
// pixel; a phone keeps every text of the pictures at 11 CSS pixels or more (its bench drawn
// narrower, not smaller), which a screenshot of the scale strip bears out, and its graphs
// under the bench, beside it once turned on its side. Zoom in from the
// fit leaves every graph within reach, and the fit follows the window until the user picks a
// zoom.
import { test, expect, open, tab, command, position } from './fixture.mjs';

// `fills`: the share of the binding side the activity must fill (none on a phone, where the
// activity at 100 % is larger than the window and scrolls down).
const windows = [
  { name: 'phone', width: 360, height: 740, ratio: 2, touch: true },
  { name: 'phone on its side', width: 740, height: 360, ratio: 2, touch: true },
  { name: 'tablet', width: 768, height: 1024, ratio: 2, touch: true, fills: 0.95 },
  { name: 'laptop', width: 1280, height: 800, ratio: 1, fills: 0.95 },
  { name: 'projector', width: 1920, height: 1080, ratio: 1, fills: 0.95 },
  { name: 'projector at ratio 2', width: 1920, height: 1080, ratio: 2, fills: 0.95 },
  { name: 'large projector', width: 3840, height: 2160, ratio: 1, fills: 0.95 },
];

// What the page shows now: its zoom, the activity's box, whether it scrolls, and for each
// picture shown its canvas's pixels against its box and the smallest text drawn on it in
// CSS pixels (the drawing's font size times the CSS pixels a drawing unit takes).
const measure = (page) => page.evaluate(() => {
  const { view } = window.zoomlens;
  const root = document.documentElement, app = document.getElementById('app').getBoundingClientRect();
  const pictures = ['bench', 'scale', 'graph1', 'graph2', 'graph3'].map((id, n) => {
    const canvas = document.getElementById(id), box = canvas.getBoundingClientRect();
    if (box.width === 0) return null;
    const drawingWidth = n < 2 ? view.benchWidth() : 262;
    return { id, pixelWidth: canvas.width, pixelHeight: canvas.height,
             deviceWidth: box.width * devicePixelRatio, deviceHeight: box.height * devicePixelRatio,
             smallestText: view.smallestText(n) * box.width / drawingWidth };
  }).filter((picture) => picture);
  const bench = document.getElementById('bench').getBoundingClientRect();
  const graph = document.getElementById('graph1').getBoundingClientRect();
  return { zoom: Number(document.getElementById('app').style.zoom || 1), width: app.width, height: app.height,
           graphsBeside: graph.width > 0 && graph.left >= bench.right, graphsUnder: graph.width > 0 && graph.top >= bench.bottom,
           sideways: root.scrollWidth > window.innerWidth, down: root.scrollHeight > window.innerHeight, pictures };
});

// The ink of the scale's number "1000" in a screenshot of the scale strip: its height in CSS
// pixels (the rows below the tick that hold a dark pixel near the tick's column): a serif
// digit's ink is a little over half of its font size.
async function numberInk(page) {
  const shot = await page.locator('#scale').screenshot();
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    [canvas.width, canvas.height] = [image.width, image.height];
    const context = canvas.getContext('2d', { willReadFrequently: true });
    context.drawImage(image, 0, 0);
    const scale = document.getElementById('scale'), box = scale.getBoundingClientRect();
    const perUnit = image.width / window.zoomlens.view.benchWidth(); // device pixels a unit
    const column = Math.round(window.zoomlens.view.benchX(1000) * perUnit);
    const reach = Math.round(15 * perUnit);
    const pixels = context.getImageData(column - reach, 0, 2 * reach, image.height).data;
    const dark = [];
    for (let y = 0; y < image.height; ++y) {
      let any = false;
      for (let x = 0; x < 2 * reach && !any; ++x) {
        const i = 4 * (y * 2 * reach + x);
        any = pixels[i] + pixels[i + 1] + pixels[i + 2] < 384;
      }
      dark.push(any);
    }
    // The last run of dark rows is the number (the tick is the first).
    const last = dark.lastIndexOf(true);
    let first = last;
    while (first > 0 && dark[first - 1]) --first;
    return (last - first + 1) * box.height / image.height;
  }, shot.toString('base64'));
}

for (const size of windows) {
  test(`${size.name}, ${size.width}x${size.height} at ratio ${size.ratio}`, async ({ browser }) => {
    const context = await browser.newContext({
      baseURL: process.env.ZOOMLENS_URL, viewport: { width: size.width, height: size.height },
      deviceScaleFactor: size.ratio, hasTouch: !!size.touch,
      isMobile: !!size.touch && Math.min(size.width, size.height) < 600 });
    const page = await context.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(e.message));
    await open(page);

    const seen = [await measure(page)];
    await tab(page, 'Ray tracing').click();
    seen.push(await measure(page));
    if (size.width < 600) {
      // The scale's numbers, as drawn and as a screenshot shows them.
      const text = seen[1].pictures.find((p) => p.id === 'scale').smallestText;
      const ink = await numberInk(page);
      expect(ink).toBeGreaterThan(0.5 * text);
      expect(ink).toBeLessThan(0.8 * text);
    }
    await tab(page, 'Zoom lens').click();
    // Before Start the page shows its Start panel, which may make it the tallest page.
    seen.push(await measure(page));
    await page.getByRole('button', { name: 'Start the zoom experiment', exact: true }).click();
    await position(page, 2).focus();
    await page.keyboard.press('ArrowUp');
    await expect(page.locator('#graph3')).toBeVisible();
    seen.push(await measure(page));

    for (const shown of seen) {
      expect(shown.zoom, 'one zoom on every page').toBe(seen[0].zoom);
      expect(shown.sideways, 'sideways scrolling').toBe(false);
      if (size.fills) expect(shown.down, 'scrolling down').toBe(false);
      for (const picture of shown.pictures) {
        expect(Math.abs(picture.pixelWidth - picture.deviceWidth), picture.id).toBeLessThanOrEqual(1);
        expect(Math.abs(picture.pixelHeight - picture.deviceHeight), picture.id).toBeLessThanOrEqual(1);
        expect(picture.smallestText, `${picture.id}'s smallest text`).toBeGreaterThanOrEqual(11);
      }
    }
    expect(seen[3].pictures.map((p) => p.id)).toEqual(['bench', 'scale', 'graph1', 'graph2', 'graph3']);
    // The graphs beside the bench wherever they have the room (a phone on its side too),
    // under it on a phone held upright.
    expect(seen[3].graphsBeside, 'the graphs beside the bench').toBe(size.width >= 700);
    expect(seen[3].graphsUnder, 'the graphs under the bench').toBe(size.width < 700);
    if (size.fills) {
      // The binding side filled: the width, or the tallest page's height.
      const tallest = Math.max(...seen.map((shown) => shown.height));
      expect(Math.max(seen[0].width / size.width, tallest / size.height)).toBeGreaterThanOrEqual(size.fills);
      expect(seen[0].zoom).toBeGreaterThan(1);
    } else {
      expect(seen[0].zoom).toBe(1);
    }
    await context.close();
    expect(errors).toEqual([]);
  });
}

test.describe('on a projector', () => {
  test.use({ viewport: { width: 1920, height: 1080 } });

  test('Zoom in from the fit leaves every graph within reach by scrolling', async ({ page }) => {
    await open(page, 'en', '#zoom');
    const fitted = (await measure(page)).zoom;
    await page.getByRole('button', { name: 'Start the zoom experiment', exact: true }).click();
    await position(page, 2).focus();
    await page.keyboard.press('ArrowUp');
    await command(page, 'Zoom in').click();
    const zoomed = await measure(page);
    expect(zoomed.zoom).toBe([1, 1.25, 1.5, 2, 2.5, 3].find((z) => z > fitted));
    expect(zoomed.sideways).toBe(false);
    for (const id of ['graph1', 'graph2', 'graph3', 'bench']) {
      await page.locator(`#${id}`).scrollIntoViewIfNeeded();
      const box = await page.locator(`#${id}`).evaluate((element) => {
        const r = element.getBoundingClientRect();
        return { top: r.top, bottom: r.bottom, left: r.left, right: r.right };
      });
      expect(box.top, id).toBeGreaterThanOrEqual(0);
      expect(box.bottom, id).toBeLessThanOrEqual(1080 + 0.5);
      expect(box.left, id).toBeGreaterThanOrEqual(0);
      expect(box.right, id).toBeLessThanOrEqual(1920);
    }
    // Fit to window goes back to the fit, and follows the window again.
    await command(page, 'Fit to window').click();
    expect((await measure(page)).zoom).toBe(fitted);
    await expect(command(page, 'Fit to window')).toBeDisabled();
    await page.setViewportSize({ width: 1280, height: 800 });
    await expect.poll(async () => (await measure(page)).zoom).toBeLessThan(fitted);
  });
});

test.describe('on a phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });

  test('turned on its side, the bench widens at once, and back', async ({ page }) => {
    await open(page, 'en', '#raytracing');
    const benchWidth = () => page.evaluate(() => window.zoomlens.view.benchWidth());
    const portrait = await benchWidth();
    expect(portrait).toBeLessThan(360);
    expect(portrait).toBeGreaterThan(300);
    await page.setViewportSize({ width: 740, height: 360 });
    await expect.poll(benchWidth).toBe(679);
    const shown = await measure(page);
    expect(shown.zoom).toBe(1);
    expect(shown.sideways).toBe(false);
    await page.setViewportSize({ width: 360, height: 740 });
    await expect.poll(benchWidth).toBe(portrait);
    // The millimetres map onto the narrower bench's columns and back within half a column.
    const mapped = await page.evaluate(() => {
      const { view } = window.zoomlens;
      return { mm: view.benchMM(view.benchX(1500)), perColumn: 3000 / (view.benchWidth() - 20) };
    });
    expect(Math.abs(mapped.mm - 1500)).toBeLessThanOrEqual(mapped.perColumn / 2 + 1);
  });
});
