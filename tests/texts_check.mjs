// Every text the window and the page ask for has its English words and a translation in every
// language. The activity's texts are asked for by name (lab/texts.h: the window through
// lab::TextName, the page through textOf('Name') and the data-text attributes of its HTML); the
// fronts ends' own controls by context and source (the page's tr('context', 'source') calls
// and data-tr attributes; the window's tr() calls are the translations_complete test's). A
// name must be a row of the table; a context and source a text of the program (a message of
// the .ts files) or one of the page's own (context "web", web/catalogues); and each must be
// translated in the catalogues the page loads, which are the .ts files' finished translations
// (converted by web/tools/convertcatalogue.mjs) with the page's own words.
//   node texts_check.mjs <texts_table program> <source folder>
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [tableProgram, sourceDir] = process.argv.slice(2);
if (!sourceDir) {
  console.error('usage: node texts_check.mjs <texts_table program> <source folder>');
  process.exit(2);
}
const languages = ['de', 'fr', 'es'];
const site = join(sourceDir, 'web/site');
const problems = [];

// --- What there is: the table, the program's texts, the catalogues ---

const table = JSON.parse(execFileSync(tableProgram, { encoding: 'utf8' }));
const rows = new Map(table.rows.map((row) => [row.key, row]));

const decode = (xml) => xml
  .replace(/<byte value="x([0-9a-fA-F]+)"\/>/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)))
  .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
  .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
  .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(parseInt(dec, 10)))
  .replace(/&amp;/g, '&');

// The program's English texts: every message of the .ts files, "context\u0000source".
const english = new Set();
const tsFile = (lang) => join(sourceDir, `translations/zoomlens_${lang}.ts`);
for (const lang of languages) {
  const ts = readFileSync(tsFile(lang), 'utf8');
  for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = decode(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
    for (const [, source] of context.matchAll(/<source>([\s\S]*?)<\/source>/g))
      english.add(`${name}\u0000${decode(source)}`);
  }
}

// The catalogues as the page loads them.
const work = mkdtempSync(join(tmpdir(), 'texts-check-'));
const catalogues = {};
try {
  for (const lang of languages) {
    const out = join(work, `${lang}.json`);
    execFileSync(process.execPath, [join(sourceDir, 'web/tools/convertcatalogue.mjs'), tsFile(lang),
                                    join(sourceDir, `web/catalogues/${lang}.json`), out]);
    catalogues[lang] = JSON.parse(readFileSync(out, 'utf8'));
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
for (const key of Object.keys(catalogues.de.web))
  english.add(`web\u0000${key}`);

// --- What is asked for ---

const asked = []; // { who, context, source } or { who, name }
const askName = (who, name) => asked.push({ who, name });
const askText = (who, context, source) => asked.push({ who, context, source });

// The window: every name of the table it uses.
const sourceFiles = (dir) => readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? sourceFiles(join(dir, e.name)) : /\.(cpp|h)$/.test(e.name) ? [join(dir, e.name)] : []);
const tableFiles = ['texts.h', 'texts.cpp'].map((f) => join(sourceDir, 'src/lab', f));
for (const file of sourceFiles(join(sourceDir, 'src')).filter((f) => !tableFiles.includes(f))) {
  for (const [, name] of readFileSync(file, 'utf8').matchAll(/TextName::(\w+)/g))
    askName(file, name);
}
// Every row of the table: its context and words are the program's and translated.
for (const row of table.rows)
  askText(`row ${row.key}`, row.context, row.source);

// The page's HTML: data-text* attributes name rows, data-tr* attributes give context|source
// (-label, -title, -description and -content fill an attribute; the build writes their English
// in, web/tools/writepage.mjs, and the page writes them again in the user's language).
const unescape = (html) => html.replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
  .replace(/&amp;/g, '&');
const html = readFileSync(join(site, 'index.html'), 'utf8');
const dataTr = [];
for (const [, kind, value] of html.matchAll(/data-(text|tr)(?:-label|-title|-description|-content)?="([^"]*)"/g)) {
  if (kind === 'text') {
    askName('index.html', unescape(value));
  } else {
    const [context, source] = unescape(value).split(/\|(.*)/s);
    dataTr.push([context, source]);
    askText('index.html', context, source);
  }
}

