// The page in German, chosen by the address and by the language menu: title, tabs, the
// status line's words and decimal comma, the lens controls' names and the help.
import { test, expect, open, tab, status, lensSystems } from './fixture.mjs';

const tabs = ['Einführung', 'Strahlengang', 'Varifokalobjektiv', 'Zoomobjektiv'];

async function expectGerman(page) {
  await expect(page).toHaveTitle('Lernprogramm Zoomobjektiv');
  await expect(page.getByRole('tablist').getByRole('tab')).toHaveText(tabs);
  await tab(page, 'Strahlengang').click();
  await expect(status(page)).toHaveText('Aufrechtes Bild bei 1575,0 mm, Abbildungsmaßstab 1,125');
  await expect(page.getByRole('spinbutton', { name: 'Position von Linse 1', exact: true })).toHaveCount(1);
  await expect(page.getByRole('checkbox', { name: 'Linse 2 im System', exact: true })).toHaveCount(1);
}

// The help's heading, shown in the page itself or in a frame of it.
async function expectHelpHeading(page, text) {
  await expect.poll(async () => {
    for (const frame of page.frames()) {
      const heading = frame.getByRole('heading', { name: text, exact: true });
      if (await heading.count() > 0 && await heading.first().isVisible()) return true;
    }
    return false;
  }).toBe(true);
}

test('German from the address: title, tabs, status line, help with F1', async ({ page }) => {
  await open(page, 'de');
  await expectGerman(page);
  await tab(page, 'Strahlengang').click();
  await page.keyboard.press('F1');
  await expectHelpHeading(page, 'Simulation von Strahlengängen und Zoomobjektiven');
});

// A status line of the shared table as the German catalogue words it.
function inGerman(english) {
  if (english === 'Final image not real.') return 'Endbild nicht reell.';
  const [, kind, at, m] = english.match(/^(Upright|Inverted) image at (\S+) mm with magnification (\S+)$/);
  return `${kind === 'Upright' ? 'Aufrechtes' : 'Umgekehrtes'} Bild bei ${at.replace('.', ',')} mm, ` +
         `Abbildungsmaßstab ${m.replace('.', ',')}`;
}

test('German from the language menu; a lens taken out of the system', async ({ page }) => {
  await open(page, 'en');
  await page.getByRole('combobox', { name: 'Language' }).selectOption('de');
  await expectGerman(page);
  await tab(page, 'Strahlengang').click();
  // Lens 1 out, the other lenses as at start: a row of the shared table.
  const row = lensSystems().find((r) => r.keys.length === 0 && !r.lenses[0].in && r.lenses[1].in &&
                                         r.lenses[1].focal === '450' && r.lenses[0].focal === '200');
  await page.getByRole('checkbox', { name: 'Linse 1 im System', exact: true }).click();
  await expect(status(page)).toHaveText(inGerman(row.status));
});

test('the help in English from its button', async ({ page }) => {
  await open(page, 'en');
  await page.getByRole('button', { name: 'Help', exact: true }).or(page.getByRole('tab', { name: 'Help', exact: true })).click();
  await expectHelpHeading(page, 'Ray tracing and zoom lens simulation');
});
