// The browser edition's tests: Debian's chromium, headless, driven by Playwright against the
// built site, which global-setup.mjs serves on 127.0.0.1 (ZOOMLENS_SITE overrides the folder).
import { defineConfig } from '@playwright/test';

export const chromiumArgs = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

export default defineConfig({
  testDir: '.',
  testMatch: /.*\.test\.mjs$/,
  globalSetup: './global-setup.mjs',
  // Two cores are shared with builds: one worker keeps timings and focus predictable.
  workers: 1,
  timeout: 60_000,
  expect: { timeout: 10_000 },
  reporter: process.env.CI ? 'line' : 'list',
  outputDir: '../../build-web/test-results',
  use: {
    browserName: 'chromium',
    launchOptions: { executablePath: '/usr/bin/chromium', args: chromiumArgs },
    viewport: { width: 1280, height: 800 },
    locale: 'en-GB',
    serviceWorkers: 'block',
  },
});
