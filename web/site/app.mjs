// The page: the browser's front end of the activity. Every input becomes one of the
// activity's operations (the module's lab::Activity); after each, the page runs the zoom
// search move by move and asks the pending questions (as the desktop's driver does), then
// shows the activity's state: the lens controls, what can be used, the pictures (drawn by
// the module's view on its own pixels) and the status line.
import createZoomLens from './zoomlens.js';
import { Caption, ChooseLanguage, Decimals, DecimalSeparator, Language, LoadLanguage, Text, Tr, UseTexts } from './catalogue.mjs';
import { Buttons, MessageBox, RangeDialog, Reply } from './dialogs.mjs';
import { Help } from './help.mjs';
import { PageZoom } from './layout.mjs';
import { LensPanel } from './lenspanel.mjs';
import { Pictures } from './pictures.mjs';
import { TextEngine } from './textengine.mjs';

const $ = (id) => document.getElementById(id);
const Page = { Introduction: 0, RayTracing: 1, Varifocal: 2, Zoom: 3 };
// Each page's name in the address (#raytracing opens the Ray tracing page).
const PageNames = ['introduction', 'raytracing', 'varifocal', 'zoom'];

let module, activity, view, pictures, pageZoom, lenses, help;
let pageEntriesShown = -1;
let driving = false, again = false;
let resolveReady;
const ready = new Promise((resolve) => (resolveReady = resolve));

const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));

// --- Running the activity's operations ---

// Runs `operation` on the activity, then the search move by move and the questions, then
// shows the activity. An operation while one is being run is shown by the run in progress.
// `soon`: the pictures reach their canvases with the next frame (a drag's moves).
async function Drive(operation, soon = false) {
  operation?.(activity);
  if (driving) {
    again = true;
    return;
  }
  driving = true;
  try {
    do {
      again = false;
      for (;;) {
        if (activity.searching()) {
          // Every move is drawn; the screen shows the pictures once per frame.
          const until = performance.now() + 8;
          do {
            activity.continueSearch();
            view.show();
          } while (activity.searching() && performance.now() < until);
          lenses.Show(activity);
          pictures.Copy();
          ShowStatus();
          await nextFrame();
        } else {
          const question = activity.pending();
          if (!question)
            break;
          Show(); // the page as it stands behind the question
          activity.answer(await Ask(question));
        }
      }
      Show(soon);
    } while (again);
  } finally {
    driving = false;
  }
}

// The words of a question in the user's language.
function QuestionText(question) {
  return Text(question.name);
}

function Ask(question) {
  return MessageBox(question.kind === 0 ? 'Error' : 'Warning', QuestionText(question), question.buttons);
}

// --- Showing the activity ---

function Show(soon = false) {
  const page = activity.currentPage();
  const entered = pageEntriesShown !== activity.pageEntries();
  if (entered) {
    pageEntriesShown = activity.pageEntries();
    ShowPageEntry(page);
  }
  lenses.Show(activity);
  ShowExperiment();
  // A page entry fits the bench to the window before the pictures are drawn, so that they
  // are drawn once, at the scale they are shown at.
  if (entered)
    pageZoom.FitBench(false);
  view.show();
  if (soon)
    pictures.CopySoon();
  else
    pictures.Copy();
  ShowStatus();
}

function ShowPageEntry(page) {
  for (let n = 0; n < 4; ++n) {
    const tab = $(`tab${n}`);
    tab.setAttribute('aria-selected', String(n === page));
    tab.tabIndex = n === page ? 0 : -1;
  }
  $('introduction').hidden = page !== Page.Introduction;
  $('benchPage').hidden = page === Page.Introduction;
  $('benchPage').dataset.page = PageNames[page];
  $('benchPage').setAttribute('aria-labelledby', `tab${page}`);
  // The address names the page, so that a reload or a bookmark opens it again.
  const hash = page === Page.Introduction ? '' : `#${PageNames[page]}`;
  if (location.hash !== hash)
    history.replaceState(history.state, '', hash || location.pathname + location.search);
}

