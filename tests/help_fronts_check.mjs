// The help as each front end shows it. `table`: web/tools/helpfront.mjs keeps what
// tests/shared/help_fronts.tsv says each front keeps, and points links where the page reads
// them. A language (en, de, fr, es): every help document of that language, run through the
// tool as the page's build runs it, names none of the desktop's menus, menu items, help
// buttons or shortcuts (their words taken from the catalogues in translations/), and the
// page's help names the page's own buttons, F1 and Escape; the desktop's parts name none of
// the page's own buttons. Every link the page's copy holds leads to a document of the site.
//   node help_fronts_check.mjs <source folder> table|en|de|fr|es
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [sourceDir, what] = process.argv.slice(2);
if (!what) {
  console.error('usage: node help_fronts_check.mjs <source folder> table|en|de|fr|es');
  process.exit(2);
}
const tool = join(sourceDir, 'web/tools/helpfront.mjs');
const { keepFront, relink } = await import(pathToFileURL(tool).href);
const problems = [];
let checks = 0;
const expect = (ok, message) => {
  ++checks;
  if (!ok)
    problems.push(message);
};

// The help documents of each language, and whether the page shows each inside itself.
const Documents = [['quolt.hlp', true], ['worksheet.hlp', false], ['key.hlp', false]];

function readTable() {
  const unescape = (s) => s.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c));
  const lines = readFileSync(join(sourceDir, 'tests/shared/help_fronts.tsv'), 'utf8').split('\n');
  for (const line of lines.filter((l) => l && !l.startsWith('#'))) {
    const [name, source, desktop, page] = line.split('\t');
    expect(keepFront(unescape(source), 'desktop') === unescape(desktop), `${name}: the desktop's part`);
    expect(keepFront(unescape(source), 'page') === unescape(page), `${name}: the page's part`);
  }
  const links = [
    // link, the document's folder, shown inside the page, what the page reads
    ['#try', 'help/de/', true, '#try'],
    ['worksheet.hlp', 'help/de/', true, 'help/de/worksheet.hlp'],
    ['key.hlp#taskA', 'help/', true, 'help/key.hlp#taskA'],
    ['index.html?lang=de&amp;f=200,450,200#varifocal', 'help/de/', true, 'index.html?lang=de&amp;f=200,450,200#varifocal'],
    ['index.html?lang=de&amp;f=200,450,200#varifocal', 'help/de/', false, '../../index.html?lang=de&amp;f=200,450,200#varifocal'],
    ['index.html#zoom', 'help/', false, '../index.html#zoom'],
    ['quolt.hlp#contents', 'help/fr/', false, 'quolt.hlp#contents'],
    ['https://example.org/a.hlp', 'help/', true, 'https://example.org/a.hlp'],
  ];
  for (const [href, place, inside, read] of links) {
    const out = relink(`<a href="${href}">x</a>`, place, inside);
    expect(out === `<a href="${read}">x</a>`, `${href} in ${place}${inside ? ' inside the page' : ''}: ${out}`);
  }
  let thrown = false;
  try {
    keepFront('<div data-front="page"><p>never closed</p>', 'page');
  } catch {
    thrown = true;
  }
  expect(thrown, 'an element never closed stops the build');
}

// --- The words of the catalogues ---

const decode = (xml) => xml
  .replace(/<byte value="x([0-9a-fA-F]+)"\/>/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)))
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
  .replace(/&amp;/g, '&');

// "context|source" to its words in `lang` (English: the source itself), as a caption reads:
// without the key's ampersand and the dots of a command that opens a window.
function catalogueOf(lang) {
  const ts = readFileSync(join(sourceDir, `translations/zoomlens_${lang === 'en' ? 'de' : lang}.ts`), 'utf8');
  const words = new Map();
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const context = decode(body.match(/<name>([\s\S]*?)<\/name>/)[1]);
    for (const [, source, translation] of body.matchAll(
      /<source>([\s\S]*?)<\/source>[\s\S]*?<translation[^>]*>([\s\S]*?)<\/translation>/g))
      words.set(`${context}|${decode(source)}`, decode(lang === 'en' ? source : translation));
  }
  const page = lang === 'en' ? {} : JSON.parse(readFileSync(join(sourceDir, `web/catalogues/${lang}.json`), 'utf8'));
  return (key) => {
    const [context, source] = key.split('|');
    const text = context === 'web' ? (page[source] ?? source) : words.get(key);
    if (text === undefined)
      throw new Error(`${key} is no text of the program`);
    return text.replace(/&(?=\S)/, '').replace(/\.\.\.$/, '');
  };
}

// The desktop's own: its menus, the items only it has, the help window's buttons.
const DesktopMenus = ['MainWindow|&File', 'MainWindow|&Edit', 'MainWindow|&Options', 'MainWindow|Vie&w'];
const DesktopCommands = ['MainWindow|&Exit', 'platform::HelpViewer|&Back',
                         'platform::HelpViewer|&Forward', 'platform::HelpViewer|&Print...'];
