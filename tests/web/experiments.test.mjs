// Both experiments end to end: Start, lens 2 stepped each way, Copy data and Download giving
// the desktop's text (tests/shared); the zoom search failing at Start with each answer to its
// warnings; and the range dialog refusing what it cannot take and taking a range.
import { readFile } from 'node:fs/promises';
import { test, expect, open, tab, status, position, command, dialog, step, copied,
         experimentRuns } from './fixture.mjs';

const startName = { varifocal: 'Start the varifocal experiment', zoom: 'Start the zoom experiment' };
const pageName = { varifocal: 'Varifocal lens', zoom: 'Zoom lens' };

for (const run of experimentRuns()) {
  test(`the ${run.page} experiment, copied and downloaded`, async ({ page }) => {
    await open(page);
    await tab(page, pageName[run.page]).click();
    await page.getByRole('button', { name: startName[run.page], exact: true }).click();
    await expect(position(page, 2)).toBeEnabled();
    await position(page, 2).focus();
    for (const { key, count } of run.keys)
      for (let k = 0; k < count; ++k) await position(page, 2).press(key);
    await expect(status(page)).toHaveText(run.status);
    await expect(dialog(page)).toHaveCount(0);

    await command(page, 'Copy data').click();
    await expect.poll(() => copied(page)).toEqual([run.text]);
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(run.text);

    const downloading = page.waitForEvent('download');
    await command(page, 'Download').click();
    const download = await downloading;
    expect(download.suggestedFilename()).toMatch(/\.tsv$/);
    // The file names its columns first; the rest is Copy data's text.
    expect(await readFile(await download.path(), 'utf8')).toBe(header.en[run.page] + run.text);
  });
}

// The downloaded file's first row, the columns' names with their units in each language.
const varifocalColumns = {
  en: ['Position of lens 2, P2 (mm)', 'Image magnification, M', 'Image position, PI (mm)'],
  de: ['Position von Linse 2, P2 (mm)', 'Abbildungsmaßstab, M', 'Bildposition, PI (mm)'],
};
const lens3Column = { en: 'Position of lens 3, P3 (mm)', de: 'Position von Linse 3, P3 (mm)' };
const header = Object.fromEntries(Object.keys(varifocalColumns).map((lang) => [lang, {
  varifocal: `${varifocalColumns[lang].join('\t')}\r\n`,
  zoom: `${[...varifocalColumns[lang], lens3Column[lang]].join('\t')}\r\n`,
}]));

test('in German the download names its columns in German over the copied text, with commas', async ({ page }) => {
  await open(page, 'de');
  await tab(page, 'Zoomobjektiv').click();
  await page.getByRole('button', { name: 'Start: Versuch zum Zoomobjektiv', exact: true }).click();
  const lens2 = page.getByRole('spinbutton', { name: 'Position von Linse 2', exact: true });
  await expect(lens2).toBeEnabled();
  await lens2.press('ArrowUp');
  await command(page, 'Daten kopieren').click();
  await expect.poll(async () => (await copied(page)).length).toBe(1);
  const [text] = await copied(page);
  expect(text).toMatch(/^\d+\t-?\d+,\d+\t/);
  const downloading = page.waitForEvent('download');
  await command(page, 'Herunterladen').click();
  expect(await readFile(await (await downloading).path(), 'utf8')).toBe(header.de.zoom + text);
});