// The page the address names (#raytracing, #varifocal, #zoom), else the Introduction.
function PageInAddress() {
  const n = PageNames.indexOf(decodeURIComponent(location.hash.slice(1)).toLowerCase());
  return n < 0 ? Page.Introduction : n;
}

// Sets a property of an element only when it changes.
function Put(element, property, value) {
  if (element[property] !== value)
    element[property] = value;
}

let experimentShown = null;
function ShowExperiment() {
  // What can be used, read as bits first: a drag step changes none of it.
  const key = activity.availableBits();
  if (key === experimentShown)
    return;
  experimentShown = key;
  const available = activity.available();
  Put($('copyData'), 'disabled', !available.edit);
  Put($('download'), 'disabled', !available.edit);
  for (let n = 1; n <= 3; ++n)
    Put($(`rescale${n}`), 'disabled', !(available.options && available.rescale[n - 1]));
  Put($('restart'), 'disabled', !available.options);
  Put($('varifocalStart'), 'hidden', !available.start[0]);
  Put($('zoomStart'), 'hidden', !available.start[1]);
  for (let n = 1; n <= 3; ++n)
    Put($(`graph${n}`), 'hidden', !available.graphs[n - 1]);
  $('bench').classList.toggle('disabled', !available.bench);
}

// The status line, from the final image, worded only when it changes. The line holds one
// text node whose text changes: cheaper than a new node at every drag step.
let statusShown = null;
const statusText = document.createTextNode('');
function ShowStatus() {
  if (activity.currentPage() === Page.Introduction)
    return;
  const key = activity.status();
  if (key === statusShown)
    return;
  statusShown = key;
  const [kind, position, magnification] = key.split('\t');
  let text;
  if (kind === '0') {
    text = Text('StatusNotReal');
  } else {
    text = Text(kind === '1' ? 'StatusUpright' : 'StatusInverted').replace('%1', Decimals(position))
      .replace('%2', Decimals(magnification));
  }
  if (statusText.data !== text)
    statusText.data = text;
}

// --- Texts and language ---

function ApplyTexts() {
  document.documentElement.lang = Language();
  const title = Tr('MainWindow', 'Zoom lens activity');
  document.title = title;
  for (const el of document.querySelectorAll('[data-tr]')) {
    const [context, source] = el.dataset.tr.split(/\|(.*)/s);
    el.textContent = Caption(Tr(context, source));
  }
  for (const el of document.querySelectorAll('[data-tr-label]')) {
    const [context, source] = el.dataset.trLabel.split(/\|(.*)/s);
    el.setAttribute('aria-label', Caption(Tr(context, source)));
  }
  for (const el of document.querySelectorAll('[data-tr-title]')) {
    const [context, source] = el.dataset.trTitle.split(/\|(.*)/s);
    el.title = Tr(context, source);
  }
  for (const el of document.querySelectorAll('[data-tr-description]')) {
    const [context, source] = el.dataset.trDescription.split(/\|(.*)/s);
    el.setAttribute('aria-description', Tr(context, source));
  }
  // The activity's texts, named by the elements that show them.
  for (const el of document.querySelectorAll('[data-text]'))
    el.textContent = Caption(Text(el.dataset.text));
  for (const el of document.querySelectorAll('[data-text-label]'))
    el.setAttribute('aria-label', Caption(Text(el.dataset.textLabel)));
  for (const el of document.querySelectorAll('[data-text-title]'))
    el.title = Text(el.dataset.textTitle);
  for (const el of document.querySelectorAll('[data-text-description]'))
    el.setAttribute('aria-description', Text(el.dataset.textDescription));
  $('language').setAttribute('aria-label', 'Language');
  $('language').value = Language();
  lenses.SetTexts();
  view.setTexts({
    opticAxis: Text('OpticAxis'),
    object: Text('Object'),
    unit: Text('ScaleUnit'),
    requiredImagePosition: Text('RequiredImagePosition'),
    decimalSeparator: DecimalSeparator(),
    graphTitles: [Text('MagnificationGraphTitle'), Text('ImagePositionGraphTitle'), Text('Lens3GraphTitle')],
    graphAxes: [Text('MagnificationAxis'), Text('ImagePositionAxis'), Text('Lens3Axis')],
    horizontalAxis: Text('Lens2Axis'),
  });
  pictures.CopyAll();
  // The line is written again in the new language (now, or when a bench page is entered).
  statusShown = null;
  statusText.data = '';
  ShowStatus();
}

