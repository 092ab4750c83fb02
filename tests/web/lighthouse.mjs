// Lighthouse's view of the page, run by scripts/bench (never by the tests): the built site
// served by web/serve.mjs, audited three times for a phone (Lighthouse's default form factor,
// its simulated slow network and CPU) in Debian's chromium, headless; the median of each
// category's score and of the largest contentful paint, the total blocking time and the
// cumulative layout shift, written as Google Benchmark JSON to the file named by
// ZOOMLENS_BENCH_OUT (printed too), where scripts/bench_summary.py holds them to their targets.
//   node tests/web/lighthouse.mjs [site folder]
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serve } from './global-setup.mjs';
import { chromiumArgs } from './playwright.config.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const site = process.argv[2] || process.env.ZOOMLENS_SITE || path.join(root, 'build-web/site');
const Runs = 3;

// The pages audited: the address after the site's, and the name its figures take.
const pages = [
  ['?lang=en', 'en'],
  ['?lang=de#raytracing', 'de-raytracing'],
];

// The figures kept of a run: the four categories' scores (0 to 100), and the three metrics.
const figures = [
  ['WEB_LighthousePerformance', (lhr) => lhr.categories.performance.score * 100, 'score'],
  ['WEB_LighthouseAccessibility', (lhr) => lhr.categories.accessibility.score * 100, 'score'],
  ['WEB_LighthouseBestPractices', (lhr) => lhr.categories['best-practices'].score * 100, 'score'],
  ['WEB_LighthouseSEO', (lhr) => lhr.categories.seo.score * 100, 'score'],
  ['WEB_LighthouseLCP', (lhr) => lhr.audits['largest-contentful-paint'].numericValue, 'ms'],
  ['WEB_LighthouseTBT', (lhr) => lhr.audits['total-blocking-time'].numericValue, 'ms'],
  ['WEB_LighthouseCLS', (lhr) => lhr.audits['cumulative-layout-shift'].numericValue, 'score'],
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One Lighthouse run in a chromium of its own; its report's findings that cost points.
async function audit(url) {
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
    chromeFlags: chromiumArgs,
  });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
                                           onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] });
    if (result.lhr.runtimeError)
      throw new Error(`${url}: ${result.lhr.runtimeError.message}`);
    return result.lhr;
  } finally {
    await chrome.kill();
  }
}

// What a run found: each audit scored under 1 in a category, those that cost it points first,
// then the ones it only reports (the performance category's insights and diagnostics).
function findings(lhr) {
  const lines = [[], []];
  for (const category of Object.values(lhr.categories)) {
    for (const ref of category.auditRefs) {
      const a = lhr.audits[ref.id];
      if (a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative')
        lines[ref.weight > 0 ? 0 : 1].push(`  ${category.id}${ref.weight > 0 ? '' : ' (reported)'}: ${a.id} ` +
                                         `(${Math.round(a.score * 100)}) ${a.title}${a.displayValue ? `: ${a.displayValue}` : ''}`);
    }
  }
  return lines.flat();
}

async function main() {
  const { server, url } = await serve(site);
  const results = [];
  let status = 0;
  try {
    for (const [address, name] of pages) {
      const runs = [];
      for (let k = 0; k < Runs; ++k) runs.push(await audit(url + address));
      console.log(`${url}${address}: what the last run found`);
      console.log(findings(runs[runs.length - 1]).join('\n') || '  nothing');
      for (const [figure, of, unit] of figures) {
        const value = median(runs.map(of));
        const record = { name: `${figure}/${name}`, run_name: `${figure}/${name}`, iterations: 1 };
        if (unit === 'ms') Object.assign(record, { real_time: value, cpu_time: value, time_unit: 'ms' });
        else Object.assign(record, { real_time: 0, cpu_time: 0, time_unit: 'ns', score: value });
        results.push(record);
        console.log(`${record.name}: ${value.toFixed(unit === 'ms' ? 0 : 3)}${unit === 'ms' ? ' ms' : ''}`);
      }
    }
  } catch (error) {
    console.error(error.stack || String(error));
    status = 1;
  } finally {
    server.kill();
  }
  const out = process.env.ZOOMLENS_BENCH_OUT;
  if (out)
    writeFileSync(out, JSON.stringify({ context: { browser: 'chromium', runs: Runs }, benchmarks: results }, null, 1));
  process.exit(status);
}

await main();
