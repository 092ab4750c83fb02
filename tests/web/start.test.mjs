// The page as a student first sees it: its title, the four tabs and each page's texts, the
// status line and the lens controls with their values and limits.
import { test, expect, open, tab, status, inSystem, command } from './fixture.mjs';

const tabs = ['Introduction', 'Ray tracing', 'Varifocal lens', 'Zoom lens'];

// Each page and a few of its own words, as the desktop shows them.
const pages = [
  ['Introduction', ['This program has been designed to allow you to familiarise yourself with how a zoom lens works.',
                    'You are currently on the Introduction page.']],
  ['Ray tracing', ['Lenses may be moved by dragging.']],
  ['Varifocal lens', ['In a varifocal lens only the position of lens 2 can be varied.']],
  ['Zoom lens', ['In a zoom lens system, you vary the position of lens 2. Lens 3 moves to compensate']],
];

// Value, minimum, maximum of each lens control at start-up on the Ray tracing page.
const limits = [
  ['Lens 1 focal length', 200, -2000, 2000], ['Lens 1 position', 400, 75, 825],
  ['Lens 2 focal length', 450, -2000, 2000], ['Lens 2 position', 900, 475, 1125],
  ['Lens 3 focal length', 200, -2000, 2000], ['Lens 3 position', 1200, 975, 2000],
];

test('title, tabs and the status line at start', async ({ page }) => {
  await open(page);
  await expect(page).toHaveTitle('Zoom lens activity');
  await expect(page.getByRole('tablist').getByRole('tab')).toHaveText(tabs);
  await expect(tab(page, 'Introduction')).toHaveAttribute('aria-selected', 'true');
  await tab(page, 'Ray tracing').click();
  await expect(status(page)).toHaveText('Upright image at 1575.0 mm with magnification 1.125');
  for (const name of ['About...', 'Help']) await expect(command(page, name)).toHaveCount(1);
});

for (const [name, words] of pages) {
  test(`the ${name} page's texts`, async ({ page }) => {
    await open(page);
    await tab(page, name).click();
    await expect(tab(page, name)).toHaveAttribute('aria-selected', 'true');
    for (const text of words) await expect(page.getByText(text, { exact: false }).first()).toBeVisible();
  });
}

test('the Start buttons are named after their experiments', async ({ page }) => {
  await open(page);
  for (const [name, accessible] of [['Varifocal lens', 'Start the varifocal experiment'],
                                    ['Zoom lens', 'Start the zoom experiment']]) {
    await tab(page, name).click();
    const start = page.getByRole('button', { name: accessible, exact: true });
    await expect(start).toBeVisible();
    await expect(start).toHaveText('Start');
  }
});

test('the lens controls: values, limits, boxes', async ({ page }) => {
  await open(page);
  await tab(page, 'Ray tracing').click();
  for (const [name, value, min, max] of limits) {
    const control = page.getByRole('spinbutton', { name, exact: true });
    await expect(control, name).toHaveAttribute('aria-valuenow', String(value));
    await expect(control, name).toHaveAttribute('aria-valuemin', String(min));
    await expect(control, name).toHaveAttribute('aria-valuemax', String(max));
    await expect(control, name).toBeEnabled();
  }
  for (const n of [1, 2, 3]) {
    await expect(inSystem(page, n)).toBeChecked();
    await expect(page.getByText(`Lens ${n} in ?`, { exact: true })).toBeVisible();
  }
});