// A name, title, description or content written in the HTML in English only: each element
// that has one also names the text that replaces it in the user's language (data-text-label,
// data-tr-title and so on); and an element that names its text holds none of its own (the
// build writes it in).
const filledBy = { 'aria-label': 'label', title: 'title', 'aria-description': 'description' };
for (const [element] of html.matchAll(/<(\w+)\b[^>]*\sdata-(?:text|tr)="[^"]*"[^>]*>[^<]*\p{L}[^<]*<\/\1>/gu))
  problems.push(`index.html: ${element} holds words of its own: the build writes its text`);
for (const [tag] of html.matchAll(/<meta\b[^>]*>/g)) {
  if (/\scontent="[^"]*\p{L}/u.test(tag) && /\sname="description"/.test(tag))
    problems.push(`index.html: ${tag} has a content in English only`);
}
for (const [tag] of html.matchAll(/<[a-z][^>]*>/g)) {
  for (const [attribute, suffix] of Object.entries(filledBy)) {
    if (new RegExp(`\\s${attribute}="`).test(tag) && !new RegExp(`\\sdata-(text|tr)-${suffix}="`).test(tag))
      problems.push(`index.html: ${tag} has an ${attribute} no data-text-${suffix} or data-tr-${suffix} translates`);
  }
  for (const attribute of ['alt', 'placeholder', 'aria-roledescription', 'aria-valuetext']) {
    if (new RegExp(`\\s${attribute}="[^"]*\\p{L}`, 'u').test(tag))
      problems.push(`index.html: ${tag} has an ${attribute} in English only`);
  }
}
// The page's modules set names and titles from the catalogues, never from words of their own.
for (const file of readdirSync(site).filter((f) => f.endsWith('.mjs'))) {
  const text = readFileSync(join(site, file), 'utf8');
  for (const [call] of text.matchAll(/setAttribute\('(?:aria-label|title|aria-description|alt|placeholder|aria-roledescription)',\s*'[^']*'\)/g))
    problems.push(`${file}: ${call} names an element in English only`);
}

// Lookups whose keys are not written at the call, by the call as written: what each asks for.
const throughVariables = {
  'textOf(question.name)': () => table.questions.map((name) => ({ name })),
  // What a link held that could not be used, as lab::ProblemText names it.
  'textOf(problem)': () => ['LinkLanguageUnknown', 'LinkPageUnknown', 'LinkLensesUnusable']
    .map((name) => ({ name })),
  'textOf(el.getAttribute(`data-text${tail}`))': () => [], // the data-text attributes, above
  'tr(context, source)': () => [], // the data-tr attributes, above
  'tr(row.context, row.source)': () => [], // textOf's lookup of a row
  "tr('platform::Modal', kind)": () => ['Error', 'Warning', 'Information']
    .map((source) => ({ context: 'platform::Modal', source })),
  "tr('web', name)": () => ['Yes', 'No', 'OK', 'Cancel'].map((source) => ({ context: 'web', source })),
  "tr('RangeDialog', caption)": () => ['Maximum y value:', 'Minimum y value:']
    .map((source) => ({ context: 'RangeDialog', source })),
  "tr('RangeDialog', name)": () => ['Maximum y value', 'Minimum y value']
    .map((source) => ({ context: 'RangeDialog', source })),
};

// A call's text from its opening parenthesis to the one that closes it.
function callAt(text, open) {
  let depth = 0;
  for (let i = open; i < text.length; ++i) {
    if (text[i] === '(') ++depth;
    else if (text[i] === ')' && --depth === 0) return text.slice(open + 1, i);
  }
  return text.slice(open + 1);
}

const literal = /'((?:[^'\\]|\\.)*)'/g;
const unquote = (s) => s.replace(/\\n/g, '\n').replace(/\\r/g, '\r').replace(/\\(.)/g, '$1');
for (const file of readdirSync(site).filter((f) => f.endsWith('.mjs'))) {
  const text = readFileSync(join(site, file), 'utf8');
  for (const match of text.matchAll(/(?<![\w.])(textOf|tr)\(/g)) {
    if (/function\s+$/.test(text.slice(Math.max(0, match.index - 20), match.index)))
      continue; // the definition
    const args = callAt(text, match.index + match[1].length).trim();
    const call = `${match[1]}(${args})`;
    const where = `${file}: ${call}`;
    if (match[1] === 'textOf' && /^'[^']*'$/.test(args)) {
      askName(where, unquote(args.slice(1, -1)));
    } else if (match[1] === 'textOf' && /\?\s*'[^']*'\s*:\s*'[^']*'$/.test(args)) {
      // a choice between two names: both
      const [, first, second] = /\?\s*'([^']*)'\s*:\s*'([^']*)'$/.exec(args);
      askName(where, first);
      askName(where, second);
    } else if (match[1] === 'tr' && /^'[^']*',\s*'(?:[^'\\]|\\.)*'$/.test(args)) {
      const [[, context], [, source]] = [...args.matchAll(literal)];
      askText(where, unquote(context), unquote(source));
    } else if (call in throughVariables) {
      for (const key of throughVariables[call]())
        asked.push({ who: where, ...key });
    } else {
      problems.push(`${where}: a lookup this check cannot read (name its keys in throughVariables)`);
    }
  }
}

// --- Each asked for text: English and translated ---

let checked = 0;
for (const ask of asked) {
  let { context, source } = ask;
  if (ask.name !== undefined) {
    const row = rows.get(ask.name);
    if (!row) {
      problems.push(`${ask.who}: no text called ${ask.name} in the table (src/lab/texts.cpp)`);
      continue;
    }
    ({ context, source } = row);
  }
  ++checked;
  const shown = JSON.stringify(`${context}|${source}`);
  if (!english.has(`${context}\u0000${source}`)) {
    problems.push(`${ask.who}: ${shown} is none of the program's texts (translations/*.ts, web/catalogues)`);
    continue;
  }
  for (const lang of languages) {
    if (catalogues[lang][context]?.[source] === undefined)
      problems.push(`${ask.who}: ${shown} has no ${lang} translation`);
  }
}

if (problems.length > 0) {
  console.error([...new Set(problems)].join('\n'));
  console.error(`${new Set(problems).size} problems`);
  process.exit(1);
}
console.log(`${checked} texts asked for, each English and translated in ${languages.join(', ')}`);
