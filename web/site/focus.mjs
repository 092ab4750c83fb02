// Where the keyboard focus goes when the control that holds it goes away. A control that is
// hidden, disabled, removed or put behind a modal layer loses the focus to the page's body in
// a browser; the desktop hands it to a neighbour instead. So does the page: to the control the
// page names for it (after Start, lens 2's position), else to the next control after it in
// the keyboard's order, else the one before it, in the layer that takes input.

// Whether `element` can hold the focus now: in the page, shown, enabled and not inert.
export function canFocus(element) {
  return Boolean(element) && element !== document.body && element.isConnected &&
    typeof element.focus === 'function' && !element.disabled && !element.closest('[inert]') &&
    element.getClientRects().length > 0;
}

const stopSelector = 'a[href], button, input, select, textarea, [tabindex]';

// The controls Tab visits inside `root`, in order.
export function tabStops(root) {
  return [...root.querySelectorAll(stopSelector)].filter((el) => el.tabIndex >= 0 && canFocus(el));
}

let neighbourOf = () => null;

// `rule(element)`: the control the page names to take the focus from `element` when it goes
// away (or null).
export function setNeighbours(rule) {
  neighbourOf = rule;
}

// The layer that takes input: the topmost open modal layer, else the page.
function activeRoot() {
  const layers = [document.getElementById('app'), document.getElementById('help'),
                  ...document.querySelectorAll('#dialogLayer .backdrop')];
  const open = layers.filter((el) => el && !el.inert && el.getClientRects().length > 0);
  return open.sort((a, b) => Number(a.style.zIndex || 0) - Number(b.style.zIndex || 0)).at(-1) ??
    document.body;
}

// Focuses `element` or, when it cannot take the focus, its neighbour.
export function focusAfter(element) {
  const target = canFocus(element) ? element : neighbour(element);
  if (target && document.activeElement !== target)
    target.focus({ preventScroll: true });
}

function neighbour(element) {
  const named = element ? neighbourOf(element) : null;
  if (canFocus(named))
    return named;
  const root = activeRoot();
  const stops = tabStops(root);
  if (element?.isConnected && root.contains(element)) {
    const after = stops.find((el) => element.compareDocumentPosition(el) & Node.DOCUMENT_POSITION_FOLLOWING);
    const before = stops.findLast((el) => element.compareDocumentPosition(el) & Node.DOCUMENT_POSITION_PRECEDING);
    if (after ?? before)
      return after ?? before;
  }
  return stops[0] ?? null;
}

// When `focused` (the control that held the focus before the page changed what it shows)
// can no longer hold it, its neighbour takes it. A focus that was on the body (mid-way from
// one control to another) is left to the browser.
export function handFocusOn(focused) {
  if (focused && focused !== document.body && !canFocus(focused))
    focusAfter(focused);
}

// The focus kept off the body: whenever it has fallen there while the page has the window's
// focus (its control was hidden or removed, a click landed on no control), the control that
// held it last takes it back, or that control's neighbour.
export function keepFocus() {
  let last = null;
  document.addEventListener('focusin', (e) => {
    last = e.target;
  });
  document.addEventListener('focusout', () => {
    // The next control takes the focus after this event; look once it has.
    setTimeout(() => {
      const active = document.activeElement;
      if ((active === document.body || active === null) && document.hasFocus())
        focusAfter(last);
    }, 0);
  });
}
