// The page's zoom and its fit to the window: the zoom commands, the zoom at which the whole
// activity fills the window (a laptop's, a projector's), and the bench's width on a window
// narrower than the bench (a phone).
//
// On a phone the zoom stays at 1 (the activity is larger than the window at 100 %): the page
// is one column that scrolls down, the title and its commands, the tabs, the bench and its
// scale strip drawn as wide as the window leaves them (lab::layout::BenchWidthIn: the 3000 mm
// mapped onto fewer drawing units, every text at its own size), the status line, the lens
// controls, the drag hint, and on an experiment's page its commands, the Start panel and the
// graphs (262 units wide, at their size) stacked under the bench. Turned on its side, the
// bench as wide as the width allows (its whole width), and on an experiment's page the graphs
// beside the bench column, the commands under the lens controls; the page scrolls down.
import { Pictures } from './pictures.mjs';

const $ = (id) => document.getElementById(id);

// The activity's natural size at zoom 1, in CSS pixels: the width it takes with the graphs
// beside the experiments' bench and the Ray tracing bench at its width, and the height of
// its tallest page at that width (the Introduction, the Ray tracing page, an experiment's
// page with its Start panel and with its three graphs). Also the room the bench has at that
// width (see PageZoom.fitBench) and the narrowest width at which the experiments' columns
// stand side by side (see PageZoom.arrange). `benches`: the bench's width in drawing units on
// the Ray tracing page and on the experiments', and the bench's and scale strip's heights.
//
// The page is laid out twice, at zoom 1, and everything is put back as it was. First an
// experiment's page in a room wider than any page, with both Start panels and the graphs
// shown: these stand in one place beside the bench column (see style.css), so that the page
// is as tall as with the tallest of them, and its bench column is as wide as the Ray tracing
// page's would be but for the wider bench. Then, at the activity's width, the Introduction and
// the Ray tracing page one under the other: either page alone is the page without the other
// and what parts them, and an experiment's page is as tall as measured, in the chrome around
// them. Where the Start panels and the graphs stand one under the other (a phone held
// upright) each experiment's page is laid out on its own at that width.
export function naturalSize(benches) {
  const app = $('app'), benchPage = $('benchPage');
  const toggled = [...document.querySelectorAll('#introduction, #benchPage, #sideColumn .startPanel, .graph')];
  const saved = {
    hidden: toggled.map((element) => element.hidden),
    page: benchPage.dataset.page,
    app: [app.style.zoom, app.style.maxWidth, app.style.width],
    pictures: ['bench', 'scale'].map((id) => [$(id).style.width, $(id).style.height]),
  };
  const benchWidth = (width) => {
    for (const [id, height] of [['bench', benches.benchHeight], ['scale', benches.scaleHeight]])
      Object.assign($(id).style, { width: `${width}px`, height: `${height}px` });
  };
  const show = (element, shown) => { element.hidden = !shown; };
  const layouts = {
    // The Ray tracing page, under the Introduction when `introduction`.
    rayTracing: (introduction = false) => {
      show($('introduction'), introduction);
      show(benchPage, true);
      benchPage.dataset.page = 'raytracing';
      benchWidth(benches.rayTracing);
    },
    // An experiment's page showing `shown` beside its bench: a Start panel, the graphs or all.
    experiment: (shown) => {
      layouts.rayTracing();
      benchPage.dataset.page = 'zoom';
      benchWidth(benches.experiment);
      for (const element of toggled.filter((element) => element.matches('.startPanel, .graph')))
        show(element, element.matches(shown));
    },
  };
  const rect = (element) => element.getBoundingClientRect();

  // The widths, in a room wider than any of them, with the experiments' columns side by side.
  const arranged = app.classList.contains('beside');
  app.classList.add('beside');
  Object.assign(app.style, { zoom: '1', maxWidth: 'none', width: '4000px' });
  layouts.experiment('.startPanel, .graph');
  const chrome = rect(app).width - rect(benchPage).width;
  const column = rect($('benchColumn')), bench = rect($('bench'));
  const experiment = rect($('graph1')).right - column.left;
  // The Ray tracing page's bench column: its bench in its frame, or the column's other parts
  // (the lens controls, the hint) where the experiment's column shows them wider than that.
  // A column that is no box of its own (a phone held upright) has no width.
  const benchFramed = benches.rayTracing + rect($('benchScroll')).width - bench.width;
  const rayTracing = column.width === 0 ? 0 : Math.max(benchFramed, column.width);
  // The narrowest the experiments' columns stand side by side: the bench column as narrow as
  // its bench in its frame (the lens controls and the texts give way), the graphs' column at
  // its width.
  const beside = Math.ceil(experiment - (column.width - bench.width - 2) + chrome);
  const width = Math.ceil(Math.max(rayTracing, experiment) + chrome);
  const tops = ['varifocalStart', 'zoomStart', 'graphs'].map((id) => rect($(id)).top);
  const together = tops.every((top) => top === tops[0]);
  const experimentPage = rect(benchPage).height;

  // The heights, at that width, and the bench's room there.
  app.style.width = `${width}px`;
  layouts.rayTracing(true);
  const benchRoom = rect(benchPage).width - 2;
  const both = rect(app).height, introduction = rect($('introduction')), rayPage = rect(benchPage);
  let height = Math.max(both - rayPage.height, both - (rayPage.top - introduction.top));
  if (together) {
    height = Math.max(height, both - (rayPage.bottom - introduction.top) + experimentPage);
  } else {
    for (const shown of ['#varifocalStart', '#zoomStart', '.graph']) {
      layouts.experiment(shown);
      height = Math.max(height, rect(app).height);
    }
  }

  toggled.forEach((element, n) => { element.hidden = saved.hidden[n]; });
  benchPage.dataset.page = saved.page;
  [app.style.zoom, app.style.maxWidth, app.style.width] = saved.app;
  app.classList.toggle('beside', arranged);
  ['bench', 'scale'].forEach((id, n) => { [$(id).style.width, $(id).style.height] = saved.pictures[n]; });
  return { width, height: Math.ceil(height), benchRoom, beside };
}

