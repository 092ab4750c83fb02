// The page: the browser's front end of the activity. Every input becomes one of the
// activity's operations (the module's lab::Activity); after each, the page's driver runs the
// zoom search move by move and asks the pending questions (with the stepper the desktop's
// driver runs too), then shows the activity's state: the lens controls, what can be used, the
// pictures (drawn by the module's view on its own pixels) and the status line.
import createZoomLens from './zoomlens.js';
import { currentLanguage, decimalSeparator, loadLanguage, startLanguage, textOf, tr, useTexts } from './catalogue.mjs';
import { wireBenchDrag } from './benchdrag.mjs';
import { Commands } from './commands.mjs';
import { messageBox } from './dialogs.mjs';
import { Driver } from './driver.mjs';
import { handFocusOn, keepFocus, setNeighbours } from './focus.mjs';
import { Help } from './help.mjs';
import { naturalSize, PageZoom } from './layout.mjs';
import { LensPanel } from './lenspanel.mjs';
import { PageTabs } from './pagetabs.mjs';
import { writePageTexts } from './pagetexts.mjs';
import { Pictures } from './pictures.mjs';
import { StatusLine } from './statusline.mjs';
import { TextEngine } from './textengine.mjs';

const $ = (id) => document.getElementById(id);

let module, activity, driver, view, pictures, pageZoom, lenses, help, tabs, status, commands;
// The layout both front ends share (lab::layout).
let layout;
let pageEntriesShown = -1;
let resolveReady;
const ready = new Promise((resolve) => (resolveReady = resolve));

// Runs `operation` on the activity, then the search, the questions and the showing it leads
// to (see Driver); an operation that arrives while another runs waits its turn.
function drive(operation, soon = false) {
  return driver.drive(operation, soon);
}

// Whether a page is entered is decided when its turn comes: a tab clicked twice while the
// search runs enters it once.
function enterPage(page) {
  void drive((a) => {
    if (page !== a.currentPage())
      a.enterPage(page);
  });
}

// A question in a message box: its kind's caption, its words and its buttons; the reply chosen.
function ask(question) {
  const { Buttons, Kind, Reply } = module;
  const buttons = question.buttons === Buttons.YesNo ? [['Yes', Reply.Yes], ['No', Reply.No]]
    : question.buttons === Buttons.YesCancel ? [['Yes', Reply.Yes], ['Cancel', Reply.Cancel]]
    : [['OK', Reply.Ok]];
  return messageBox(question.kind === Kind.Error ? 'Error' : 'Warning', textOf(question.name), buttons);
}

// --- Showing the activity ---

function show(soon = false) {
  const focused = document.activeElement;
  const entered = pageEntriesShown !== activity.pageEntries();
  if (entered) {
    pageEntriesShown = activity.pageEntries();
    tabs.showEntry(activity.currentPage());
  }
  lenses.show(activity);
  showExperiment();
  // A page entry gives the bench its room in the window before the pictures are drawn, so
  // that they are drawn once, at the width they are shown at.
  if (entered)
    pageZoom.fitBench(false);
  view.show();
  if (soon)
    pictures.copySoon();
  else
    pictures.copy();
  status.show();
  // A control hidden or disabled just now hands the focus on.
  handFocusOn(focused);
}

// Where the focus goes from a control that was hidden or disabled: from Start to lens 2's
// position, the control the experiment moves; from Restart to the page's Start button; any
// other control to the next one (see focus.mjs).
function neighbourOf(element) {
  if (element.matches?.('.startPanel button.start'))
    return lenses.positionEdit(2);
  if (element.id === 'restart')
    return [...document.querySelectorAll('.startPanel button.start')].find((button) => !button.closest('[hidden]')) ?? null;
  return null;
}

// Sets a property of an element only when it changes.
function put(element, property, value) {
  if (element[property] !== value)
    element[property] = value;
}

