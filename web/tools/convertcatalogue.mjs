// Converts a Qt Linguist catalogue (translations/zoomlens_xx.ts) into the JSON the page
// reads: { "context": { "source": "translation", ... }, ... }, merged with the page's own few
// texts (web/catalogues/xx.json, context "web"). Unfinished or empty translations are left
// out, so the page shows the English source for them, as Qt does.
//   node convertcatalogue.mjs <file.ts> <extra.json> <out.json>
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

const [tsFile, extraFile, outFile] = process.argv.slice(2);
if (!outFile) {
  console.error('usage: node convertcatalogue.mjs <file.ts> <extra.json> <out.json>');
  process.exit(2);
}

// The XML text of a source or translation: entities and Qt's <byte value="xd"/> escapes.
function decode(xml) {
  return xml
    .replace(/<byte value="x([0-9a-fA-F]+)"\/>/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)))
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
    .replace(/&#([0-9]+);/g, (_, dec) => String.fromCodePoint(parseInt(dec, 10)))
    .replace(/&amp;/g, '&');
}

const catalogue = {};
const ts = readFileSync(tsFile, 'utf8');
for (const [, context] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
  const name = decode(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
  const messages = (catalogue[name] ??= {});
  for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(message);
    const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
    if (!source || !translation || /type="(unfinished|obsolete|vanished)"/.test(translation[1]))
      continue;
    const text = decode(translation[2]);
    if (text !== '')
      messages[decode(source[1])] = text;
  }
}
catalogue.web = JSON.parse(readFileSync(extraFile, 'utf8'));
mkdirSync(dirname(outFile), { recursive: true });
writeFileSync(outFile, JSON.stringify(catalogue));
