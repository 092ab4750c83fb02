// The page's zoom and its fit to the window: the zoom commands, the page zoom that shows the
// whole activity on a large screen (a projector) and the scale of the bench that fits it on a
// narrow one (a phone).
import { Pictures } from './pictures.mjs';

const $ = (id) => document.getElementById(id);

// The largest of the zoom steps (the desktop's, from the module's layout) at which the whole
// activity fits the window without scrolling, in width and height, and at least the first:
// the Introduction, the Ray tracing page and the Zoom lens page in its largest layout (the
// commands and the three graphs beside the bench) are laid out on the page as it stands, and
// put back. `benches`: the bench's width in drawing units on the Ray tracing page and on the
// experiments' pages, and the zoom steps ({ rayTracing, experiment, zoomSteps }).
export function fittingZoom(zoomNow, benches) {
  const steps = benches.zoomSteps;
  // A window narrower than the Ray tracing bench at the first step above 1 fits none of
  // them (a phone): nothing need be laid out.
  if (window.innerWidth < benches.rayTracing * steps[1])
    return steps[0];
  const app = $('app');
  const shown = [...document.querySelectorAll('#introduction, #benchPage, #sideColumn .startPanel, .graph')]
    .map((element) => [element, element.hidden]);
  const page = $('benchPage').dataset.page;
  const pictureWidths = [$('bench').style.width, $('scale').style.width];
  const benchWidth = (width) => { $('bench').style.width = $('scale').style.width = `${width}px`; };
  const fits = () => document.documentElement.scrollWidth <= window.innerWidth &&
                     document.documentElement.scrollHeight <= window.innerHeight &&
                     $('benchScroll').scrollWidth <= $('benchScroll').clientWidth;
  const layouts = [
    () => { $('introduction').hidden = false; $('benchPage').hidden = true; },
    () => {
      $('introduction').hidden = true;
      $('benchPage').hidden = false;
      $('benchPage').dataset.page = 'raytracing';
      benchWidth(benches.rayTracing);
    },
    () => {
      $('benchPage').dataset.page = 'zoom';
      benchWidth(benches.experiment);
      for (const [element] of shown) {
        if (element.matches('.startPanel')) element.hidden = true;
        if (element.matches('.graph')) element.hidden = false;
      }
    },
  ];
  // Each layout costs a moment: the page is laid out at 1, then from the step its height
  // there promises (the width wraps, the height grows with the zoom) down to the first that
  // fits, usually that one.
  let best = steps[0];
  app.style.zoom = '1';
  const heights = layouts.map((layout) => (layout(), fits() ? app.getBoundingClientRect().bottom + window.scrollY : 0));
  if (heights.every((height) => height > 0)) {
    const promised = window.innerHeight / Math.max(...heights);
    for (const zoom of steps.filter((z) => z > 1 && z <= promised).reverse()) {
      app.style.zoom = String(zoom);
      if (layouts.every((layout) => (layout(), fits()))) {
        best = zoom;
        break;
      }
    }
  }
  for (const [element, hidden] of shown)
    element.hidden = hidden;
  $('benchPage').dataset.page = page;
  [$('bench').style.width, $('scale').style.width] = pictureWidths;
  app.style.zoom = zoomNow === 1 ? '' : String(zoomNow);
  return best;
}

// The scale at which a bench `width` drawing units wide fits the bench page's width at the
// page's `zoom` (its frame included): 1 where it fits as it is.
export function benchScaleFor(width, zoom) {
  const room = $('benchPage').getBoundingClientRect().width / zoom - 2;
  return width > 0 && room < width ? Math.max(0.25, (room - 1) / width) : 1;
}

// The page's zoom, in the desktop's steps (zoomSteps): the whole page grows, the pictures are
// drawn afresh at the new ratio. The zoom the user picks (Zoom in, Zoom out, Actual size)
// stays; until then the page takes the zoom that fits the window, at start and whenever the
// window changes. The pictures also follow the screen's ratio (another screen, the browser's
// zoom).
export class PageZoom {
  // `benches`: the bench's width in drawing units on the pages and the zoom steps (see
  // FittingZoom).
  constructor(pictures, view, benches) {
    this.pictures = pictures;
    this.view = view;
    this.benches = benches;
    this.chosen = false;
    const steps = benches.zoomSteps;
    $('zoomIn').addEventListener('click', () =>
      this.choose(steps.find((z) => z > pictures.zoom) ?? pictures.zoom));
    $('zoomOut').addEventListener('click', () =>
      this.choose([...steps].reverse().find((z) => z < pictures.zoom) ?? pictures.zoom));
    $('actualSize').addEventListener('click', () => this.choose(1));
    $('fullScreen').addEventListener('click', () => {
      const done = document.fullscreenElement ? document.exitFullscreen()
                                               : document.documentElement.requestFullscreen();
      done.catch(() => {}).finally(() => this.showCommands());
    });
    document.addEventListener('fullscreenchange', () => this.showCommands());
    this.watchRatio();
    this.set(fittingZoom(pictures.zoom, benches));
    this.showCommands();
  }

  // The page laid out at `zoom` (CSS zoom: only this class sets it) and its pictures drawn
  // for it.
  set(zoom) {
    if (zoom === this.pictures.zoom)
      return;
    document.getElementById('app').style.zoom = zoom === 1 ? '' : String(zoom);
    this.pictures.setZoom(zoom);
    this.fitBench(false);
    this.pictures.copyAll();
    this.showCommands();
  }

  choose(zoom) {
    this.chosen = true;
    this.set(zoom);
  }

  // On a screen narrower than the bench, the bench and its scale strip are drawn smaller, at
  // the device's pixels, so that they fit the width (a bench page only, by the width of the
  // page shown); elsewhere at their size. `copy`: the pictures reach their canvases at once.
  fitBench(copy = true) {
    const page = $('benchPage');
    if (page.hidden)
      return;
    const width = page.dataset.page === 'raytracing' ? this.benches.rayTracing : this.benches.experiment;
    if (this.pictures.setBenchScale(benchScaleFor(width, this.pictures.zoom)) && copy)
      this.pictures.copy();
  }

  // A new window size: the zoom that fits it, unless the user chose one, and the bench's fit.
  windowResized() {
    if (!this.chosen) {
      const zoom = fittingZoom(this.pictures.zoom, this.benches);
      if (zoom !== this.pictures.zoom) {
        this.set(zoom);
        return;
      }
    }
    this.fitBench();
  }

  showCommands() {
    const zoom = this.pictures.zoom, steps = this.benches.zoomSteps;
    $('zoomIn').disabled = zoom >= steps[steps.length - 1];
    $('zoomOut').disabled = zoom <= steps[0];
    $('actualSize').disabled = zoom === 1;
    $('fullScreen').setAttribute('aria-pressed', String(document.fullscreenElement != null));
    $('fullScreen').hidden = !document.fullscreenEnabled;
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
      this.windowResized();
    });
  }
}