let experimentShown = null;
function showExperiment() {
  // What can be used, read as bits first: a drag step changes none of it.
  const key = activity.availableBits();
  if (key === experimentShown)
    return;
  experimentShown = key;
  const available = activity.available();
  put($('copyData'), 'disabled', !available.edit);
  put($('download'), 'disabled', !available.edit);
  for (let n = 1; n <= module.graphCount; ++n)
    put($(`rescale${n}`), 'disabled', !(available.options && available.rescale[n - 1]));
  put($('restart'), 'disabled', !available.options);
  put($('varifocalStart'), 'hidden', !available.varifocalStart);
  put($('zoomStart'), 'hidden', !available.zoomStart);
  for (let n = 1; n <= module.graphCount; ++n)
    put($(`graph${n}`), 'hidden', !available.graphs[n - 1]);
  $('bench').classList.toggle('disabled', !available.bench);
  // The drag hint and the Start panels' advice to set up the lens system first show only
  // while the lens system can be set up.
  put($('dragHint'), 'hidden', !available.lensSystemEditable);
  for (const advice of document.querySelectorAll('.startPanel .setUpFirst'))
    put(advice, 'hidden', !available.lensSystemEditable);
}

// --- Texts and language ---

function applyTexts() {
  writePageTexts();
  $('language').value = currentLanguage();
  lenses.setTexts();
  view.setTexts({
    opticAxis: textOf('OpticAxis'),
    object: textOf('Object'),
    unit: textOf('ScaleUnit'),
    requiredImagePosition: textOf('RequiredImagePosition'),
    decimalSeparator: decimalSeparator(),
    graphTitles: [textOf('MagnificationGraphTitle'), textOf('ImagePositionGraphTitle'), textOf('Lens3GraphTitle')],
    graphAxes: [textOf('MagnificationAxis'), textOf('ImagePositionAxis'), textOf('Lens3Axis')],
    horizontalAxis: textOf('Lens2Axis'),
  });
  pictures.copyAll();
  status.reword();
  // The activity's size changes with its words.
  pageZoom?.textsChanged();
}

async function changeLanguage(lang) {
  await loadLanguage(lang);
  const url = new URL(location.href);
  url.searchParams.set('lang', lang);
  history.replaceState(null, '', url);
  applyTexts();
  help.languageChanged();
}

// --- Wiring ---

function wireCommands() {
  for (const panel of ['varifocalStart', 'zoomStart'])
    $(panel).querySelector('button.start').addEventListener('click', () => void drive((a) => a.start()));
  $('copyData').addEventListener('click', () => void commands.copyData());
  $('download').addEventListener('click', () => commands.downloadData());
  for (let n = 1; n <= module.graphCount; ++n) {
    $(`rescale${n}`).addEventListener('click', () => void commands.rescale(n));
    const graph = $(`graph${n}`);
    graph.addEventListener('click', () => void commands.rescale(n));
    graph.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        void commands.rescale(n);
      }
    });
  }
  $('restart').addEventListener('click', () => void drive((a) => {
    if (a.available().options)
      a.restart();
  }));
  $('aboutButton').addEventListener('click', () => void commands.showAbout());
  $('copyLink').addEventListener('click', () => void commands.copyLink());
  $('helpButton').addEventListener('click', () => void help.open());
  $('language').addEventListener('change', (e) => void changeLanguage(e.target.value));
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F1') {
      e.preventDefault();
      void help.open();
    }
  });
}

// The hooks the benchmark page uses, beside `ready`.
function testHooks() {
  return {
    ready,
    module,
    activity,
    view,
    // Whether an operation or a command is under way or waits (for a test that goes slowly).
    busy: () => driver.busy(),
    // One drag step of lens 1 to `mm`, shown at once (for the benchmark page).
    dragStep(mm) {
      if (activity.dragged() === 0)
        activity.grab(view, view.benchX(activity.setting(1, module.Field.Position).value), layout.mouseReach);
      activity.dragTo(mm);
      show();
    },
    // The pictures copied to their canvases now rather than with the next frame (for the
    // benchmark page, which times drag steps back to back as the desktop's benchmark does).
    copyPictures() {
      pictures.copy();
    },
    // The activity's natural size, measured now as the page zoom measures it (layout.mjs).
    naturalSize: () => naturalSize(pageZoom.benches),
  };
}

