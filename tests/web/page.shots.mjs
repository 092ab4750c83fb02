// The page at a phone's size held upright and sideways, a laptop's and a projector's, at
// device ratios 1 and 2, and in German at ratio 1 (a large projector's in English at ratio 1):
// the Introduction, the Ray tracing page, the Varifocal page's Start panel and a running zoom
// experiment with its graphs, in build-web/shots/<width>x<height>@<ratio>[-de]-<what>.png (the
// whole page, scrolled too; on a touch screen one picture a screen, -2, -3 and on for the
// screens below the first).
import { test } from '@playwright/test';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { open } from './fixture.mjs';

const shots = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build-web/shots');
const sizes = [[360, 740], [740, 360], [1280, 800], [1920, 1080], [3840, 2160]];

for (const [width, height] of sizes) {
  // The largest screen in English at ratio 1 only: its pictures are large enough.
  const kinds = width > 2000 ? [[1, 'en']] : [[1, 'en'], [2, 'en'], [1, 'de']];
  for (const [ratio, lang] of kinds) {
    test(`${width}x${height} at ratio ${ratio} in ${lang}`, async ({ browser }) => {
      const phone = Math.min(width, height) < 600; // a touch screen
      const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, viewport: { width, height },
                                                 deviceScaleFactor: ratio, hasTouch: phone, isMobile: phone });
      const page = await context.newPage();
      await open(page, lang);
      const shot = async (what) => {
        await page.evaluate(() => document.fonts.ready);
        const name = `${width}x${height}@${ratio}${lang === 'en' ? '' : `-${lang}`}-${what}`;
        if (phone) {
          // A whole-page capture lays the page out for a mouse again, so a touch screen's page
          // is taken a screen at a time, as the student scrolls through it.
          const screens = await page.evaluate(() => Math.ceil(document.documentElement.scrollHeight / window.innerHeight));
          for (let k = 0; k < screens; ++k) {
            await page.evaluate((k) => window.scrollTo(0, k * window.innerHeight), k);
            await page.screenshot({ path: path.join(shots, `${name}${k === 0 ? '' : `-${k + 1}`}.png`) });
          }
          await page.evaluate(() => window.scrollTo(0, 0));
        } else {
          await page.screenshot({ path: path.join(shots, `${name}.png`), fullPage: true });
        }
        // Sideways scrolling of the page itself, which only the bench may need.
        const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        if (wide > 0) console.log(`${width}x${height}@${ratio} ${what}: the page scrolls sideways by ${wide} px`);
      };
      await shot('introduction');
      // The pages by their tabs, in whatever language.
      await page.locator('#tab1').click();
      await shot('raytracing');
      await page.locator('#tab2').click();
      await shot('varifocal');
      await page.locator('#tab3').click();
      await page.locator('#zoomStart button.start').click();
      const p2 = page.getByRole('spinbutton').nth(3); // lens 2's position
      await p2.focus();
      for (let k = 0; k < 6; ++k) await p2.press('ArrowUp');
      await shot('zoom');
      await context.close();
    });
  }
}
