// The browser edition's benchmark page, run by scripts/bench: the same served site and
// chromium as the tests, one worker, its figures written to ZOOMLENS_BENCH_OUT.
import { defineConfig } from '@playwright/test';
import tests from './playwright.config.mjs';

export default defineConfig({
  ...tests,
  testMatch: /.*\.bench\.mjs$/,
  timeout: 300_000,
  reporter: 'line',
});
