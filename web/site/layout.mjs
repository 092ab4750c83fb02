// The page's fit to the window: the page zoom that shows the whole activity on a large
// screen (a projector) and the scale of the bench that fits it on a narrow one (a phone).
const $ = (id) => document.getElementById(id);

// The page's zoom steps, as the desktop's.
export const ZoomSteps = [1.0, 1.25, 1.5, 2.0, 2.5, 3.0];
// The largest zoom step at which the whole activity fits the window without scrolling, in
// width and height, and at least 1: the Introduction, the Ray tracing page and the Zoom lens
// page in its largest layout (the commands and the three graphs beside the bench) are laid
// out on the page as it stands, and put back. `benches`: the bench's width in drawing units on
// the Ray tracing page and on the experiments' pages ({ rayTracing, experiment }).
export function FittingZoom(zoomNow, benches) {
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
  let best = ZoomSteps[0];
  app.style.zoom = '1';
  const heights = layouts.map((layout) => (layout(), fits() ? app.getBoundingClientRect().bottom + window.scrollY : 0));
  if (heights.every((height) => height > 0)) {
    const promised = window.innerHeight / Math.max(...heights);
    for (const zoom of ZoomSteps.filter((z) => z > 1 && z <= promised).reverse()) {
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
export function BenchScale(width, zoom) {
  const room = $('benchPage').getBoundingClientRect().width / zoom - 2;
  return width > 0 && room < width ? Math.max(0.25, (room - 1) / width) : 1;
}
