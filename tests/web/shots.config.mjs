// Screenshots of the page for a person to look at (not a test): scripts/web-shots or
//   node_modules/.bin/playwright test -c tests/web/shots.config.mjs
// writes them to build-web/shots/.
import { defineConfig } from '@playwright/test';
import tests from './playwright.config.mjs';

export default defineConfig({ ...tests, testMatch: /.*\.shots\.mjs$/, reporter: 'line' });