// The page's zoom: the whole page grows, the pictures are drawn afresh at the new ratio. Until
// the user picks a zoom (Zoom in and Zoom out step through the desktop's zoom steps from the
// zoom shown, Actual size is 1), the page takes the zoom that fits the window
// (lab::layout::FitZoom on the activity's natural size), at start and whenever the window
// changes; Fit to window goes back to that. The pictures also follow the screen's ratio
// (another screen, the browser's zoom).
export class PageZoom {
  // `benches`: the bench's width in drawing units on the pages, the bench's and the scale
  // strip's heights, and the zoom steps; `fitZoom`: the layout's fit rule (the module's).
  constructor(pictures, view, benches, fitZoom) {
    this.pictures = pictures;
    this.view = view;
    this.benches = benches;
    this.fitZoom = fitZoom;
    this.chosen = false;
    this.natural = null;
    this.media = null; // the media queries of the page's style (see styleChanged)
    const steps = benches.zoomSteps;
    $('zoomIn').addEventListener('click', () =>
      this.choose(steps.find((z) => z > pictures.zoom + 1e-9) ?? pictures.zoom));
    $('zoomOut').addEventListener('click', () =>
      this.choose([...steps].reverse().find((z) => z < pictures.zoom - 1e-9) ?? pictures.zoom));
    $('actualSize').addEventListener('click', () => this.choose(1));
    $('fitWindow').addEventListener('click', () => {
      this.chosen = false;
      this.refit();
    });
    $('fullScreen').addEventListener('click', () => {
      const done = document.fullscreenElement ? document.exitFullscreen()
                                               : document.documentElement.requestFullscreen();
      done.catch(() => {}).finally(() => this.showCommands());
    });
    document.addEventListener('fullscreenchange', () => this.showCommands());
    this.watchRatio();
    this.styleChanged();
    this.refit();
    this.showCommands();
  }

  // The zoom that fits the window now: the activity's natural size (measured once, again
  // after new texts or when the page's style changes with the window) in the window's room.
  fittingZoom() {
    return this.fitZoom(this.natural.width, this.natural.height, window.innerWidth, window.innerHeight);
  }

  // New texts: the natural size is measured again, and the zoom follows it unless chosen.
  textsChanged() {
    this.natural = null;
    this.refit();
  }

