// Lens systems typed and stepped in the page, and lens 1 dragged with the mouse and with a
// finger: the controls and the status line end exactly as the desktop's (tests/shared).
import { test, expect, open, tab, status, focal, position, inSystem, typeInto, step, shownText,
         lensSystems, lensDrags } from './fixture.mjs';

for (const row of lensSystems()) {
  test(`typed and stepped: ${row.line.replaceAll('\t', ' ')}`, async ({ page }) => {
    await open(page);
    await tab(page, 'Ray tracing').click();
    for (const n of [1, 2, 3]) await typeInto(focal(page, n), row.lenses[n - 1].focal);
    await focal(page, 1).focus(); // leaves the last edit
    // Positions are stepped: the lenses that move right first, lens 3 to 1, then those that
    // move left, lens 1 to 3.
    for (const [n, direction] of [[3, 1], [2, 1], [1, 1], [1, -1], [2, -1], [3, -1]]) {
      const now = Number(await position(page, n).getAttribute('aria-valuenow'));
      const presses = (Number(row.lenses[n - 1].position) - now) * direction;
      if (presses > 0) await step(position(page, n), presses * direction);
    }
    for (const n of [1, 2, 3]) {
      if (await inSystem(page, n).isChecked() !== row.lenses[n - 1].in) await inSystem(page, n).click();
    }
    for (const key of row.keys) {
      await step(key.field === 'position' ? position(page, key.lens) : focal(page, key.lens), key.count);
    }
    const shown = [];
    for (const n of [1, 2, 3]) shown.push(focal(page, n), position(page, n));
    for (let i = 0; i < 6; ++i) await expect.poll(() => shownText(shown[i])).toBe(row.shown[i]);
    await expect(status(page)).toHaveText(row.status);
  });
}

// The middle of drawing column `column` of the desktop's bench picture (679 units wide), in
// page coordinates: on a window narrower than that bench the page draws it narrower, and the
// point is the column where the same millimetre lies there.
async function columnPoint(page, column) {
  const box = await page.locator('#bench').boundingBox();
  const { width, shown } = await page.evaluate((column) => {
    const { view } = window.zoomlens;
    const width = view.benchWidth();
    return { width, shown: width === 679 ? column : view.benchX((column - 20) * 3000 / (679 - 20)) };
  }, column);
  return { x: box.x + (shown + 0.5) * box.width / width, y: box.y + box.height / 2 };
}

// Lens 1's column at 400 mm, as the desktop's bench view puts it.
const lens1Column = 20 + Math.round(400 * (679 - 20) / 3000);

for (const row of lensDrags()) {
  test(`mouse drag of lens 1 through ${row.columns.join(', ')}`, async ({ page }) => {
    await open(page);
    await tab(page, 'Ray tracing').click();
    const start = await columnPoint(page, lens1Column);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (const column of row.columns) {
      const to = await columnPoint(page, column);
      await page.mouse.move(to.x, to.y, { steps: 4 });
    }
    await page.mouse.up();
    await expect.poll(() => shownText(position(page, 1))).toBe(row.position);
    await expect(status(page)).toHaveText(row.status);
  });
}

// A tablet shows the bench at its size, a phone narrower (drawn to fit its width): there lens 1
// lands within half a column of the desktop's millimetre, exactly at a limit.
for (const viewport of [{ width: 740, height: 900 }, { width: 360, height: 740 }])
test.describe(`on a ${viewport.width} px touch screen`, () => {
  test.use({ hasTouch: true, isMobile: true, viewport });
  for (const row of lensDrags()) {
    test(`finger drag of lens 1 through ${row.columns.join(', ')}`, async ({ page }) => {
      await open(page);
      await tab(page, 'Ray tracing').tap();
      const cdp = await page.context().newCDPSession(page);
      const touch = (type, point) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
      let at = await columnPoint(page, lens1Column);
      await touch('touchStart', at);
      for (const column of row.columns) {
        const to = await columnPoint(page, column);
        for (let k = 1; k <= 4; ++k)
          await touch('touchMove', { x: at.x + (to.x - at.x) * k / 4, y: at.y });
        at = to;
      }
      await touch('touchEnd');
      const width = await page.evaluate(() => window.zoomlens.view.benchWidth());
      if (width === 679 || ['75', '825'].includes(row.position)) {
        await expect.poll(() => shownText(position(page, 1))).toBe(row.position);
        await expect(status(page)).toHaveText(row.status);
      } else {
        const perColumn = 3000 / (width - 20);
        await expect.poll(async () => Math.abs(Number(await shownText(position(page, 1))) - Number(row.position)))
          .toBeLessThanOrEqual(perColumn / 2 + 1);
      }
    });
  }
});
