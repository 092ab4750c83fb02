// The page's first paint: from the very first frame the page shows only the chosen language
// and the address's page (however slow the computer, however late the catalogue), its built
// HTML holds the English texts, it reads with scripts off, and nothing moves once shown.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test, expect } from './fixture.mjs';
import { writePage } from '../../web/tools/writepage.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.env.ZOOMLENS_SITE || path.join(root, 'build-web/site');

// Words only one language has: a frame that shows one of them where another language was
// chosen shows the wrong language.
const onlyIn = {
  en: ['Ray tracing', 'Zoom lens activity', 'Copy data', 'Zoom out'],
  de: ['Einführung', 'Strahlengang', 'Lernprogramm', 'Daten kopieren'],
  fr: ['Tracé de rayons', 'Copier les données'],
  es: ['Introducción', 'Trazado de rayos', 'Copiar datos'],
};

// The addresses: the browser's own language (a context's locale), the language and page the
// page must show.
const cases = [
  { address: '/?lang=de#raytracing', locale: 'en-GB', lang: 'de', page: 'raytracing' },
  { address: '/?lang=fr#zoom', locale: 'en-GB', lang: 'fr', page: 'zoom' },
  { address: '/?lang=en#varifocal', locale: 'de-DE', lang: 'en', page: 'varifocal' },
  { address: '/', locale: 'de-DE', lang: 'de', page: 'introduction' },
  { address: '/?lang=es', locale: 'fr-FR', lang: 'es', page: 'introduction' },
  { address: '/', locale: 'en-GB', lang: 'en', page: 'introduction' },
];

// How the page is loaded: as served, on a computer six times slower, and with the catalogue
// arriving long after the module.
const conditions = {
  'as served': async () => {},
  'with the CPU 6x slower': async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
  },
  'with the catalogue late': async (page) => {
    await page.route(/\/lang\/\w+\.json$/, async (route) => {
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await route.continue();
    });
  },
};

// Records, at every animation frame from the first and at every change of the document, what
// the activity shows: its visible text and its page, only while it can be seen.
function recordFrames() {
  window.__frames = [];
  let last = '';
  const record = () => {
    const app = document.getElementById('app');
    if (!app)
      return;
    const style = getComputedStyle(app);
    if (style.visibility === 'hidden' || style.display === 'none')
      return;
    const introduction = document.getElementById('introduction');
    const benchPage = document.getElementById('benchPage');
    const page = introduction && !introduction.hidden ? 'introduction'
      : benchPage && !benchPage.hidden ? benchPage.dataset.page : 'none';
    const frame = { page, text: app.innerText };
    const key = JSON.stringify(frame);
    if (key !== last) {
      last = key;
      window.__frames.push(frame);
    }
  };
  new MutationObserver(record).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
  const everyFrame = () => {
    record();
    requestAnimationFrame(everyFrame);
  };
  requestAnimationFrame(everyFrame);
}

async function waitReady(page) {
  await page.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
  await page.evaluate(() => window.zoomlens.ready);
}

for (const { address, locale, lang, page: shownPage } of cases) {
  for (const [condition, prepare] of Object.entries(conditions)) {
    test.describe(() => {
      test.use({ locale });
      test(`${address} with the browser in ${locale} ${condition} shows only ${lang} and the page ${shownPage}`, async ({ page }) => {
        test.slow(condition.includes('CPU'));
        await page.addInitScript(recordFrames);
        await prepare(page);
        // The order of the requests: the catalogue is asked for before the module has arrived.
        const events = [];
        page.on('request', (request) => {
          if (/\/lang\/\w+\.json$/.test(request.url())) events.push('catalogue asked');
        });
        page.on('requestfinished', (request) => {
          if (/\/zoomlens\.(\w+\.)?wasm$/.test(request.url())) events.push('module arrived');
        });
        await page.goto(address);
        await waitReady(page);
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        const frames = await page.evaluate(() => window.__frames);
        expect(frames.length, 'frames in which the activity was seen').toBeGreaterThan(0);
        const foreign = Object.entries(onlyIn).filter(([other]) => other !== lang).flatMap(([, words]) => words);
        for (const frame of frames) {
          expect(frame.page, `a frame showing ${frame.text.slice(0, 80)}`).toBe(shownPage);
          expect(foreign.filter((word) => frame.text.includes(word)), `a frame showing ${frame.text.slice(0, 80)}`).toEqual([]);
        }
        expect(onlyIn[lang].some((word) => frames.at(-1).text.includes(word)), 'the chosen language shown').toBe(true);
        if (lang === 'en') {
          expect(events).not.toContain('catalogue asked');
        } else {
          expect(events.filter((event) => event === 'catalogue asked'), 'the catalogue asked for once').toHaveLength(1);
          expect(events.indexOf('catalogue asked')).toBeLessThan(events.indexOf('module arrived'));
        }
      });
    });
  }
}

