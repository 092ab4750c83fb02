// The page's texts in the user's language, from the program's own catalogues (converted at
// build time from translations/*.ts into lang/xx.json): English is the source text itself.
// The activity's texts come by name from the module's table (lab/texts.h), each with its
// context and English words; only the page's own controls name their texts here.
let messages = {};
let language = 'en';
let table = {};

// The language the page starts in, as boot.js chose it before the page was shown (<html>'s
// data-language).
export function startLanguage() {
  return document.documentElement.dataset.language ?? 'en';
}

export async function loadLanguage(lang) {
  if (lang === 'en') {
    messages = {};
  } else {
    const response = await fetch(`lang/${lang}.json`);
    if (!response.ok)
      throw new Error(`lang/${lang}.json: ${response.status}`);
    messages = await response.json();
  }
  language = lang;
}

export function currentLanguage() {
  return language;
}

// The translation of `source` in `context`, as Qt's translate() finds it; a text the context
// does not hold is looked up in the others (a text that moved between classes), and English
// stays when none has it.
export function tr(context, source) {
  const own = messages[context]?.[source];
  if (own !== undefined)
    return own;
  for (const texts of Object.values(messages)) {
    if (texts[source] !== undefined)
      return texts[source];
  }
  return source;
}

// The activity's texts as the module packs them (module.texts()): a row per text, its name,
// context and English words parted by U+001F, the rows by U+001E.
export function useTexts(packed) {
  table = {};
  for (const row of packed.split('\x1e')) {
    const [name, context, source] = row.split('\x1f');
    table[name] = { context, source };
  }
}

// The activity's text called `name` in the user's language.
export function textOf(name) {
  const row = table[name];
  if (row === undefined)
    throw new Error(`no text called ${name}`);
  return tr(row.context, row.source);
}

// A caption without its mnemonic marker: "&Start" reads "Start", "&&" reads "&".
export function captionOf(text) {
  return text.replace(/&(&?)/g, '$1');
}

// The decimal separator of the language, as the catalogue gives it.
export function decimalSeparator() {
  return tr('platform::Numbers', '.');
}

// A number in the program's one format (full stop) with the language's separator.
export function localDecimals(text) {
  return text.replace('.', decimalSeparator());
}