// The page's own: its buttons and its Language menu.
const PageCommands = ['MainWindow|Copy data', 'web|Download', 'MainWindow|Zoom &in', 'MainWindow|Zoom &out',
                      'MainWindow|&Actual size', 'MainWindow|Fit to &window', 'MainWindow|&Full screen', 'MainWindow|&Help',
                      'MainWindow|&About...', 'web|Language', 'MainWindow|Copy &link'];
// Words no catalogue holds: a menu, the desktop's print preview, a finger on a touch screen,
// the Escape key.
const Words = {
  en: { menu: 'menu', preview: ['print preview'], finger: 'finger', escape: 'Escape' },
  de: { menu: 'Menü', preview: ['Druckvorschau'], finger: 'Finger', escape: 'Esc' },
  fr: { menu: 'menu', preview: ['aperçu avant impression'], finger: 'doigt', escape: 'Échap' },
  es: { menu: 'menú', preview: ['vista previa'], finger: 'dedo', escape: 'Esc' },
};

const plain = (html) => html.replace(/<[^>]*>/g, ' ').replace(/&gt;/g, '>').replace(/&lt;/g, '<')
  .replace(/&nbsp;/g, ' ').replace(/&ndash;/g, '-').replace(/&amp;/g, '&').replace(/\s+/g, ' ');
const quoted = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
// `word` standing on its own in `text`.
const has = (text, word) => new RegExp(`(?<!\\p{L})${quoted(word)}(?!\\p{L})`, 'u').test(text);

function checkLanguage(lang) {
  const tr = catalogueOf(lang);
  const words = Words[lang];
  const folder = lang === 'en' ? 'help/' : `help/${lang}/`;
  const work = mkdtempSync(join(tmpdir(), 'help-fronts-'));
  try {
    for (const [name, inside] of Documents) {
      const source = join(sourceDir, folder, name);
      if (!existsSync(source)) {
        expect(false, `${folder}${name} is missing`);
        continue;
      }
      // The page's copy, made as the site's build makes it.
      const out = join(work, name);
      execFileSync(process.execPath, [tool, '--front', 'page', '--place', folder,
        ...(inside ? ['--inside-page'] : []), source, out]);
      const page = readFileSync(out, 'utf8');
      const text = plain(page);
      const where = `${folder}${name} in the page`;
      for (const menu of DesktopMenus.map(tr)) {
        expect(!text.includes(`${menu} >`), `${where} names the desktop's menu: "${menu} >"`);
        expect(!page.includes(`<b>${menu}</b>`), `${where} names the desktop's menu ${menu}`);
        const beside = new RegExp(`(?<!\\p{L})${quoted(words.menu)}\\p{L}*\\s+(\\p{L}+\\s+)?${quoted(menu)}(?!\\p{L})|` +
                                  `(?<!\\p{L})${quoted(menu)}(-|\\s+)${quoted(words.menu)}`, 'iu');
        expect(!beside.test(text), `${where} names the desktop's ${menu} menu`);
      }
      for (const command of DesktopCommands.map(tr))
        expect(!page.includes(`<b>${command}</b>`), `${where} names the desktop's ${command}`);
      for (const [shortcut, pattern] of [['Alt+', /\bAlt\s*\+/], ['Ctrl+', /\b(Ctrl|Strg)\s*\+/], ['F11', /\bF11\b/]])
        expect(!pattern.test(text), `${where} names a shortcut it lacks: ${shortcut}`);
      for (const preview of words.preview)
        expect(!text.toLowerCase().includes(preview.toLowerCase()), `${where} names the desktop's ${preview}`);
      for (const [, href] of page.matchAll(/ href="([^"#]+)(#[^"]*)?"/g)) {
        const file = href.split('?')[0];
        const base = inside ? '' : folder;
        const target = join(base, file).replace(/\\/g, '/');
        const exists = target === 'index.html' ||
          (target.startsWith('help/') && target.endsWith('.hlp') && existsSync(join(sourceDir, target)));
        expect(exists, `${where} links to ${href}, which the site does not hold there`);
      }
      if (name === 'quolt.hlp') {
        for (const command of PageCommands.map(tr))
          expect(text.includes(command), `${where} never names the page's ${command}`);
        for (const key of ['F1', words.escape])
          expect(has(text, key), `${where} never names ${key}`);
        expect(has(text, words.finger), `${where} never speaks of dragging with a finger`);
      }

      const desktop = keepFront(readFileSync(source, 'utf8'), 'desktop');
      for (const command of ['web|Download', 'web|Language'].map(tr))
        expect(!desktop.includes(`<b>${command}</b>`), `${folder}${name} on the desktop names the page's ${command}`);
      expect(!has(plain(desktop), words.finger), `${folder}${name} on the desktop speaks of a finger`);
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

if (what === 'table')
  readTable();
else if (what in Words)
  checkLanguage(what);
else
  throw new Error(`no language "${what}"`);
for (const problem of problems)
  console.log(problem);
console.log(`${checks - problems.length} passed, ${problems.length} failed`);
process.exit(problems.length ? 1 : 0);
