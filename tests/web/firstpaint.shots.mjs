// Screenshots of the page's first paint for a person to look at (not a test), beside the
// others in build-web/shots/: the Varifocal page in German on a phone and on a projector,
// as soon as the page has parsed (the CPU six times slower and the module held back, so that
// it is still on its way) and once it works: <width>x<height>-de-varifocal-first.png and -ready.png.
//   node_modules/.bin/playwright test -c tests/web/shots.config.mjs firstpaint
import { test } from '@playwright/test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const shots = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/shots');

for (const [width, height] of [[360, 740], [1920, 1080]]) {
  test(`the first paint at ${width}x${height}`, async ({ browser }) => {
    const phone = width < 600;
    const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, viewport: { width, height },
                                               hasTouch: phone, isMobile: phone, locale: 'en-GB' });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
    await page.route(/zoomlens\.wasm$/, async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 3000));
      await route.continue();
    });
    await page.goto('/?lang=de#varifocal', { waitUntil: 'domcontentloaded' });
    await page.screenshot({ path: path.join(shots, `${width}x${height}-de-varifocal-first.png`) });
    await page.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
    await page.evaluate(() => window.zoomlens.ready);
    await page.evaluate(() => document.fonts.ready);
    await page.screenshot({ path: path.join(shots, `${width}x${height}-de-varifocal-ready.png`) });
    await context.close();
  });
}
