// Writes the site's index.html from web/site/index.html with the page's English texts in it,
// so that the page reads in English before its module arrives, with scripts off, and for a
// search engine. The texts come from the core at build time (the program `pagefacts`, run with
// node, prints its table of texts, its pages and its languages): every element that names a
// text (data-text="Name": a row of the table; data-tr="context|source": the page's chrome,
// whose English is the source itself) gets its words, and data-*-label, -title, -description
// and -content fill aria-label, title, aria-description and content. The source page keeps
// only the attributes: an element that names its text must be empty there.
// The tabs get the names of their pages in an address (data-page-name, in the order of the
// core's pages), and <html> the languages and the pages (data-languages, data-pages), which
// boot.js reads before the body is parsed.
//   node writepage.mjs <pagefacts.cjs> <source index.html> <site index.html>
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { pathToFileURL } from 'node:url';

// What attribute each data-text or data-tr attribute's suffix fills; '' is the element's text.
const filled = { '': null, '-label': 'aria-label', '-title': 'title', '-description': 'aria-description',
                 '-content': 'content' };

// A caption without its mnemonic marker: "&Start" reads "Start", "&&" reads "&" (as the page's
// captionOf). Names and texts lose theirs; a title or a description keeps its words as written.
const captionOf = (text) => text.replace(/&(&?)/g, '$1');
const escapeText = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const escapeAttribute = (text) => escapeText(text).replace(/"/g, '&quot;');
const unescape = (html) => html.replace(/&quot;/g, '"').replace(/&lt;/g, '<').replace(/&gt;/g, '>')
  .replace(/&amp;/g, '&');

// The English words an attribute's value names.
function wordsOf(facts, kind, value) {
  if (kind === 'text') {
    const row = facts.texts[value];
    if (row === undefined)
      throw new Error(`index.html names a text the core does not have: ${value}`);
    return row.source;
  }
  const [, source] = value.split(/\|(.*)/s);
  if (source === undefined)
    throw new Error(`index.html: data-tr="${value}" is not "context|source"`);
  return source;
}

// `tag` with `attribute` set to `value` (added before its closing >, or replaced).
function withAttribute(tag, attribute, value) {
  const written = `${attribute}="${escapeAttribute(value)}"`;
  const existing = new RegExp(`\\s${attribute}="[^"]*"`);
  if (existing.test(tag))
    throw new Error(`index.html: ${tag} writes its ${attribute} itself; name its text only`);
  return tag.replace(/\s*(\/?)>$/, ` ${written}$1>`);
}

export function writePage(source, facts) {
  let tabs = 0;
  // Each start tag: its attributes filled; an element that names its text gets the text.
  let page = source.replace(/<([a-zA-Z][\w-]*)(\s[^>]*)?>/g, (tag, name) => {
    let out = tag, text = null;
    for (const [suffix, attribute] of Object.entries(filled)) {
      const named = new RegExp(`\\sdata-(text|tr)${suffix}="([^"]*)"`).exec(tag);
      if (!named)
        continue;
      const words = wordsOf(facts, named[1], unescape(named[2]));
      if (attribute === null)
        text = captionOf(words);
      else
        out = withAttribute(out, attribute, attribute === 'aria-label' ? captionOf(words) : words);
    }
    if (/\srole="tab"/.test(tag))
      out = withAttribute(out, 'data-page-name', facts.pages[tabs++]);
    if (name === 'html') {
      out = withAttribute(out, 'data-languages', facts.languages.join(' '));
      out = withAttribute(out, 'data-pages', facts.pages.join(' '));
    }
    // The element's text is put in below, where its end tag is found.
    return text === null ? out : `${out}\uE000${escapeText(text)}\uE001${name}`;
  });
  if (tabs !== 0 && tabs !== facts.pages.length)
    throw new Error(`index.html has ${tabs} tabs for the core's ${facts.pages.length} pages`);
  // The texts go between each such start tag and its end tag, which must follow at once.
  page = page.replace(/\uE000([^\uE001]*)\uE001([\w-]+)([^<]*)(<\/\2>)?/g, (_, words, name, between, end) => {
    if (end === undefined || between.trim() !== '')
      throw new Error(`index.html: a <${name}> that names its text must be empty: ${between.trim().slice(0, 40)}`);
    return words + end;
  });
  return page;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [factsProgram, sourceFile, outFile] = process.argv.slice(2);
  if (!outFile) {
    console.error('usage: node writepage.mjs <pagefacts.cjs> <source index.html> <site index.html>');
    process.exit(2);
  }
  const facts = JSON.parse(execFileSync(process.execPath, [factsProgram], { encoding: 'utf8' }));
  mkdirSync(dirname(outFile), { recursive: true });
  writeFileSync(outFile, writePage(readFileSync(sourceFile, 'utf8'), facts));
}
