// The browser draws the figures (text left out) of the scenes in tests/support/figurescenes
// pixel for pixel as the desktop's canvas does: drawn by the browser build's surface, put on
// canvases and read back from them, at drawing ratios 1 and 2, their digests are the desktop's.
import { test, expect } from './fixture.mjs';

test('the figure scenes on canvases equal the desktop pictures', async ({ page }) => {
  await page.goto(`${process.env.ZOOMLENS_TEST_URL}figures.html`);
  await page.waitForFunction(() => window.testsReady === true);
  const desktop = await page.evaluate(() => window.desktopDigests());
  expect(Object.keys(desktop).length).toBe(6);
  const browser = await page.evaluate(() => ({ ...window.figures(1), ...window.figures(2) }));
  expect(browser).toEqual(desktop);
});