test('the built page holds every text in English, without mnemonic markers', () => {
  const html = readFileSync(path.join(site, 'index.html'), 'utf8');
  // No element that names its text is left empty, and no name, title or description.
  expect(html.match(/<(\w+)[^>]*\sdata-(?:text|tr)="[^"]*"[^>]*><\/\1>/g)).toBeNull();
  for (const [suffix, attribute] of [['label', 'aria-label'], ['title', 'title'], ['description', 'aria-description'],
                                     ['content', 'content']]) {
    for (const [tag] of html.matchAll(new RegExp(`<[^>]*\\sdata-(?:text|tr)-${suffix}="[^>]*>`, 'g')))
      expect(tag, `${tag} has its ${attribute}`).toMatch(new RegExp(`\\s${attribute}="[^"]+"`));
  }
  for (const written of ['<title data-tr="MainWindow|Zoom lens activity">Zoom lens activity</title>',
                         'data-text="RayTracingPage" data-page-name="raytracing">Ray tracing</button>',
                         '>Zoom out</button>', '>About...</button>', 'aria-label="Pages"',
                         '>You are currently on the Introduction page.'])
    expect(html).toContain(written);
  expect(html).toMatch(/<meta name="description"[^>]* content="An interactive optical bench[^"]+"/);
});

// The build's writing of the texts, on a core of two texts and two pages.
const facts = {
  texts: { StartButton: { context: 'StartPanel', source: '&Start' }, Hint: { context: 'Bench', source: 'Click & drag' } },
  pages: ['introduction', 'raytracing'],
  languages: ['en', 'de'],
};
const written = [
  ['<p data-text="StartButton"></p>', '<p data-text="StartButton">Start</p>'],
  ['<b data-tr="web|Fit &amp;&amp; go"></b>', '<b data-tr="web|Fit &amp;&amp; go">Fit &amp; go</b>'],
  ['<i data-text="Hint">\n  </i>', '<i data-text="Hint">Click  drag</i>'],
  ['<div data-text-label="StartButton" data-text-title="Hint"></div>',
   '<div data-text-label="StartButton" data-text-title="Hint" aria-label="Start" title="Click &amp; drag"></div>'],
  ['<meta name="description" data-tr-content="web|A &lt;b&gt; &quot;x&quot;">',
   '<meta name="description" data-tr-content="web|A &lt;b&gt; &quot;x&quot;" content="A &lt;b&gt; &quot;x&quot;">'],
  ['<html lang="en"><a role="tab" id="t0"></a><a role="tab" id="t1"></a>',
   '<html lang="en" data-languages="en de" data-pages="introduction raytracing"><a role="tab" id="t0" data-page-name="introduction"></a><a role="tab" id="t1" data-page-name="raytracing"></a>'],
];
const refused = [
  ['<p data-text="StartButton">Start</p>', /must be empty/],
  ['<p data-text="Missing"></p>', /does not have: Missing/],
  ['<p data-tr="no bar"></p>', /not "context\|source"/],
  ['<div aria-label="Go" data-text-label="StartButton"></div>', /writes its aria-label itself/],
  ['<a role="tab"></a>', /1 tabs for the core's 2 pages/],
];
test('the build writes each text where its attribute names it, and refuses a page that holds its own', () => {
  for (const [source, page] of written)
    expect(writePage(source, facts), source).toBe(page);
  for (const [source, problem] of refused)
    expect(() => writePage(source, facts), source).toThrow(problem);
});

test('with scripts off the English Introduction reads as built', async ({ browser }) => {
  const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto('/?lang=de#raytracing');
  await expect(page).toHaveTitle('Zoom lens activity');
  await expect(page.getByRole('heading', { level: 1 })).toHaveText('Zoom lens activity');
  await expect(page.getByRole('tab', { name: 'Introduction', exact: true })).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByText('You are currently on the Introduction page.', { exact: false })).toBeVisible();
  await expect(page.getByRole('heading', { name: 'Varifocal lens', exact: true })).toBeVisible();
  await expect(page.locator('#benchPage')).toBeHidden();
  await context.close();
});

// The phone and the desktop: no layout shift from the first paint to a while after start.
for (const [width, height, phone] of [[412, 823, true], [1350, 940, false]]) {
  for (const address of ['/', '/?lang=de#raytracing', '/?lang=fr#zoom']) {
    test(`nothing shifts at ${width}x${height} on ${address}`, async ({ browser }) => {
      const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, viewport: { width, height },
                                                 hasTouch: phone, isMobile: phone, locale: 'en-GB' });
      const page = await context.newPage();
      await page.goto(address);
      await waitReady(page);
      await page.waitForTimeout(1000);
      const shifts = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list) => resolve(list.getEntries().map((entry) => entry.value)))
          .observe({ type: 'layout-shift', buffered: true });
        setTimeout(() => resolve([]), 500);
      }));
      expect(shifts.reduce((sum, value) => sum + value, 0)).toBe(0);
      await context.close();
    });
  }
}