// A performance mark of a part of the start-up done (the benchmark page reads them).
function marked(name, promise) {
  const done = () => performance.mark(`zoomlens:${name}`);
  if (!promise) {
    done();
    return undefined;
  }
  return promise.then((value) => {
    done();
    return value;
  });
}

async function main() {
  marked('script');
  const engine = new TextEngine();
  const fonts = ['Liberation Serif', 'Liberation Sans'].flatMap((family) =>
    ['', 'bold '].map((weight) => document.fonts.load(`${weight}16px "${family}"`)));
  const lang = startLanguage();
  const fontsLoaded = marked('fonts', Promise.all(fonts));
  // What needs neither the faces nor the user (the texts, the activity, its view and its
  // pictures) is set up as soon as the module and the catalogue are in, while the faces may
  // still be on their way; the controls that take input, the page's measure and its first
  // pictures once they are in.
  [module] = await Promise.all([marked('module', createZoomLens({ zlText: engine })),
                                marked('catalogue', loadLanguage(lang))]);
  useTexts(module.texts());
  marked('texts');
  const { Page } = module;
  layout = module.layout();
  document.documentElement.style.setProperty('--graph-width', String(layout.graphWidth));
  activity = new module.Activity();
  view = new module.WebView(activity);
  pictures = new Pictures(view, module.pictureWords);
  // The zoom, the texts and the first page are set before the pictures are drawn, once.
  pictures.hold(true);
  pictures.setZoom(1);
  status = new StatusLine($('status'), module, activity);
  await fontsLoaded;
  lenses = new LensPanel($('lenses'), module, layout, drive);
  driver = new Driver(module, activity, {
    drawMove: () => view.show(),
    // A move changes lens 3, lens 2's top limit, the trace and the status line.
    showMoves: () => {
      lenses.show(activity);
      pictures.copy();
      status.show();
    },
    ask,
    show,
  });
  commands = new Commands(module, activity, driver, { ask, show });
  help = new Help($('help'));
  tabs = new PageTabs(module, enterPage);
  marked('built');
  applyTexts();
  marked('pageTexts');
  wireBenchDrag($('bench'), { activity, view, pictures, layout, drive, positionField: module.Field.Position });
  wireCommands();
  pageZoom = new PageZoom(pictures, view, {
    rayTracing: module.benchWidth(Page.RayTracing), experiment: module.benchWidth(Page.Zoom),
    benchHeight: layout.benchHeight, scaleHeight: layout.scaleHeight, zoomSteps: layout.zoomSteps,
  }, (...sizes) => module.fitZoom(...sizes));
  marked('fit');
  // The page the address names is opened at once; `ready` resolves when it is shown (on a
  // bench page, with its status line written).
  // A link's lens system is written in before the first page shows it; what the link held and
  // could not be used is said once the page works.
  const first = tabs.pageInAddress();
  const unusable = module.applyLink(activity, location.search + location.hash);
  pictures.hold(false);
  if (first !== Page.Introduction)
    await drive((a) => a.enterPage(first));
  else
    show();
  marked('firstPage');
  keepFocus();
  setNeighbours(neighbourOf);
  window.zoomlens = testHooks();
  document.body.classList.add('working');
  // Shown now: in the chosen language, at the fitting zoom, on the address's page.
  document.documentElement.style.visibility = '';
  resolveReady();
  for (const problem of unusable)
    await messageBox('Warning', textOf(problem));
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

main().catch((error) => {
  document.body.classList.add('failed');
  document.documentElement.style.visibility = '';
  const message = document.createElement('p');
  message.className = 'failure';
  // In the user's language when its catalogue came before the failure, else in English.
  message.textContent = tr('web', 'The page could not start: %1').replace('%1', error.message);
  document.body.prepend(message);
  throw error;
});
