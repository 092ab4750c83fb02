// The site as a host serves it: every file the page, its modules, its style sheet and its
// service worker name is there under the name the build gave it; names carrying a content
// hash are kept for a year and the rest revalidated; the page works offline after one visit;
// the minified module's source map leads back to the page's own modules.
import { test, expect, open, tab, status } from './fixture.mjs';

const site = (name) => new URL(name, process.env.ZOOMLENS_URL).href;
// Each plain name (app.mjs) and the name it has in the site (app.<hash>.mjs).
const siteFiles = async (request) => (await request.get(site('site-files.json'))).json();
const fonts = ['Sans-Regular', 'Sans-Bold', 'Serif-Regular', 'Serif-Bold'].map((face) => `fonts/Liberation${face}.woff2`);

// The files a text names: the page's href and src attributes, quoted names and CSS url()s of
// files of the kinds the site has, and the module's source map.
function namedFiles(text) {
  const named = new Set();
  const pattern = /(?:href|src)="([^"#?:]+)"|["'(]([\w\-/.]+\.(?:mjs|js|wasm|css|json|woff2|hlp|svg|webmanifest|png))["')]|sourceMappingURL=(\S+)/g;
  for (const match of text.matchAll(pattern))
    named.add((match[1] ?? match[2] ?? match[3]).replace(/^\.\//, ''));
  return [...named];
}

// What each file must name at least; sw.js names every file it keeps for offline use.
const naming = [
  { file: 'index.html', names: ['style.css', 'app.mjs', 'zoomlens.js', 'zoomlens.wasm', ...fonts, 'manifest.webmanifest', 'icon.svg'] },
  { file: 'app.mjs', names: ['zoomlens.js', 'sw.js', 'help/quolt.hlp'] },
  { file: 'zoomlens.js', names: ['zoomlens.wasm'] },
  { file: 'style.css', names: fonts },
  { file: 'sw.js', names: ['style.css', 'app.mjs', 'zoomlens.js', 'zoomlens.wasm', ...fonts, 'lang/de.json', 'help/de/quolt.hlp'] },
];
for (const { file, names } of naming) {
  test(`every file ${file} names is there, by its hashed name where it has one`, async ({ request }) => {
    const files = await siteFiles(request);
    const response = await request.get(site(files[file] ?? file));
    expect(response.status()).toBe(200);
    const named = namedFiles(await response.text());
    expect(named).toEqual(expect.arrayContaining(names.map((name) => files[name] ?? name)));
    for (const name of named) {
      expect(Object.keys(files), `${file} names ${name} by its plain name`).not.toContain(name);
      expect((await request.head(site(name))).status(), `${file} names ${name}`).toBe(200);
    }
  });
}

test('the files the page loads at start carry a content hash', async ({ request }) => {
  const files = await siteFiles(request);
  expect(Object.keys(files).sort()).toEqual(['app.mjs', ...fonts, 'style.css', 'zoomlens.js', 'zoomlens.wasm'].sort());
  for (const [plain, name] of Object.entries(files)) {
    const extension = plain.slice(plain.lastIndexOf('.'));
    expect(name).toBe(`${plain.slice(0, -extension.length)}.${name.split('.').at(-2)}${extension}`);
    expect(name).toMatch(/\.[0-9a-f]{8,}\.[a-z0-9]+$/);
    expect((await request.head(site(plain))).status(), `${plain} under its plain name`).toBe(404);
  }
});

// How the server sends each kind of file: a hashed name for a year, everything else revalidated.
const year = 'public, max-age=31536000, immutable';
const sending = [
  { file: 'app.mjs', cache: year, type: 'text/javascript' },
  { file: 'zoomlens.js', cache: year, type: 'text/javascript' },
  { file: 'zoomlens.wasm', cache: year, type: 'application/wasm' },
  { file: 'style.css', cache: year, type: 'text/css' },
  { file: 'fonts/LiberationSerif-Bold.woff2', cache: year, type: 'font/woff2' },
  { file: '', cache: 'no-cache', type: 'text/html' },
  { file: 'index.html', cache: 'no-cache', type: 'text/html' },
  { file: 'sw.js', cache: 'no-cache', type: 'text/javascript' },
  { file: 'lang/de.json', cache: 'no-cache', type: 'application/json' },
  { file: 'app.mjs.map', cache: 'no-cache', type: 'application/json' },
];
test('hashed names are kept for a year, the page and its service worker revalidated', async ({ request }) => {
  const files = await siteFiles(request);
  for (const { file, cache, type } of sending) {
    const name = file === 'app.mjs.map' ? `${files['app.mjs']}.map` : files[file] ?? file;
    const response = await request.get(site(name));
    expect(response.status(), name).toBe(200);
    expect(response.headers()['cache-control'], name).toBe(cache);
    expect(response.headers()['content-type'], name).toContain(type);
  }
});

// Base64 VLQ mappings decoded: per line of the generated file, its segments in absolute
// numbers (generated column, source, source line, source column).
function decodeMappings(mappings) {
  const digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
  const state = [0, 0, 0, 0];
  return mappings.split(';').map((line) => {
    state[0] = 0;
    return line.split(',').filter(Boolean).map((segment) => {
      const values = [];
      let value = 0, shift = 0;
      for (const character of segment) {
        const digit = digits.indexOf(character);
        value += (digit & 31) * 2 ** shift;
        if (digit & 32) {
          shift += 5;
        } else {
          values.push(value % 2 ? -(value - 1) / 2 : value / 2);
          value = 0;
          shift = 0;
        }
      }
      values.forEach((v, i) => { state[i] += v; });
      return state.slice(0, Math.max(values.length, 1));
    });
  });
}

// Texts of the minified module and the page's module they come from.
const origins = [
  { text: 'The page could not start: %1', source: 'web/site/app.mjs' },
  { text: 'Maximum y value:', source: 'web/site/dialogs.mjs' },
  { text: 'noopener noreferrer', source: 'web/site/help.mjs' },
];
test('the minified module\'s source map leads back to the page\'s modules', async ({ request }) => {
  const files = await siteFiles(request);
  const code = await (await request.get(site(files['app.mjs']))).text();
  expect(code.trimEnd().split('\n').at(-1)).toBe(`//# sourceMappingURL=${files['app.mjs']}.map`);
  const map = await (await request.get(site(`${files['app.mjs']}.map`))).json();
  expect(map.file).toBe(files['app.mjs']);
  const lines = decodeMappings(map.mappings);
  for (const { text, source } of origins) {
    const at = code.indexOf(text);
    expect(at, text).toBeGreaterThan(0);
    const line = code.slice(0, at).split('\n').length - 1;
    const column = at - code.lastIndexOf('\n', at - 1) - 1;
    // The last segment at or before the text: where the text, or the expression holding it, began.
    const segment = lines[line].filter(([generated]) => generated <= column).at(-1);
    expect(segment, text).toHaveLength(4);
    expect(map.sources[segment[1]], text).toBe(source);
    const original = map.sourcesContent[segment[1]].split('\n')[segment[2]];
    expect(original, text).toContain(text);
  }
});

// Offline after one visit: the service worker keeps the site; the reload in a language finds
// its page, catalogue, module and fonts with no network at all.
test.describe('offline', () => {
  test.use({ serviceWorkers: 'allow' });
  const languages = [
    { lang: 'en', tab: 'Ray tracing', status: 'Upright image at 1575.0 mm with magnification 1.125' },
    { lang: 'de', tab: 'Strahlengang', status: 'Aufrechtes Bild bei 1575,0 mm, Abbildungsmaßstab 1,125' },
  ];
  for (const { lang, tab: name, status: text } of languages) {
    test(`the page works offline after one visit, in ${lang}`, async ({ page, context }) => {
      await open(page, 'en');
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.setOffline(true);
      await open(page, lang);
      await tab(page, name).click();
      await expect(status(page)).toHaveText(text);
      // The network is really gone for the service worker too: a file it does not keep
      // cannot be fetched (in a page of its own, whose failure the test does not count).
      const other = await context.newPage();
      await other.goto(site('index.html'));
      expect(await other.evaluate(() => fetch('help/worksheet.hlp').then((r) => r.status, () => 'failed'))).toBe('failed');
      await other.close();
    });
  }
});
