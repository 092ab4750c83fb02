// A small static file server for trying the site and testing it: only on 127.0.0.1, only
// files inside the folder given, with the MIME types the page needs (WebAssembly included),
// served as a host should: compressed (brotli or gzip, as the browser accepts), with an ETag
// to revalidate against, kept for a year when the name carries a content hash
// ("app.1a2b3c4d.mjs") and revalidated at every use otherwise (index.html).
//   node web/serve.mjs <dir> [port] [dir...]   port 0 (the default) takes any free port
// A file not in the first folder is looked for in the further ones, in turn (the benchmark
// page lays its floor page over the site this way).
// The first line of its output is the address, "http://127.0.0.1:<port>/".
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, resolve, sep } from 'node:path';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';

const roots = [process.argv[2] ?? '.', ...process.argv.slice(4)].map((folder) => resolve(folder));
const port = Number(process.argv[3] ?? 0);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.hlp': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.map': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.tsv': 'text/tab-separated-values; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
};

// Text and WebAssembly shrink; fonts and pictures are compressed already.
const compressible = new Set(['.html', '.hlp', '.js', '.mjs', '.css', '.json', '.webmanifest',
                              '.wasm', '.svg', '.tsv', '.txt', '.map']);
// A name with a content hash in it never changes what it holds.
const hashed = /\.[0-9a-f]{8,}\.[a-z0-9]+$/;

// A file's bytes and their compressed forms, made once per version of the file.
const cache = new Map();
function contentOf(file, stat) {
  const key = `${file}:${stat.size}:${stat.mtimeMs}`;
  let content = cache.get(file);
  if (content?.key !== key) {
    const raw = readFileSync(file);
    content = { key, raw, etag: `"${stat.size.toString(16)}-${Math.round(stat.mtimeMs).toString(16)}"` };
    if (compressible.has(extname(file).toLowerCase()) && raw.length > 256) {
      content.br = brotliCompressSync(raw, { params: { [zlib.BROTLI_PARAM_QUALITY]: 9 } });
      content.gzip = gzipSync(raw, { level: 9 });
    }
    cache.set(file, content);
  }
  return content;
}

// The encoding to send: brotli, else gzip, as the request accepts (a q of 0 refuses one)
// and the file has them.
function encodingFor(request, content) {
  const accepted = new Set();
  for (const part of String(request.headers['accept-encoding'] ?? '').split(',')) {
    const [name, ...parameters] = part.split(';').map((word) => word.trim().toLowerCase());
    const q = parameters.find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0))
      accepted.add(name);
  }
  if (content.br && accepted.has('br'))
    return 'br';
  if (content.gzip && accepted.has('gzip'))
    return 'gzip';
  return null;
}

// The file a request names, or null when it lies outside the folders or is not a file.
function fileOf(url) {
  let path;
  try {
    path = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (path.includes('\0'))
    return null;
  for (const root of roots) {
    const file = fileIn(root, path);
    if (file)
      return file;
  }
  return null;
}

function fileIn(root, path) {
  let file = resolve(join(root, path));
  if (file !== root && !file.startsWith(root + sep))
    return null;
  try {
    if (statSync(file).isDirectory())
      file = join(file, 'index.html');
    return statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

const server = createServer((request, response) => {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = fileOf(request.url);
  if (!file) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
    return;
  }
  const stat = statSync(file);
  const content = contentOf(file, stat);
  const headers = {
    'Content-Type': types[extname(file).toLowerCase()] ?? 'application/octet-stream',
    'Cache-Control': hashed.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
    ETag: content.etag,
    Vary: 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  if (request.headers['if-none-match'] === content.etag) {
    response.writeHead(304, headers).end();
    return;
  }
  const encoding = encodingFor(request, content);
  const body = encoding ? content[encoding] : content.raw;
  if (encoding)
    headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(request.method === 'HEAD' ? undefined : body);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`http://127.0.0.1:${server.address().port}/`);
});