// With lens 3 at 1000 mm the search at Start cannot bring the image back: it warns, and each
// answer leaves lens 3 where the search stopped; only "No, then Yes" leaves the experiment.
const searchFailed = 'Cannot move lens 2 to make the final image appear in the required position.';
const reallyChange = 'Really change your lens system? Your data is about to be lost for ever!';
const answers = [
  { name: 'Yes keeps the system', replies: ['Yes'], texts: [searchFailed], running: true },
  { name: 'No, then Cancel', replies: ['No', 'Cancel'], texts: [searchFailed, reallyChange], running: true },
  { name: 'No, then Yes', replies: ['No', 'Yes'], texts: [searchFailed, reallyChange], running: false },
];
for (const answer of answers) {
  test(`a failing zoom search: ${answer.name}`, async ({ page }) => {
    await open(page);
    await tab(page, 'Ray tracing').click();
    await step(position(page, 3), -200);
    await tab(page, 'Zoom lens').click();
    await page.getByRole('button', { name: startName.zoom, exact: true }).click();
    for (let i = 0; i < answer.replies.length; ++i) {
      await expect(dialog(page)).toContainText(answer.texts[i]);
      await dialog(page).getByRole('button', { name: answer.replies[i], exact: true }).click();
    }
    await expect(dialog(page)).toHaveCount(0);
    await expect(position(page, 3)).toHaveAttribute('aria-valuenow', '1001');
    await expect(page.getByRole('button', { name: startName.zoom, exact: true })).toBeVisible();
    await expect(position(page, 2)).toBeEnabled();
    if (answer.running) await expect(position(page, 1)).toBeDisabled();
    else await expect(position(page, 1)).toBeEnabled();
  });
}

test('the range dialog refuses what it cannot take, then Cancel keeps the range', async ({ page }) => {
  await open(page);
  await tab(page, 'Varifocal lens').click();
  await page.getByRole('button', { name: startName.varifocal, exact: true }).click();
  await command(page, 'Rescale top graph').click();
  const refusals = [
    { max: 'abc', min: '1', text: 'Invalid numbers entered!' },
    { max: '1', min: '2', text: 'The maximum must be greater than the minimum!' },
    { max: '1', min: '1', text: 'The maximum must be greater than the minimum!' },
  ];
  for (const refusal of refusals) {
    const range = page.getByRole('dialog', { name: 'Top graph' });
    await expect(range).toBeVisible();
    await range.getByRole('textbox', { name: 'Maximum y value', exact: true }).fill(refusal.max);
    await range.getByRole('textbox', { name: 'Minimum y value', exact: true }).fill(refusal.min);
    await range.getByRole('button', { name: 'OK', exact: true }).click();
    const warning = page.getByRole('alertdialog').or(page.getByRole('dialog', { name: 'Warning' }));
    await expect(warning).toContainText(refusal.text);
    await warning.getByRole('button', { name: 'OK', exact: true }).click();
  }
  const range = page.getByRole('dialog', { name: 'Top graph' });
  await range.getByRole('button', { name: 'Cancel', exact: true }).click();
  await expect(dialog(page)).toHaveCount(0);
});

test('a range taken closes the dialog, and the dialog opens again on it', async ({ page }) => {
  await open(page);
  await tab(page, 'Zoom lens').click();
  await page.getByRole('button', { name: startName.zoom, exact: true }).click();
  const cases = [
    { graph: 'Middle graph', command: 'Rescale middle graph', max: '2500', min: '900', shown: ['2500', '900'] },
    { graph: 'Bottom graph', command: 'Rescale bottom graph', max: '1.5E3', min: '0,5', refused: true },
    { graph: 'Bottom graph', command: 'Rescale bottom graph', max: '1.5E3', min: '0.5', shown: ['1500', '0.5'] },
  ];
  for (const c of cases) {
    await command(page, c.command).click();
    const range = page.getByRole('dialog', { name: c.graph });
    await range.getByRole('textbox', { name: 'Maximum y value', exact: true }).fill(c.max);
    await range.getByRole('textbox', { name: 'Minimum y value', exact: true }).fill(c.min);
    await range.getByRole('button', { name: 'OK', exact: true }).click();
    if (c.refused) {
      const warning = page.getByRole('alertdialog');
      await expect(warning).toContainText('Invalid numbers entered!');
      await warning.getByRole('button', { name: 'OK', exact: true }).click();
      await range.getByRole('button', { name: 'Cancel', exact: true }).click();
      await expect(dialog(page)).toHaveCount(0);
      continue;
    }
    await expect(dialog(page)).toHaveCount(0);
    await command(page, c.command).click();
    await expect(range.getByRole('textbox', { name: 'Maximum y value', exact: true })).toHaveValue(c.shown[0]);
    await expect(range.getByRole('textbox', { name: 'Minimum y value', exact: true })).toHaveValue(c.shown[1]);
    await range.getByRole('button', { name: 'Cancel', exact: true }).click();
  }
});