async function ChangeLanguage(lang) {
  await LoadLanguage(lang);
  const url = new URL(location.href);
  url.searchParams.set('lang', lang);
  history.replaceState(null, '', url);
  ApplyTexts();
  help.LanguageChanged();
}

// --- Commands ---

function CopyText() {
  return activity.copyData(DecimalSeparator());
}

async function CopyData() {
  if (!activity.available().edit || activity.busy())
    return;
  const text = CopyText();
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    // Without the Clipboard API (an insecure origin, a refused permission) the page copies
    // through a selection.
    const area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('aria-hidden', 'true');
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.append(area);
    area.select();
    document.execCommand('copy');
    area.remove();
  }
}

function Download() {
  if (!activity.available().edit || activity.busy())
    return;
  const blob = new Blob([CopyText()], { type: 'text/tab-separated-values' });
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = 'zoomlens-data.tsv';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function Rescale(n) {
  const available = activity.available();
  if (driving || activity.busy() || !available.options || !available.rescale[n - 1])
    return;
  const separator = DecimalSeparator();
  const range = activity.range(n);
  await RangeDialog(n, module.formatGeneral4(range.yMax, separator),
                    module.formatGeneral4(range.yMin, separator), async (max, min) => {
    const accepted = activity.rescale(n, max, min, separator);
    const question = activity.pending();
    if (question) {
      // The refusal, shown over the dialog, which then stays.
      await MessageBox('Warning', QuestionText(question), Buttons.Ok);
      activity.answer(Reply.Ok);
    }
    Show();
    return accepted;
  });
}

function About() {
  return MessageBox('Information', Text('About'));
}

// --- Wiring ---

function WireTabs() {
  const tabs = [0, 1, 2, 3].map((n) => $(`tab${n}`));
  const enter = (n) => {
    if (n !== activity.currentPage())
      void Drive((a) => a.enterPage(n));
  };
  tabs.forEach((tab, n) => {
    tab.addEventListener('click', () => enter(n));
    tab.addEventListener('keydown', (e) => {
      const moves = { ArrowRight: n + 1, ArrowLeft: n - 1, Home: 0, End: 3 };
      if (!(e.key in moves))
        return;
      e.preventDefault();
      const next = (moves[e.key] + 4) % 4;
      tabs[next].focus();
      enter(next);
    });
  });
}

function WireBench() {
  const bench = $('bench');
  let pointer = null, place = null;
  bench.addEventListener('pointerdown', (e) => {
    if (!activity.available().bench || activity.busy() || pointer !== null)
      return;
    e.preventDefault();
    // A finger covers more than a mouse pointer: a wider reach picks a lens on a phone.
    const reach = e.pointerType === 'touch' ? 15 : 5;
    place = pictures.BenchPlace();
    const column = Pictures.Column(place, e);
    let grabbed = 0;
    void Drive((a) => (grabbed = a.grab(view, column, reach)));
    if (grabbed !== 0) {
      pointer = e.pointerId;
      bench.setPointerCapture(e.pointerId);
      bench.classList.add('dragging');
    }
  });
  bench.addEventListener('pointermove', (e) => {
    if (e.pointerId !== pointer || activity.dragged() === 0)
      return;
    const millimetre = view.benchMM(Pictures.Column(place, e));
    void Drive((a) => a.dragTo(millimetre), true);
  });
  const end = (e) => {
    if (e.pointerId !== pointer)
      return;
    pointer = null;
    bench.classList.remove('dragging');
    void Drive((a) => a.release());
  };
  bench.addEventListener('pointerup', end);
  bench.addEventListener('pointercancel', end);
  bench.addEventListener('lostpointercapture', end);
}

function WireCommands() {
  for (const panel of ['varifocalStart', 'zoomStart'])
    $(panel).querySelector('button.start').addEventListener('click', () => void Drive((a) => a.start()));
  $('copyData').addEventListener('click', () => void CopyData());
  $('download').addEventListener('click', Download);
  for (let n = 1; n <= 3; ++n) {
    $(`rescale${n}`).addEventListener('click', () => void Rescale(n));
    const graph = $(`graph${n}`);
    graph.addEventListener('click', () => void Rescale(n));
    graph.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        void Rescale(n);
      }
    });
  }
  $('restart').addEventListener('click', () => {
    if (activity.available().options)
      void Drive((a) => a.restart());
  });
  $('aboutButton').addEventListener('click', () => void About());
  $('helpButton').addEventListener('click', () => void help.Open());
  $('language').addEventListener('change', (e) => void ChangeLanguage(e.target.value));
  document.addEventListener('keydown', (e) => {
    if (e.key === 'F1') {
      e.preventDefault();
      void help.Open();
    }
  });
}

