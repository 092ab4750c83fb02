// The page audited with axe-core for WCAG 2.0, 2.1 and 2.2 A and AA and axe's best practices:
// no violation on any page, with the experiments running and their graphs shown, with each
// kind of dialog open (the range dialog, About, a question of the search) and with the help
// open (at its top and at a table), on a phone held upright and on a laptop, in English and
// German. One browser context per screen and language serves all its scenes.
import AxeBuilder from '@axe-core/playwright';
import { test, expect, open } from './fixture.mjs';

const Tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
// axe-core's rules of those kinds that it leaves out unless asked, still marked experimental:
// whether a control's visible words are in its name, among them.
const Experimental = ['css-orientation-lock', 'focus-order-semantics', 'label-content-name-mismatch',
                      'p-as-heading', 'table-fake-caption', 'td-has-header'];
async function audit(page) {
  const results = await new AxeBuilder({ page }).withTags(Tags)
    .options({ rules: Object.fromEntries(Experimental.map((rule) => [rule, { enabled: true }])) }).analyze();
  const ran = ['passes', 'violations', 'incomplete', 'inapplicable'].flatMap((kind) => results[kind].map((r) => r.id));
  expect(ran, 'the experimental rules asked for ran').toEqual(expect.arrayContaining(Experimental));
  return results;
}

const screens = [
  { name: 'phone', viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true },
  { name: 'laptop', viewport: { width: 1280, height: 800 } },
];
const languages = ['en', 'de'];

// The violations as lines a person reads: the rule, its impact and words, and every element
// it found with what is wrong there.
function readable(violations) {
  return violations.map((v) => [
    `${v.id} (${v.impact}): ${v.help}`,
    ...v.nodes.map((node) => `    ${node.target.join(' ')}\n      ${node.failureSummary.replace(/\n/g, '\n      ')}`),
  ].join('\n')).join('\n');
}

const idle = (page) => page.waitForFunction(() => !window.zoomlens.busy());
const lensPosition = (page, n) => page.locator('.lens').nth(n - 1).getByRole('spinbutton').nth(1);
const dialogOpen = (page) => page.locator('#dialogLayer [role=dialog], #dialogLayer [role=alertdialog]');

async function stepLens(page, n, count) {
  const edit = lensPosition(page, n);
  await edit.focus();
  for (let k = 0; k < Math.abs(count); ++k) await page.keyboard.press(count > 0 ? 'ArrowUp' : 'ArrowDown');
  await idle(page);
}

async function startExperiment(page, name) {
  await page.locator(`#tab${name === 'varifocal' ? 2 : 3}`).click();
  await page.locator(`#${name}Start button.start`).click();
  await idle(page);
}

// Each scene starts from the page opened afresh and audits the page at each of its `checks`:
// what brings the page there, and what it is called in a failure.
const scenes = [
  {
    name: 'the pages and About',
    checks: [
      ['Introduction', async () => {}],
      ['Ray tracing', (page) => page.locator('#tab1').click()],
      ['Varifocal, its Start panel', (page) => page.locator('#tab2').click()],
      ['Zoom, its Start panel', (page) => page.locator('#tab3').click()],
      ['About', async (page) => {
        await page.locator('#aboutButton').click();
        await expect(dialogOpen(page)).toBeVisible();
      }],
    ],
  },
  {
    name: 'the varifocal experiment and a range dialog',
    checks: [
      ['Varifocal, started with its graphs', async (page) => {
        await startExperiment(page, 'varifocal');
        await stepLens(page, 2, 3);
        await expect(page.locator('#graph1')).toBeVisible();
      }],
      ['the top graph\'s range dialog', async (page) => {
        await page.locator('#graph1').click();
        await expect(dialogOpen(page)).toBeVisible();
      }],
    ],
  },
  {
    name: 'the zoom experiment',
    checks: [
      ['Zoom, started with its graphs', async (page) => {
        await startExperiment(page, 'zoom');
        await stepLens(page, 2, 4);
        await expect(page.locator('#graph3')).toBeVisible();
      }],
    ],
  },
  {
    name: 'a question of the search',
    checks: [
      ['the warning of a failing zoom search', async (page) => {
        await page.locator('#tab1').click();
        await stepLens(page, 3, -200);
        await page.locator('#tab3').click();
        await page.locator('#zoomStart button.start').click();
        await expect(page.locator('#dialogLayer [role=alertdialog]')).toBeVisible();
      }],
    ],
  },
  {
    name: 'the help',
    checks: [
      ['the help at its top', async (page) => {
        await page.locator('#helpButton').click();
        await expect(page.locator('#helpDocument h1')).toBeVisible();
      }],
      ['the help at the section of its first table, reached by its contents', async (page) => {
        const section = await page.locator('#helpDocument table').first().evaluate((table) => {
          let heading = table.parentElement;
          while (!/^H[1-3]$/.test(heading.tagName)) heading = heading.previousElementSibling;
          return heading.querySelector('[id]').id;
        });
        await page.locator(`#helpDocument ul a[href="#${section}"]`).first().click();
        await expect(page.locator(`#${section}`)).toBeInViewport();
      }],
    ],
  },
];

