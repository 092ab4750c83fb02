// The page's address and its fit to the window: #raytracing and the others open a page and
// follow the tabs; a large window gets the zoom at which the whole activity fills it, until
// the user picks one; a phone's bench is drawn narrower to fit its width, at the device's
// pixels.
import { test, expect, open, tab, command, position, dialog } from './fixture.mjs';

const startStatus = 'Upright image at 1575.0 mm with magnification 1.125';
const zoomOf = (page) => page.evaluate(() => Number(document.getElementById('app').style.zoom || 1));
const scrolls = (page) => page.evaluate(() => {
  const root = document.documentElement;
  return { sideways: root.scrollWidth > window.innerWidth, down: root.scrollHeight > window.innerHeight };
});

test('the address opens a page, with its status line written when the page is ready', async ({ page }) => {
  for (const [fragment, name] of [['#raytracing', 'Ray tracing'], ['#varifocal', 'Varifocal lens'],
                                  ['#zoom', 'Zoom lens'], ['', 'Introduction'], ['#nonsense', 'Introduction'],
                                  ['#%E0', 'Introduction']]) {
    await page.goto('about:blank'); // a fresh start, not a move within the page
    await open(page, 'en', fragment);
    await expect(tab(page, name)).toHaveAttribute('aria-selected', 'true');
    expect(await page.locator('#status').textContent()).toBe(name === 'Introduction' ? '' : startStatus);
    if (fragment === '#nonsense' || fragment === '#%E0') {
      // An address naming no page, or a malformed one, says so over the Introduction.
      await expect(dialog(page)).toContainText('The link names a page the program does not have');
      await dialog(page).getByRole('button', { name: 'OK', exact: true }).click();
    }
  }
  await tab(page, 'Zoom lens').click();
  expect(new URL(page.url()).hash).toBe('#zoom');
  await tab(page, 'Introduction').click();
  expect(new URL(page.url()).hash).toBe('');
  expect(new URL(page.url()).search).toBe('?lang=en');
  await page.evaluate(() => { location.hash = '#varifocal'; });
  await expect(tab(page, 'Varifocal lens')).toHaveAttribute('aria-selected', 'true');
});

test.describe('on a projector', () => {
  test.use({ viewport: { width: 1920, height: 1080 } });

  test('the page takes the zoom that fills the window, until the user picks one', async ({ page }) => {
    await open(page, 'en', '#zoom');
    const fitted = await zoomOf(page);
    expect(fitted).toBeGreaterThan(1);
    // The running experiment with its three graphs fits without scrolling.
    await page.getByRole('button', { name: 'Start the zoom experiment', exact: true }).click();
    await position(page, 2).focus();
    await page.keyboard.press('ArrowUp');
    await expect(page.locator('#graph3')).toBeVisible();
    expect(await scrolls(page)).toEqual({ sideways: false, down: false });
    // A smaller window: a smaller zoom.
    await page.setViewportSize({ width: 1280, height: 800 });
    await expect.poll(() => zoomOf(page)).toBeLessThan(fitted);
    expect(await scrolls(page)).toEqual({ sideways: false, down: false });
    // Once the user picks the zoom, the window's size no longer changes it.
    await command(page, 'Zoom in').click();
    const chosen = await zoomOf(page);
    await page.setViewportSize({ width: 1920, height: 1080 });
    await page.waitForTimeout(100);
    expect(await zoomOf(page)).toBe(chosen);
    await command(page, 'Actual size').click();
    expect(await zoomOf(page)).toBe(1);
  });
});

