// The page's modal layers and the one place that makes parts of the page inert. The page
// (#app) lies at the bottom; the help and each dialog open over it as layers, each over the
// ones open before it (a range dialog's warning over the dialog, the help over a dialog it was
// asked for from). Only the topmost layer takes input: everything below it is inert, so
// nothing there can be clicked, focused or reached with Tab. Escape closes the topmost layer
// only, and Tab goes round inside it.
import { tabStops } from './focus.mjs';

const stack = []; // { element, close }, the topmost last

function apply() {
  const app = document.getElementById('app');
  if (app && app.inert !== stack.length > 0)
    app.inert = stack.length > 0;
  stack.forEach(({ element }, n) => {
    const inert = n < stack.length - 1;
    if (element.inert !== inert)
      element.inert = inert;
    element.style.zIndex = String(10 + n);
  });
}

// The topmost open layer's element, or null when only the page is open.
export function topLayer() {
  return stack.at(-1)?.element ?? null;
}

// `element` (the help, a dialog's backdrop) opens over the layers open now; `close()` is what
// Escape does to it. Each opening is closed once.
export function openLayer(element, close) {
  stack.push({ element, close });
  apply();
}

export function closeLayer(element) {
  const at = stack.findIndex((layer) => layer.element === element);
  if (at >= 0)
    stack.splice(at, 1);
  element.inert = false;
  element.style.zIndex = '';
  apply();
}

document.addEventListener('keydown', (e) => {
  const top = stack.at(-1);
  if (!top || e.defaultPrevented)
    return;
  if (e.key === 'Escape') {
    e.preventDefault();
    top.close?.();
  } else if (e.key === 'Tab' && !e.altKey && !e.ctrlKey && !e.metaKey) {
    // The keyboard goes round the topmost layer's controls.
    const stops = tabStops(top.element);
    e.preventDefault();
    if (stops.length === 0)
      return;
    const at = stops.indexOf(document.activeElement);
    const next = e.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1) : (at + 1) % stops.length;
    stops[next].focus();
  }
});
