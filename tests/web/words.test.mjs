// Every word the page shows or tells a screen reader is in the user's language: each
// accessible name and each label, title or description an element carries differs from the
// English page's unless the catalogue translates it with the same words. The graphs' tick
// labels write the language's decimal separator, and the instructions show only while what
// they say can be done.
import { test, expect, open } from './fixture.mjs';

const languages = [
  { lang: 'de', separator: ',' },
  { lang: 'fr', separator: ',' },
  { lang: 'es', separator: ',' },
];

// The language menu names each language in its own words, in every language.
const endonyms = ['English', 'Deutsch', 'Français', 'Español'];

// Brings the page into a state a student sees.
const states = {
  introduction: async () => {},
  'ray tracing': async (page) => page.locator('#tab1').click(),
  'zoom lens, before Start': async (page) => page.locator('#tab3').click(),
  'zoom lens, running': async (page) => {
    await page.locator('#tab3').click();
    await page.locator('#zoomStart button.start').click();
    await expect(page.locator('#graph3')).toBeVisible();
  },
  'range dialog': async (page) => {
    await page.locator('#tab3').click();
    await page.locator('#zoomStart button.start').click();
    await page.locator('#graph1').click();
    await expect(page.getByRole('dialog')).toBeVisible();
  },
};

// The accessible names of the page as the browser computes them, keyed by role and their
// order among that role's names; and every naming attribute of every element, keyed by the
// element's place in the document.
async function wordsOf(page) {
  const names = {};
  const seen = {};
  for (const line of (await page.locator('body').ariaSnapshot()).split('\n')) {
    // A line with YAML's special characters comes in single quotes, its own doubled.
    const match = /^\s*- ('?)([\w-]+) "((?:[^"\\]|\\.)*)"/.exec(line);
    if (!match)
      continue;
    const [, quoted, role, name] = match;
    seen[role] = (seen[role] ?? 0) + 1;
    names[`${role} ${seen[role]}`] = JSON.parse(`"${quoted ? name.replace(/''/g, "'") : name}"`);
  }
  const attributes = await page.evaluate(() => {
    const naming = ['aria-label', 'title', 'aria-description', 'alt', 'placeholder',
                    'aria-valuetext', 'aria-roledescription'];
    const out = { 'document title': document.title };
    [...document.querySelectorAll('body *')].forEach((element, n) => {
      const where = element.id ? `#${element.id}` : `${element.tagName.toLowerCase()} ${n}`;
      for (const attribute of naming) {
        const value = element.getAttribute(attribute);
        if (value)
          out[`${where} ${attribute}`] = value;
      }
      // The element another one is named by.
      for (const id of (element.getAttribute('aria-labelledby') ?? '').split(/\s+/).filter(Boolean))
        out[`${where} labelled by #${id}`] = document.getElementById(id)?.textContent.trim() ?? '';
    });
    return out;
  });
  return { ...names, ...attributes };
}

// The words the catalogue of `lang` leaves as they are in English (its mnemonic markers
// dropped): "OK" in German, say.
async function sameInTranslation(page, lang) {
  const catalogue = await page.evaluate(async (lang) => (await fetch(`lang/${lang}.json`)).json(), lang);
  const plain = (text) => text.replace(/&(&?)/g, '$1');
  const same = new Set(endonyms);
  for (const texts of Object.values(catalogue)) {
    for (const [source, translation] of Object.entries(texts)) {
      if (plain(source) === plain(translation))
        same.add(plain(source));
    }
  }
  return same;
}

for (const { lang } of languages) {
  for (const [state, reach] of Object.entries(states)) {
    test(`${lang}: no English name left, ${state}`, async ({ page }) => {
      await open(page, 'en');
      await reach(page);
      const english = await wordsOf(page);
      await open(page, lang);
      await reach(page);
      const translated = await wordsOf(page);
      const same = await sameInTranslation(page, lang);
      expect(Object.keys(translated).sort()).toEqual(Object.keys(english).sort());
      const untranslated = Object.entries(english).filter(([where, words]) =>
        /\p{L}/u.test(words) && translated[where] === words && !same.has(words));
      expect(untranslated, 'names still in English').toEqual([]);
    });
  }
}

// Every text the page's text engine draws into a picture, kept as it is drawn.
async function recordDrawnTexts(page) {
  await page.addInitScript(() => {
    window.__drawn = [];
    const fillText = CanvasRenderingContext2D.prototype.fillText;
    CanvasRenderingContext2D.prototype.fillText = function (text, ...rest) {
      window.__drawn.push(String(text));
      return fillText.call(this, text, ...rest);
    };
  });
}

for (const { lang, separator } of [{ lang: 'en', separator: '.' }, ...languages]) {
  test(`${lang}: the graphs' tick labels write "${separator}"`, async ({ page }) => {
    await recordDrawnTexts(page);
    await open(page, lang);
    await states['zoom lens, running'](page);
    const drawn = await page.evaluate(() => window.__drawn);
    // The labels with decimals: the top graph's magnification axis, -1.0 to 1.0.
    const decimals = drawn.filter((text) => /^\s*-?\d+[.,]\d$/.test(text));
    expect(decimals).toContain(`-1${separator}0`);
    expect(decimals).toContain(`1${separator}0`);
    expect(decimals.filter((text) => !text.includes(separator))).toEqual([]);
  });
}

test('the drag hint and the advice to set up first show only while they hold', async ({ page }) => {
  await open(page, 'en');
  const hint = page.locator('#dragHint');
  await page.locator('#tab1').click();
  await expect(hint).toBeVisible();
  for (const [tab, panel] of [['#tab2', '#varifocalStart'], ['#tab3', '#zoomStart']]) {
    await page.locator(tab).click();
    await expect(hint).toBeVisible();
    await expect(page.locator(`${panel} .setUpFirst`)).toBeVisible();
    await page.locator(`${panel} button.start`).click();
    await expect(page.locator('#graph1')).toBeVisible();
    // Only lens 2 moves now, by its buttons, and no focal length can be changed.
    await expect(hint).toBeHidden();
    await expect(page.locator(panel)).toBeHidden();
  }
  await page.locator('#tab1').click();
  await expect(hint).toBeVisible();
});
