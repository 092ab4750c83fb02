// In-page dialogs: the message boxes that ask the activity's questions (and show About), and
// the range dialog. Each is modal over the page: the rest of the page takes no input until it
// closes, the keyboard stays inside it, Escape closes it as its Cancel or No would.
import { captionOf, textOf, tr } from './catalogue.mjs';
import { focusAfter } from './focus.mjs';
import { closeLayer, openLayer } from './layers.mjs';

let open = 0;
// Whether a dialog is open: focus moving into it does not count as leaving an edit.
export function modalOpen() {
  return open > 0;
}

// Shows `box` (a role=dialog element) over the page and the layers open now until `run()`
// settles; `escape()` is what Escape does. The focus then goes back where it was before.
async function runModal(box, first, escape, run) {
  const before = document.activeElement;
  const backdrop = document.createElement('div');
  backdrop.className = 'backdrop';
  backdrop.append(box);
  ++open;
  document.getElementById('dialogLayer').append(backdrop);
  openLayer(backdrop, escape);
  first?.focus();
  try {
    return await run();
  } finally {
    closeLayer(backdrop);
    backdrop.remove();
    --open;
    focusAfter(before);
  }
}

function makeButton(text) {
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = text;
  return button;
}

// A message box: its caption, its text and its buttons; resolves to the reply chosen.
// `kind`: 'Error', 'Warning' or 'Information' (the desktop's captions); `buttons`: each
// button's name ('OK', 'Yes', 'No', 'Cancel') and the reply it gives, the last one also
// Escape's (an OK button alone when none are given).
export function messageBox(kind, text, buttons = [['OK', undefined]]) {
  const box = document.createElement('div');
  box.className = 'dialog message';
  box.setAttribute('role', kind === 'Information' ? 'dialog' : 'alertdialog');
  box.setAttribute('aria-modal', 'true');
  const id = `dialog${Date.now()}${Math.floor(Math.random() * 1e6)}`;
  box.setAttribute('aria-labelledby', `${id}t`);
  box.setAttribute('aria-describedby', `${id}d`);
  const title = document.createElement('h2');
  title.id = `${id}t`;
  title.textContent = tr('platform::Modal', kind);
  const body = document.createElement('p');
  body.id = `${id}d`;
  body.className = `text ${kind.toLowerCase()}`;
  // Line breaks as the desktop shows them (the search's warning ends its lines in CR).
  body.textContent = text.replace(/\r\n?/g, '\n').trim();
  const row = document.createElement('div');
  row.className = 'buttons';
  const escape = buttons[buttons.length - 1][1];
  box.append(title, body, row);
  let done;
  const answered = new Promise((resolve) => (done = resolve));
  const made = buttons.map(([name, reply]) => {
    const button = makeButton(tr('web', name));
    button.addEventListener('click', () => done(reply));
    row.append(button);
    return button;
  });
  return runModal(box, made[0], () => done(escape), () => answered);
}

// The range dialog of graph n (1 to 3): the maximum and minimum as texts, OK and Cancel.
// `take(max, min)` answers whether the activity took them (it shows its own refusal);
// the dialog stays until a range is taken or the user cancels.
export function rangeDialog(n, maxText, minText, take) {
  const titles = [textOf('TopGraph'), textOf('MiddleGraph'), textOf('BottomGraph')];
  const box = document.createElement('div');
  box.className = 'dialog range';
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-modal', 'true');
  box.setAttribute('aria-label', titles[n - 1]);
  const title = document.createElement('h2');
  title.textContent = titles[n - 1];
  const field = (caption, name, text) => {
    const label = document.createElement('label');
    const span = document.createElement('span');
    span.textContent = tr('RangeDialog', caption);
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.autocomplete = 'off';
    input.value = text;
    input.setAttribute('aria-label', tr('RangeDialog', name));
    label.append(span, input);
    return [label, input];
  };
  const [maxLabel, maxEdit] = field('Maximum y value:', 'Maximum y value', maxText);
  const [minLabel, minEdit] = field('Minimum y value:', 'Minimum y value', minText);
  const row = document.createElement('div');
  row.className = 'buttons';
  const ok = makeButton(captionOf(tr('RangeDialog', 'OK')));
  const cancel = makeButton(captionOf(tr('RangeDialog', 'Cancel')));
  row.append(ok, cancel);
  box.append(title, maxLabel, minLabel, row);
  let done;
  const finished = new Promise((resolve) => (done = resolve));
  let busy = false;
  const accept = async () => {
    if (busy)
      return;
    busy = true;
    try {
      if (await take(maxEdit.value, minEdit.value))
        done(true);
      else
        maxEdit.focus();
    } finally {
      busy = false;
    }
  };
  ok.addEventListener('click', accept);
  cancel.addEventListener('click', () => done(false));
  box.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' && e.target.tagName === 'INPUT') {
      e.preventDefault();
      accept();
    }
  });
  const escape = () => {
    if (!busy)
      done(false);
  };
  return runModal(box, maxEdit, escape, () => finished);
}
