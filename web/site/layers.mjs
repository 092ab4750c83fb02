// The page's modal layers and the one place that makes parts of the page inert. They stack in
// a fixed order: the page (#app), the help over it (#help), the dialogs over both
// (#dialogLayer). While a layer is open, every layer below the topmost open one takes no input.
const order = ['app', 'help', 'dialogLayer'];
const open = [];

function apply() {
  const top = Math.max(0, ...open.map((id) => order.indexOf(id)));
  order.forEach((id, n) => {
    const element = document.getElementById(id);
    const inert = n < top;
    if (element && element.inert !== inert)
      element.inert = inert;
  });
}

// Layer `id` ('help' or 'dialogLayer') opens; each opening is closed once.
export function openLayer(id) {
  open.push(id);
  apply();
}

export function closeLayer(id) {
  const at = open.lastIndexOf(id);
  if (at >= 0)
    open.splice(at, 1);
  apply();
}
