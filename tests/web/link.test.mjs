// A setup travels as a link: Copy link puts on the clipboard an address that opens the same
// page, lens system and language, and opening it shows the status line the sender saw. A link
// that holds what cannot be used says so, in the page's language, and keeps the start values
// for that part.
import { test, expect, dialog } from './fixture.mjs';

// Opens `link` (a query and fragment) and waits until the page works.
async function openLink(page, link) {
  await page.goto(`/${link}`);
  await page.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
  await page.evaluate(() => window.zoomlens.ready);
}

// What a student sees of the setup: the language, the page's tab, the status line and every
// lens's box, focal length and position.
const seen = (page) => page.evaluate(() => ({
  lang: document.documentElement.lang,
  tab: document.querySelector('[role="tab"][aria-selected="true"]').id,
  status: document.getElementById('status').textContent,
  lenses: [...document.querySelectorAll('#lenses [role="spinbutton"]')].map((s) => s.getAttribute('aria-valuenow')),
  inSystem: [...document.querySelectorAll('#lenses input[type="checkbox"]')].map((c) => c.checked),
}));

const copyLinkName = { en: 'Copy link', de: 'Link kopieren' };
const systems = [
  { lang: 'en', link: '?lang=en&f=250,-350,300&p=350,850,1300#varifocal', lenses: ['250', '350', '-350', '850', '300', '1300'] },
  { lang: 'de', link: '?lang=de&f=200,450,200&p=400,900,1200&out=3#raytracing', inSystem: [true, true, false] },
  { lang: 'de', link: '?lang=de&f=150,-200,250&p=300,700,1500#zoom' },
  { lang: 'en', link: '?lang=en&f=100,200,300&p=200,500,1000&out=1,2' },
];

for (const system of systems) {
  test(`the link ${system.link} opens its setup, and Copy link gives it back`, async ({ page, context }) => {
    await openLink(page, system.link);
    await expect(dialog(page)).toHaveCount(0);
    const sent = await seen(page);
    expect(sent.lang).toBe(system.lang);
    if (system.lenses) expect(sent.lenses).toEqual(system.lenses);
    if (system.inSystem) expect(sent.inSystem).toEqual(system.inSystem);
    await page.getByRole('button', { name: copyLinkName[system.lang], exact: true }).click();
    await expect.poll(async () => (await page.evaluate(() => window.__copied)).length).toBe(1);
    const [address] = await page.evaluate(() => window.__copied);
    expect(address.startsWith(new URL(page.url()).origin)).toBe(true);

    const other = await context.newPage();
    await other.goto(address);
    await other.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
    await other.evaluate(() => window.zoomlens.ready);
    await expect(dialog(other)).toHaveCount(0);
    expect(await seen(other)).toEqual(sent);
  });
}

test('a link copied after the lenses were moved opens them where they were moved to', async ({ page, context }) => {
  await openLink(page, '?lang=en#raytracing');
  const lens2 = page.getByRole('spinbutton', { name: 'Lens 2 position', exact: true });
  await lens2.focus();
  for (let k = 0; k < 3; ++k) await lens2.press('ArrowUp');
  await page.getByRole('checkbox', { name: 'Lens 1 in the system', exact: true }).uncheck();
  const sent = await seen(page);
  await page.getByRole('button', { name: 'Copy link', exact: true }).click();
  await expect.poll(async () => (await page.evaluate(() => window.__copied)).length).toBe(1);
  const other = await context.newPage();
  await other.goto((await page.evaluate(() => window.__copied))[0]);
  await other.waitForFunction(() => window.zoomlens && window.zoomlens.ready);
  await other.evaluate(() => window.zoomlens.ready);
  expect(await seen(other)).toEqual(sent);
});

// Bad links: the message the page shows, in its language, and the start values kept.
const startStatus = { en: 'Upright image at 1575.0 mm with magnification 1.125',
                      de: 'Aufrechtes Bild bei 1575,0 mm, Abbildungsmaßstab 1,125' };
const startLenses = ['200', '400', '450', '900', '200', '1200'];
const bad = [
  { name: 'an unknown language', link: '?lang=xx#raytracing', lang: 'en',
    text: 'The link asks for a language the program does not have.' },
  { name: 'an unknown page', link: '?lang=en#nowhere', lang: 'en',
    text: 'The link names a page the program does not have: the Introduction is shown.' },
  { name: 'an unreadable focal length', link: '?lang=de&f=abc,450,200#raytracing', lang: 'de',
    text: 'Die Linseneinstellungen des Links sind nicht alle verwendbar: Die Linsen behalten ihre Starteinstellungen.' },
  { name: 'lenses in the wrong order', link: '?lang=en&p=1300,900,1200#raytracing', lang: 'en',
    text: "The link's lens settings cannot all be used: the lenses keep their start settings." },
  { name: 'a focal length beyond its limits', link: '?lang=en&f=200,450,99999#raytracing', lang: 'en',
    text: "The link's lens settings cannot all be used: the lenses keep their start settings." },
  { name: 'a huge number', link: `?lang=en&f=${'9'.repeat(400)},450,200#raytracing`, lang: 'en',
    text: "The link's lens settings cannot all be used: the lenses keep their start settings." },
];
for (const c of bad) {
  test(`a link with ${c.name} says so and keeps the start values`, async ({ page }) => {
    await openLink(page, c.link);
    await expect(dialog(page)).toContainText(c.text);
    await dialog(page).getByRole('button').first().click();
    await expect(dialog(page)).toHaveCount(0);
    const shown = await seen(page);
    if (shown.tab !== 'tab0') {
      expect(shown.status).toBe(startStatus[c.lang]);
      expect(shown.lenses).toEqual(startLenses);
    }
  });
}
