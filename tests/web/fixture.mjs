// What every browser test shares: the page opened on the served site in a language, a test
// that fails on any console error or unhandled rejection, the tables the desktop's tests also
// read, and the inputs a student uses (typing into a lens control, keys, the clipboard).
import { test as base, expect } from '@playwright/test';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const shared = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../shared');

export const test = base.extend({
  baseURL: async ({}, use) => { await use(process.env.ZOOMLENS_URL); },
  // Every copy to the clipboard is kept, so a test reads exactly what the page wrote.
  context: async ({ context }, use) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await context.addInitScript(() => {
      window.__copied = [];
      const clipboard = navigator.clipboard;
      if (clipboard) {
        const write = clipboard.writeText.bind(clipboard);
        clipboard.writeText = (text) => { window.__copied.push(text); return write(text); };
      }
    });
    await use(context);
  },
  page: async ({ page }, use) => {
    const problems = [];
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    await use(page);
    expect(problems, 'console errors and unhandled rejections').toEqual([]);
  },
});
export { expect };

// Opens the page in `lang` and waits until its status line has been written.
export async function open(page, lang = 'en', query = '') {
  await page.goto(`/?lang=${lang}${query}`);
  await page.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
  await page.evaluate(() => window.zoomlens.ready);
}

// Back to the page's actual size (a large window opens zoomed to fit), for a test that
// counts the bench's pixels.
export async function actualSize(page) {
  const button = page.getByRole('button', { name: 'Actual size', exact: true });
  if (await button.isEnabled()) await button.click();
}

export const tab = (page, name) => page.getByRole('tab', { name, exact: true });
export const status = (page) => page.getByRole('status');
export const focal = (page, n) => page.getByRole('spinbutton', { name: `Lens ${n} focal length`, exact: true });
export const position = (page, n) => page.getByRole('spinbutton', { name: `Lens ${n} position`, exact: true });
export const inSystem = (page, n) => page.getByRole('checkbox', { name: `Lens ${n} in the system`, exact: true });
// A command the desktop has in its menus: a button or a menu item of the page.
export const command = (page, name) =>
  page.getByRole('button', { name, exact: true }).or(page.getByRole('menuitem', { name, exact: true }));
export const dialog = (page) => page.getByRole('dialog').or(page.getByRole('alertdialog'));

// Replaces the text of a lens control by typing, as a student does after selecting it all;
// the next focus change leaves it.
export async function typeInto(control, text) {
  await control.focus();
  await control.press('ControlOrMeta+a');
  if (text === '') await control.press('Backspace');
  else await control.pressSequentially(text);
}

// Presses Up (count > 0) or Down on a control, one key at a time, the focus kept on it.
export async function step(control, count) {
  await control.focus();
  const keyboard = control.page().keyboard;
  for (let k = 0; k < Math.abs(count); ++k) await keyboard.press(count > 0 ? 'ArrowUp' : 'ArrowDown');
}

// The texts the page last copied to the clipboard.
export const copied = (page) => page.evaluate(() => window.__copied);

// --- The tables shared with the desktop's tests ---

function rows(name) {
  return readFileSync(path.join(shared, name), 'utf8').split('\n')
    .filter((line) => !line.startsWith('#'));
}

// Lens systems: the settings typed, the keys pressed, what the controls then show, the status.
export function lensSystems() {
  return rows('lens_systems.tsv').filter((line) => line !== '').map((line) => {
    const f = line.split('\t');
    return {
      line,
      lenses: [0, 1, 2].map((i) => ({ focal: f[3 * i], position: f[3 * i + 1], in: f[3 * i + 2] === '1' })),
      keys: f[9] === '-' ? [] : f[9].split(' ').map((key) => ({
        field: key[0] === 'p' ? 'position' : 'focal', lens: Number(key[1]),
        count: (key[2] === '+' ? 1 : -1) * Number(key.slice(3)),
      })),
      shown: f[10].split(' '),
      status: f[11],
    };
  });
}

// Drags of lens 1: the columns of the bench picture visited, where it stands, the status.
export function lensDrags() {
  return rows('lens_drags.tsv').filter((line) => line !== '').map((line) => {
    const f = line.split('\t');
    return { line, columns: f[0].split(' ').map(Number), position: f[1], status: f[2] };
  });
}

// Experiment runs: page, keys on lens 2, the status at the end, the copied text.
export function experimentRuns() {
  const lines = rows('experiment_runs.tsv');
  const runs = [];
  for (let i = 0; i < lines.length; ++i) {
    if (lines[i] === '') continue;
    const f = lines[i].split('\t');
    const run = { page: f[1], keys: f[2].split(' ').map((k) => {
      const [key, count] = k.split('*');
      return { key: key === 'Up' ? 'ArrowUp' : 'ArrowDown', count: Number(count) };
    }), status: f[3], text: '' };
    for (++i; i < lines.length && lines[i] !== ''; ++i) run.text += `${lines[i]}\r\n`;
    runs.push(run);
  }
  return runs;
}

// The pixels of a canvas of the page as it shows them: width, height and RGBA bytes.
export async function canvasPixels(page, selector) {
  const { width, height, base64 } = await page.evaluate((selector) => {
    const canvas = document.querySelector(selector);
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', { willReadFrequently: true });
    context.drawImage(canvas, 0, 0);
    const bytes = context.getImageData(0, 0, copy.width, copy.height).data;
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return { width: copy.width, height: copy.height, base64: btoa(binary) };
  }, selector);
  const data = Buffer.from(base64, 'base64');
  return { width, height, data, rgb: (x, y) => {
    const i = 4 * (y * width + x);
    return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
  } };
}

// The text a lens control shows: an input's value, or the text of an element in its role.
export const shownText = (control) => control.evaluate((element) =>
  element instanceof HTMLInputElement ? element.value : element.textContent.trim());
