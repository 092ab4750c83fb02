// Joins the page's modules into one module at build time, so that the browser fetches one
// file instead of a chain of them:
//   node bundle.mjs <folder> <entry.mjs> <out.mjs>
// Each module imported from <folder> ('./name.mjs') becomes a function run once, in import
// order, whose exports the importing modules take by name; any other import (the module
// built by emscripten) stays an import of the joined module. The modules use single-line
// imports of named exports and `export` before their declarations; anything else stops the
// build. Beside <out.mjs> goes <out.mjs>.map, a source map that leads every line of the
// joined module back to its line in the page's modules (web/site/...), whose text it holds;
// the minifier (tools/finishsite.mjs) carries it through to the minified module.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [folder, entry, out] = process.argv.slice(2);
const importLine = /^import\s+(?:\{([^}]*)\}|(\w+))\s+from\s+'([^']+)';\s*$/;
const exported = /^export\s+(?:async\s+)?(?:function\*?|class|const|let)\s+([A-Za-z_$][\w$]*)/;

// The source map names the modules by their place in the repository.
const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const order = [];
const modules = new Map();
// The imports of anything else, each once, by its text.
const outside = new Map();

function fail(file, n, why) {
  console.error(`${file}:${n + 1}: ${why}`);
  process.exit(1);
}

function load(name) {
  if (modules.has(name))
    return;
  const file = path.join(folder, name);
  const lines = readFileSync(file, 'utf8').split('\n');
  const module = { name, file, text: lines.join('\n'), body: [], exports: [] };
  modules.set(name, module);
  // A line of the joined module and where it comes from: this module's line n, column.
  const keep = (text, n, column = 0) => module.body.push({ text, from: { module, line: n, column } });
  lines.forEach((line, n) => {
    if (/^\s*import[\s{]/.test(line)) {
      const m = importLine.exec(line);
      if (!m) fail(file, n, 'an import the joiner does not read');
      const [, names, single, from] = m;
      if (!from.startsWith('./') || !from.endsWith('.mjs')) {
        if (!outside.has(line.trim()))
          outside.set(line.trim(), { text: line.trim(), from: { module, line: n, column: line.search(/\S/) } });
        return;
      }
      if (single) fail(file, n, 'a default import of a page module');
      const target = from.slice(2);
      load(target);
      keep(`const {${names}} = ${moduleId(target)};`, n);
    } else if (/^\s*export\b/.test(line)) {
      const m = exported.exec(line);
      if (!m) fail(file, n, 'an export the joiner does not read');
      module.exports.push(m[1]);
      const inside = line.replace(/^export\s+/, '');
      keep(inside, n, line.length - inside.length);
    } else {
      keep(line, n);
    }
  });
  order.push(module);
}

const moduleId = (name) => `module_${name.replace(/\W/g, '_')}`;

load(entry);
// The joined module's lines: text, and where each came from (nothing for the joiner's own).
const own = (text) => ({ text });
const parts = [own(`// The page's modules joined into one (web/tools/bundle.mjs): ${order.map((m) => m.name).join(', ')}.`),
               ...outside.values()];
for (const module of order) {
  if (module.name === entry) {
    parts.push(own(`// --- ${module.name}`), ...module.body);
  } else {
    parts.push(own(`// --- ${module.name}`), own(`const ${moduleId(module.name)} = (() => {`), ...module.body,
               own(`return { ${module.exports.join(', ')} };`), own('})();'));
  }
}
writeFileSync(out, `${parts.map((part) => part.text).join('\n')}\n`);

// Base64 VLQ, the source map's numbers.
const digits = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
function vlq(value) {
  let rest = value < 0 ? (-value << 1) | 1 : value << 1;
  let text = '';
  do {
    const digit = rest & 31;
    rest >>>= 5;
    text += digits[rest ? digit | 32 : digit];
  } while (rest);
  return text;
}

// One segment per line that came from a module, at its first column; the source's index,
// line and column are each relative to the segment before.
const last = { source: 0, line: 0, column: 0 };
const mappings = parts.map(({ from }) => {
  if (!from)
    return '';
  const source = order.indexOf(from.module);
  const segment = vlq(0) + vlq(source - last.source) + vlq(from.line - last.line) + vlq(from.column - last.column);
  Object.assign(last, { source, line: from.line, column: from.column });
  return segment;
}).join(';');
writeFileSync(`${out}.map`, JSON.stringify({
  version: 3,
  file: path.basename(out),
  sources: order.map((module) => path.relative(repository, module.file).split(path.sep).join('/')),
  sourcesContent: order.map((module) => module.text),
  names: [],
  mappings,
}));
