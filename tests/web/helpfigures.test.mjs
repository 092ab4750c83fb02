// The help's figures in the page: in every language each figure of the document loads from
// the site, the language's own drawing where it has one, and a screen of twice the pixels
// gets the drawing at twice the pixels (the figure's srcset).
import { test, expect, open } from './fixture.mjs';

// Every figure of the open help document, once all have loaded: the file the page took
// (relative to the site) and the picture's size in pixels.
async function shownFigures(page) {
  const help = page.locator('#helpDocument');
  await expect(help.locator('figure img').first()).toBeVisible();
  await help.locator('figure img').evaluateAll((images) => Promise.all(images.map((image) =>
    image.complete ? null : new Promise((done) => { image.onload = image.onerror = done; }))));
  return help.locator('figure img').evaluateAll((images) => images.map((image) => ({
    file: new URL(image.currentSrc).pathname.replace(/^.*?\/figures\//, 'figures/'),
    width: image.naturalWidth,
    height: image.naturalHeight,
    alt: image.alt,
  })));
}

for (const [lang, ratio] of [['en', 1], ['de', 2], ['fr', 1], ['es', 2]]) {
  test.describe(`at ${ratio}x`, () => {
    test.use({ deviceScaleFactor: ratio });
    test(`the help's figures in ${lang}`, async ({ page }) => {
      await open(page, lang);
      await page.keyboard.press('F1');
      const figures = await shownFigures(page);
      expect(figures.length).toBe(7);
      for (const figure of figures) {
        expect(figure.width, figure.file).toBeGreaterThan(0);
        expect(figure.alt.length, figure.file).toBeGreaterThan(40);
        expect(figure.file.endsWith('@2x.png'), figure.file).toBe(ratio === 2);
      }
      // The drawings with words are the language's own; the graphs of symbols are shared.
      const own = figures.filter((f) => f.file.startsWith(`figures/${lang}/`)).length;
      expect(own).toBe(lang === 'en' ? 0 : 5);
      if (process.env.ZOOMLENS_HELP_SHOT) {
        await page.locator('#helpDocument figure').nth(1).scrollIntoViewIfNeeded();
        await page.screenshot({ path: `${process.env.ZOOMLENS_HELP_SHOT}-${lang}.png` });
      }
    });
  });
}