async function Main() {
  const engine = new TextEngine();
  const fonts = ['Liberation Serif', 'Liberation Sans'].flatMap((family) =>
    ['', 'bold '].map((weight) => document.fonts.load(`${weight}16px "${family}"`)));
  const lang = ChooseLanguage();
  [module] = await Promise.all([createZoomLens({ zlText: engine }), LoadLanguage(lang), ...fonts]);
  UseTexts(module.texts());
  activity = new module.Activity();
  view = new module.WebView(activity);
  pictures = new Pictures(view);
  // The zoom, the texts and the first page are set before the pictures are drawn, once.
  pictures.Hold(true);
  pictures.SetZoom(1);
  lenses = new LensPanel($('lenses'), module, Drive);
  $('status').replaceChildren(statusText);
  help = new Help($('help'));
  ApplyTexts();
  WireTabs();
  WireBench();
  WireCommands();
  pageZoom = new PageZoom(pictures, view, {
    rayTracing: module.benchWidth(Page.RayTracing), experiment: module.benchWidth(Page.Zoom) });
  window.addEventListener('hashchange', () => {
    const page = PageInAddress();
    if (page !== activity.currentPage())
      void Drive((a) => a.enterPage(page));
  });
  // The page the address names is opened at once; `ready` resolves when it is shown (on a
  // bench page, with its status line written).
  const first = PageInAddress();
  pictures.Hold(false);
  if (first !== Page.Introduction)
    await Drive((a) => a.enterPage(first));
  else
    Show();
  window.zoomlens = {
    ready,
    module,
    activity,
    view,
    // One drag step of lens 1 to `mm`, shown at once (for the benchmark page).
    dragStep(mm) {
      if (activity.dragged() === 0)
        activity.grab(view, view.benchX(activity.setting(1, 2).value), 5);
      activity.dragTo(mm);
      Show();
    },
    // The pictures copied to their canvases now rather than with the next frame (for the
    // benchmark page, which times drag steps back to back as the desktop's benchmark does).
    copyPictures() {
      pictures.Copy();
    },
  };
  document.body.classList.add('working');
  resolveReady();
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch(() => {});
}

Main().catch((error) => {
  document.body.classList.add('failed');
  const message = document.createElement('p');
  message.className = 'failure';
  message.textContent = `The page could not start: ${error.message}`;
  document.body.prepend(message);
  throw error;
});