for (const screen of screens) {
  for (const lang of languages) {
    test.describe(`audit on a ${screen.name} in ${lang}`, () => {
      let context, page;
      const problems = [];
      test.beforeAll(async ({ browser }) => {
        const { viewport, hasTouch = false, isMobile = false } = screen;
        context = await browser.newContext({ viewport, hasTouch, isMobile, baseURL: process.env.ZOOMLENS_URL, locale: 'en-GB' });
        page = await context.newPage();
        page.on('console', (message) => {
          if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
        });
        page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      });
      test.afterAll(() => context.close());

      for (const scene of scenes) {
        test(scene.name, async () => {
          test.setTimeout(240_000); // a shared machine's load slows axe-core many times over
          await open(page, lang);
          const failures = [];
          for (const [where, reach] of scene.checks) {
            await reach(page);
            await page.evaluate(() => document.fonts.ready);
            const { violations } = await audit(page);
            if (violations.length > 0) failures.push(`${where}:\n${readable(violations)}`);
          }
          expect(failures.length, `axe-core violations:\n${failures.join('\n\n')}`).toBe(0);
          expect(problems, 'console errors and unhandled rejections').toEqual([]);
        });
      }
    });
  }
}

// The help's anchors have ids of their own inside the page, and each of its links to a place in
// it leads there, in both languages: the page's own ids (#bench, #graphs) stay the page's.
for (const lang of languages) {
  test(`the help's links lead to its own anchors in ${lang}`, async ({ page }) => {
    await open(page, lang);
    await page.locator('#helpButton').click();
    await expect(page.locator('#helpDocument h1')).toBeVisible();
    const { outside, links, missing, clashes } = await page.evaluate(() => {
      const help = document.getElementById('helpDocument');
      const outside = [...document.querySelectorAll('[id]')].filter((el) => !help.contains(el)).map((el) => el.id);
      const ids = [...help.querySelectorAll('[id]')].map((el) => el.id);
      const links = [...help.querySelectorAll('a[href^="#"]')].map((a) => a.getAttribute('href').slice(1));
      return { outside, links, missing: links.filter((id) => !ids.includes(id)),
               clashes: ids.filter((id) => outside.includes(id) || help.querySelectorAll(`[id="${id}"]`).length > 1) };
    });
    expect(outside).toEqual(expect.arrayContaining(['bench', 'graphs']));
    expect(links.length).toBeGreaterThan(20);
    expect(missing).toEqual([]);
    expect(new Set(clashes)).toEqual(new Set());
    // Following links: the section it names comes to the top of the help, the page's own
    // element of that name stays where it is.
    for (const name of ['bench', 'graphs', 'keyboard']) {
      await page.locator(`#helpDocument ul a[href="#help-${name}"]`).first().click();
      await expect(page.locator(`#help-${name}`)).toBeInViewport();
      expect(await page.evaluate(() => location.hash)).toBe('');
    }
    await page.locator('#helpContents').click();
    await expect(page.locator('#help-contents')).toBeInViewport();
  });
}
