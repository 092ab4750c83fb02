// Joins the page's modules into one module at build time, so that the browser fetches one
// file instead of a chain of them:
//   node bundle.mjs <folder> <entry.mjs> <out.mjs>
// Each module imported from <folder> ('./name.mjs') becomes a function run once, in import
// order, whose exports the importing modules take by name; any other import (the module
// built by emscripten) stays an import of the joined module. The modules use single-line
// imports of named exports and `export` before their declarations; anything else stops the
// build.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [folder, entry, out] = process.argv.slice(2);
const importLine = /^import\s+(?:\{([^}]*)\}|(\w+))\s+from\s+'([^']+)';\s*$/;
const exported = /^export\s+(?:async\s+)?(?:function\*?|class|const|let)\s+([A-Za-z_$][\w$]*)/;

const order = [];
const modules = new Map();
const outside = new Set();

function fail(file, n, why) {
  console.error(`${file}:${n + 1}: ${why}`);
  process.exit(1);
}

function load(name) {
  if (modules.has(name))
    return;
  const file = path.join(folder, name);
  const lines = readFileSync(file, 'utf8').split('\n');
  const module = { name, body: [], exports: [] };
  modules.set(name, module);
  lines.forEach((line, n) => {
    if (/^\s*import[\s{]/.test(line)) {
      const m = importLine.exec(line);
      if (!m) fail(file, n, 'an import the joiner does not read');
      const [, names, single, from] = m;
      if (!from.startsWith('./') || !from.endsWith('.mjs')) {
        outside.add(line.trim());
        return;
      }
      if (single) fail(file, n, 'a default import of a page module');
      const target = from.slice(2);
      load(target);
      module.body.push(`const {${names}} = ${moduleId(target)};`);
    } else if (/^\s*export\b/.test(line)) {
      const m = exported.exec(line);
      if (!m) fail(file, n, 'an export the joiner does not read');
      module.exports.push(m[1]);
      module.body.push(line.replace(/^export\s+/, ''));
    } else {
      module.body.push(line);
    }
  });
  order.push(module);
}

const moduleId = (name) => `module_${name.replace(/\W/g, '_')}`;

load(entry);
const parts = [`// The page's modules joined into one (web/tools/bundle.mjs): ${order.map((m) => m.name).join(', ')}.`,
               ...outside];
for (const module of order) {
  if (module.name === entry) {
    parts.push(`// --- ${module.name}`, ...module.body);
  } else {
    parts.push(`// --- ${module.name}`, `const ${moduleId(module.name)} = (() => {`, ...module.body,
               `return { ${module.exports.join(', ')} };`, '})();');
  }
}
writeFileSync(out, `${parts.join('\n')}\n`);
