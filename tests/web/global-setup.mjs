// Serves the built site and the test pages beside it with the repository's own static server
// on free ports of 127.0.0.1 for the whole run.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// Starts web/serve.mjs on `folder` (and `more` folders laid over it); the server and the
// address it prints first.
export async function serve(folder, ...more) {
  const server = spawn(process.execPath, [path.join(root, 'web/serve.mjs'), folder, '0', ...more],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const lines = out.split('\n');
      if (lines.length > 1) resolve(lines[0].trim());
    });
    server.on('exit', (code) => reject(new Error(`web/serve.mjs ended with ${code}`)));
  });
  return { server, url };
}

// The floor page (tests/web/pages/floor.html) written into `folder`, asking for the files the
// built page's head asks for, by the names the build gave them: its style sheet, its icon, its
// preloads and its first script (only fetched here, not run).
function writeFloorPage(site, folder) {
  const head = readFileSync(path.join(site, 'index.html'), 'utf8');
  const requests = [
    ...[...head.matchAll(/<script src="([^"]+)"><\/script>/g)].map(([, file]) => `<link rel="preload" href="${file}" as="script">`),
    ...head.match(/<link rel="(?:stylesheet|icon|modulepreload|preload)"[^>]*>/g),
  ];
  const page = readFileSync(path.join(root, 'tests/web/pages/floor.html'), 'utf8')
    .replace("<!-- the page's files -->", requests.join('\n'));
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, 'floor.html'), page);
}

// The site in ZOOMLENS_URL, with the benchmark page's floor page (test-site/floor) beside its
// files; the test pages and module (test-site beside it) in ZOOMLENS_TEST_URL.
export default async function globalSetup() {
  const site = process.env.ZOOMLENS_SITE || path.join(root, 'build-web/site');
  const testSite = path.join(path.dirname(site), 'test-site');
  for (const folder of [site, testSite]) {
    if (!existsSync(path.join(folder, folder === site ? 'index.html' : 'figures.html')))
      throw new Error(`nothing built in ${folder}: build it with scripts/web --no-serve`);
  }
  writeFloorPage(site, path.join(testSite, 'floor'));
  const page = await serve(site, path.join(testSite, 'floor'));
  const tests = await serve(testSite);
  process.env.ZOOMLENS_URL = page.url;
  process.env.ZOOMLENS_TEST_URL = tests.url;
  return async () => { page.server.kill(); tests.server.kill(); };
}
