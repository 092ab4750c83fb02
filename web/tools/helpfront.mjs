// The help documents are written once for both front ends: what one of them says about its
// own controls is marked data-front="desktop" or data-front="page" on the element that holds
// it. This keeps one front end's parts and drops the other's (the desktop's help viewer does
// the same in platform::DesktopHelp, held to the same cases in tests/shared/help_fronts.tsv), and points the links of a document copied into the site
// at the right place:
//   node helpfront.mjs --front page [--inside-page] --place help/de/ <in> <out>
// --place: the document's folder in the site. --inside-page: the page shows the document
// inside itself (the help), so that its links are read from the page's address; otherwise it
// is opened on its own (the worksheet, the key) and read from its own.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

export const Fronts = ['desktop', 'page'];

const marked = /<([a-z][a-z0-9]*)\b[^>]*?( data-front="([a-z]+)")[^>]*>/g;

// Where the element whose start tag ends at `from` closes: the end of its closing tag.
function closeOf(html, tag, from) {
  const tags = new RegExp(`<(/?)${tag}(?=[\\s>])[^>]*>`, 'g');
  tags.lastIndex = from;
  let depth = 1;
  for (let m = tags.exec(html); m; m = tags.exec(html)) {
    depth += m[1] ? -1 : 1;
    if (depth === 0)
      return { start: m.index, end: m.index + m[0].length };
  }
  throw new Error(`<${tag}> at ${from} is never closed`);
}

// [start, end) widened to its whole lines when it fills them: the line break after it goes too.
function linesOf(html, start, end) {
  const alone = (start === 0 || html[start - 1] === '\n') && html[end] === '\n';
  return alone ? [start, end + 1] : [start, end];
}

// The elements that only hold what they mark: one kept whose mark is its only attribute is
// unwrapped, its tags taken away.
const Wrappers = ['div', 'span'];

// The document as `front` shows it: the other front's elements gone, a bare <div> or <span> of
// its own unwrapped, and the mark taken off any other element of its own.
export function keepFront(html, front) {
  if (!Fronts.includes(front))
    throw new Error(`no front end "${front}"`);
  let out = html;
  marked.lastIndex = 0;
  for (let m = marked.exec(out); m; m = marked.exec(out)) {
    const [open, tag, attribute, which] = m;
    if (!Fronts.includes(which))
      throw new Error(`data-front="${which}" names no front end`);
    const start = m.index, openEnd = start + open.length;
    const close = closeOf(out, tag, openEnd);
    if (which !== front) {
      const [from, to] = linesOf(out, start, close.end);
      out = out.slice(0, from) + out.slice(to);
      marked.lastIndex = from;
    } else if (Wrappers.includes(tag) && open === `<${tag}${attribute}>`) {
      const [closeFrom, closeTo] = linesOf(out, close.start, close.end);
      const [openFrom, openTo] = linesOf(out, start, openEnd);
      out = out.slice(0, openFrom) + out.slice(openTo, closeFrom) + out.slice(closeTo);
      marked.lastIndex = openFrom;
    } else {
      const at = start + open.indexOf(attribute);
      out = out.slice(0, at) + out.slice(at + attribute.length);
      marked.lastIndex = start + 1;
    }
  }
  return out;
}

// The relative links of a document at `place` (its folder in the site, "help/de/"), as the
// page reads them. In the source a link to another help document is relative to the
// document's folder and a link to the page (index.html?...) relative to the page. Inside the
// page, links resolve from the page's address; on its own, from the document's.
export function relink(html, place, insidePage) {
  const up = place.split('/').filter(Boolean).map(() => '../').join('');
  return html.replace(/ href="([^"#][^"]*)"/g, (whole, href) => {
    if (/^[a-z][a-z0-9+.-]*:/i.test(href) || href.startsWith('/'))
      return whole;
    const toPage = /^index\.html(?=$|[?#])/.test(href);
    if (insidePage && !toPage)
      return ` href="${place}${href}"`;
    if (!insidePage && toPage)
      return ` href="${up}${href}"`;
    return whole;
  });
}

function main(args) {
  const options = { front: null, place: '', insidePage: false };
  const files = [];
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--front') options.front = args[++i];
    else if (args[i] === '--place') options.place = args[++i];
    else if (args[i] === '--inside-page') options.insidePage = true;
    else files.push(args[i]);
  }
  if (!options.front || files.length !== 2) {
    console.error('usage: node helpfront.mjs --front desktop|page [--inside-page] [--place help/de/] <in> <out>');
    process.exit(2);
  }
  let html = keepFront(readFileSync(files[0], 'utf8'), options.front);
  if (options.front === 'page')
    html = relink(html, options.place, options.insidePage);
  mkdirSync(dirname(files[1]), { recursive: true });
  writeFileSync(files[1], html);
}

if (process.argv[1] === fileURLToPath(import.meta.url))
  main(process.argv.slice(2));
