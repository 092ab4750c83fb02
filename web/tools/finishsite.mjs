// The site's last build step: the files the page loads at start get names that carry their
// content's hash, so that a host may keep them for a year and a new build is still fetched at
// once; what names them follows; the page's module and the service worker are minified.
//   node finishsite.mjs <stage> <site>
// <stage> holds the page's files under their plain names, as the build made them:
// index.html, style.css, sw.js, app.mjs (the joined modules, with app.mjs.map), zoomlens.js,
// zoomlens.wasm and fonts/*.woff2. The rest of the site (the catalogues, the help, the
// manifest, the icon) is in <site> already. Into <site> go:
//   fonts/<face>.<hash>.woff2, zoomlens.<hash>.wasm, zoomlens.<hash>.js (minified, naming the
//   wasm by its new name), style.<hash>.css (naming the fonts), app.<hash>.mjs minified (importing
//   zoomlens.<hash>.js) and its source map app.<hash>.mjs.map;
//   index.html, naming them all; sw.js, minified, whose list of files to keep offline (FILES
//   in the source, by plain names) holds the names the build gave them and whose cache name
//   changes with what they hold, so that a new build replaces the cache of the old;
//   site-files.json: each plain name and the name it has in the site, for the tests and the
//   benchmark page.
// A hashed file of the build before that this one no longer has is removed, and so is a
// file under a plain name that now has a hashed one.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { minify } from 'terser';

const [stage, site] = process.argv.slice(2);
if (!stage || !site) {
  console.error('usage: node finishsite.mjs <stage> <site>');
  process.exit(2);
}

const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');
const listFile = path.join(site, 'site-files.json');
const before = existsSync(listFile) ? JSON.parse(readFileSync(listFile, 'utf8')) : {};
// Plain name -> name in the site.
const names = {};

// `plain` with the hash of `bytes` before its extension: fonts/a.woff2 -> fonts/a.<hash>.woff2.
function hashedName(plain, bytes) {
  const extension = path.posix.extname(plain);
  return `${plain.slice(0, -extension.length)}.${digest(bytes).slice(0, 10)}${extension}`;
}

function write(name, bytes) {
  const file = path.join(site, name);
  mkdirSync(path.dirname(file), { recursive: true });
  writeFileSync(file, bytes);
}

// Writes `bytes` under its hashed name and records it.
function put(plain, bytes) {
  names[plain] = hashedName(plain, bytes);
  write(names[plain], bytes);
  return names[plain];
}

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');
// Every reference to a file renamed so far, quoted or in a CSS url(), with or without "./",
// now names the file by its new name.
function rename(text) {
  for (const [plain, name] of Object.entries(names)) {
    text = text.replace(new RegExp(`(["'(])(\\./)?${escape(plain)}(?=["')])`, 'g'),
                        (_, open, dot) => `${open}${dot ?? ''}${name}`);
  }
  return text;
}

const staged = (name) => readFileSync(path.join(stage, name));
const stagedText = (name) => readFileSync(path.join(stage, name), 'utf8');

// What names nothing first, then what names it.
for (const face of readdirSync(path.join(stage, 'fonts')).filter((file) => file.endsWith('.woff2')).sort())
  put(`fonts/${face}`, staged(`fonts/${face}`));
put('zoomlens.wasm', staged('zoomlens.wasm'));
// The module's glue from emscripten, minified too (it is generated code: no source map).
put('zoomlens.js', (await minify(rename(stagedText('zoomlens.js')), { module: true, ecma: 2022, compress: { passes: 2 } })).code);
put('style.css', rename(stagedText('style.css')));

// The page's module, minified; its source map leads back to the page's modules. Its hash is
// that of the minified code, before the line that names the map (which names the hash).
const app = await minify({ 'app.mjs': rename(stagedText('app.mjs')) }, {
  module: true,
  ecma: 2022,
  compress: { passes: 2 },
  sourceMap: { content: stagedText('app.mjs.map') },
});
const appName = hashedName('app.mjs', app.code);
const map = JSON.parse(app.map);
map.file = appName;
names['app.mjs'] = appName;
write(appName, `${app.code}\n//# sourceMappingURL=${path.posix.basename(appName)}.map\n`);
write(`${appName}.map`, JSON.stringify(map));

write('index.html', rename(stagedText('index.html')));

// The service worker: its list of files by the names they now have, each of them in the site,
// and a cache name from their content.
let worker = stagedText('sw.js');
const list = /^const FILES = \[([^\]]*)\];$/m.exec(worker);
const cacheLine = /^const CACHE = '[^']*';$/m;
if (!list || !cacheLine.test(worker)) {
  console.error(`${path.join(stage, 'sw.js')}: no "const CACHE = '...';" or "const FILES = [...];" line`);
  process.exit(1);
}
const files = [...list[1].matchAll(/'([^']*)'/g)].map(([, plain]) => names[plain] ?? plain);
const content = createHash('sha256');
for (const file of files) {
  const where = path.join(site, file === './' ? 'index.html' : file);
  if (!existsSync(where)) {
    console.error(`${path.join(stage, 'sw.js')}: ${file} is not in ${site}`);
    process.exit(1);
  }
  content.update(`${file}\n`).update(readFileSync(where));
}
worker = worker.replace(list[0], `const FILES = ${JSON.stringify(files)};`)
  .replace(cacheLine, `const CACHE = 'zoomlens-${content.digest('hex').slice(0, 10)}';`);
write('sw.js', (await minify(worker, { ecma: 2022, compress: { passes: 2 } })).code);

writeFileSync(listFile, `${JSON.stringify(names, Object.keys(names).sort(), 1)}\n`);

// The hashed files of the build before that this build did not write again, and the plain
// names, which the site no longer has (a build folder from before the hashed names has them).
const kept = new Set(Object.values(names));
for (const plain of Object.keys(names))
  rmSync(path.join(site, plain), { force: true });
for (const old of Object.values(before).filter((name) => !kept.has(name))) {
  rmSync(path.join(site, old), { force: true });
  rmSync(path.join(site, `${old}.map`), { force: true });
}