  // The fitting zoom, unless the user chose one; the bench's room in any case. The page is at
  // most the activity's natural width (times the zoom), so that at the fitting zoom it is laid
  // out as it was measured; a larger zoom lays it out in the window's width.
  refit() {
    this.natural ??= naturalSize(this.benches);
    $('app').style.maxWidth = `${this.natural.width}px`;
    if (!this.chosen) {
      const zoom = this.fittingZoom();
      if (zoom !== this.pictures.zoom) {
        this.set(zoom);
        return;
      }
    }
    this.arrange();
    this.fitBench();
    this.showCommands();
  }

  // The experiments' columns side by side (their commands under the bench) where the page has
  // the room for them at its zoom (a phone on its side has it: nearly the natural width);
  // else wrapped (see style.css).
  arrange() {
    $('app').classList.toggle('beside', this.natural !== null &&
      window.innerWidth / this.pictures.zoom >= this.natural.beside);
  }

  // Whether the page has the activity's natural width at its zoom (read from the window's
  // size, which lays nothing out).
  atNaturalWidth() {
    return window.innerWidth / this.pictures.zoom >= this.natural.width;
  }

  // The page laid out at `zoom` (CSS zoom: only this class sets it) and its pictures drawn
  // for it.
  set(zoom) {
    if (zoom === this.pictures.zoom)
      return;
    $('app').style.zoom = zoom === 1 ? '' : String(zoom);
    this.pictures.setZoom(zoom);
    this.arrange();
    this.fitBench(false);
    this.pictures.copyAll();
    this.showCommands();
  }

  choose(zoom) {
    this.chosen = true;
    this.set(zoom);
    this.showCommands();
  }

  // The room the bench has on a bench page, in drawing units (the page's width less the
  // bench's frame, at the page's zoom): on a window narrower than the page's bench, the bench
  // and its scale strip are drawn narrower (see WebView::SetBenchRoom). `copy`: the pictures
  // reach their canvases at once.
  fitBench(copy = true) {
    const page = $('benchPage');
    if (page.hidden)
      return;
    // At the natural width the room is as measured; else the page is laid out to tell.
    const room = this.natural !== null && this.atNaturalWidth() ? this.natural.benchRoom
      : page.getBoundingClientRect().width / this.pictures.zoom - 2;
    if (this.pictures.setBenchRoom(room) && copy)
      this.pictures.copy();
  }

  showCommands() {
    const zoom = this.pictures.zoom, steps = this.benches.zoomSteps;
    $('zoomIn').disabled = zoom >= steps[steps.length - 1] - 1e-9;
    $('zoomOut').disabled = zoom <= steps[0] + 1e-9;
    $('actualSize').disabled = zoom === 1;
    $('fitWindow').disabled = !this.chosen;
    $('fullScreen').setAttribute('aria-pressed', String(document.fullscreenElement != null));
    $('fullScreen').hidden = !document.fullscreenEnabled;
  }

  // Whether the page's style changed with the window's size since the last look: a media
  // query of its style sheets (a phone's narrower margins) began or ceased to match. Only then
  // does the activity's natural size change with the window.
  styleChanged() {
    if (!this.media) {
      const conditions = new Set();
      for (const sheet of document.styleSheets) {
        for (const rule of sheet.cssRules) {
          if (rule instanceof CSSMediaRule)
            conditions.add(rule.media.mediaText);
        }
      }
      this.media = [...conditions].map((condition) => matchMedia(condition));
      this.matched = this.media.map((query) => query.matches);
      return false;
    }
    const matched = this.media.map((query) => query.matches);
    const changed = matched.some((match, n) => match !== this.matched[n]);
    this.matched = matched;
    return changed;
  }

  watchRatio() {
    let query = null;
    const watch = () => {
      query?.removeEventListener('change', changed);
      query = matchMedia(`(resolution: ${Pictures.screenRatio()}dppx)`);
      query.addEventListener('change', changed);
    };
    const changed = () => {
      watch();
      this.pictures.setZoom(this.pictures.zoom);
      this.pictures.copyAll();
    };
    watch();
    window.addEventListener('resize', () => {
      if (Pictures.screenRatio() * this.pictures.zoom !== this.view.ratio())
        changed();
      if (this.styleChanged())
        this.natural = null;
      this.refit();
    });
  }
}