test.describe('on a phone', () => {
  test.use({ viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true });

  test('every bench page shows its bench whole, at the device pixels, without sideways scrolling', async ({ page }) => {
    await open(page);
    expect(await zoomOf(page)).toBe(1);
    for (const name of ['Ray tracing', 'Varifocal lens', 'Zoom lens']) {
      await tab(page, name).tap();
      const fit = await page.evaluate(() => {
        const canvas = document.getElementById('bench'), frame = document.getElementById('benchScroll');
        const rect = canvas.getBoundingClientRect();
        return { cssWidth: rect.width, pixelWidth: canvas.width, inside: frame.scrollWidth <= frame.clientWidth,
                 right: rect.right, window: window.innerWidth };
      });
      expect(fit.inside, name).toBe(true);
      expect(fit.right, name).toBeLessThanOrEqual(fit.window);
      expect(Math.abs(fit.pixelWidth - 2 * fit.cssWidth), name).toBeLessThanOrEqual(0.5);
      expect((await scrolls(page)).sideways, name).toBe(false);
    }
  });
});

// The activity's natural size, which the page measures in two layouts, is the one each page
// laid out on its own gives (both measured as the page stands): in every language, on a laptop, a projector, a tablet and a
// phone either way up (a phone held upright stacks the experiments' side column).
test('the natural size is the one each page laid out on its own gives', async ({ browser }) => {
  const windows = [[{ width: 1280, height: 800 }, 'en'], [{ width: 1920, height: 1080 }, 'de'],
                   [{ width: 768, height: 1024, touch: true }, 'fr'], [{ width: 360, height: 740, touch: true }, 'es'],
                   [{ width: 740, height: 360, touch: true }, 'de'], [{ width: 400, height: 800 }, 'fr']];
  for (const [size, lang] of windows) {
    const context = await browser.newContext({ baseURL: process.env.ZOOMLENS_URL, hasTouch: !!size.touch,
                                               viewport: { width: size.width, height: size.height } });
    const page = await context.newPage();
    await open(page, lang, '#zoom');
    const { measured, each } = await page.evaluate(() => {
      const $ = (id) => document.getElementById(id);
      const { module } = window.zoomlens, layout = module.layout();
      const app = $('app'), benchPage = $('benchPage'), rect = (id) => $(id).getBoundingClientRect();
      const parts = ['introduction', 'varifocalStart', 'zoomStart', 'graph1', 'graph2', 'graph3'];
      // One page: the Introduction, or a bench page with the side column's parts named shown.
      const lay = (page, shown = []) => {
        $('introduction').hidden = page !== 'introduction';
        benchPage.hidden = page === 'introduction';
        benchPage.dataset.page = page;
        for (const id of parts.slice(1))
          $(id).hidden = !shown.includes(id);
        const width = module.benchWidth(page === 'raytracing' ? module.Page.RayTracing : module.Page.Zoom);
        Object.assign($('bench').style, { width: `${width}px`, height: `${layout.benchHeight}px` });
        Object.assign($('scale').style, { width: `${width}px`, height: `${layout.scaleHeight}px` });
      };
      const graphs = ['graph1', 'graph2', 'graph3'];
      const measured = window.zoomlens.naturalSize();
      app.classList.add('beside');
      Object.assign(app.style, { zoom: '1', maxWidth: 'none', width: '4000px' });
      lay('raytracing');
      const chrome = rect('app').width - rect('benchPage').width, rayTracing = rect('benchColumn').width;
      lay('zoom', graphs);
      const experiment = rect('graph1').right - rect('benchColumn').left;
      const beside = Math.ceil(experiment - (rect('benchColumn').width - rect('bench').width - 2) + chrome);
      const width = Math.ceil(Math.max(rayTracing, experiment) + chrome);
      app.style.width = `${width}px`;
      let height = 0, benchRoom = 0;
      for (const [page, shown] of [['introduction'], ['raytracing'], ['varifocal', ['varifocalStart']],
                                   ['zoom', ['zoomStart']], ['zoom', graphs]]) {
        lay(page, shown);
        height = Math.max(height, rect('app').height);
        if (page === 'raytracing')
          benchRoom = rect('benchPage').width - 2;
      }
      return { measured, each: { width, height: Math.ceil(height), benchRoom, beside } };
    });
    expect(measured, `${size.width}x${size.height} in ${lang}`).toEqual(each);
    await context.close();
  }
});
