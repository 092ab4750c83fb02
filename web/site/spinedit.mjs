// A number edit that works as the desktop's spin edit: Up and Down (keys, the two buttons,
// a wheel notch while it has the focus) ask the activity for a step, Page Up and Page Down
// for ten, Home and End for as many as it takes to reach a limit; typing passes the text
// as typed (the characters the core lets a number take, up to the edit's length) and leaving
// the edit settles it. The edit holds no number of its own: it shows the activity's text,
// value and limits, and is disabled when the activity says so.
// The steps each key asks for: Home and End the most a 32-bit count holds, which the
// activity clamps to the setting's limits.
const keySteps = {
  ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10, Home: -0x80000000, End: 0x7fffffff,
};

export class SpinEdit {
  // `options`: label (accessible name), maxLength, typing (whether text may be typed),
  // typable(c) (whether a character may be typed); `handlers`: step(steps) (may return a
  // promise that settles once the step is applied), type(text), leave().
  constructor(parent, options, handlers) {
    this.options = options;
    this.handlers = handlers;
    this.typed = false; // typed since the activity last presented its setting
    this.root = document.createElement('span');
    this.root.className = 'spin';
    const input = (this.input = document.createElement('input'));
    input.type = 'text';
    input.setAttribute('role', 'spinbutton');
    input.setAttribute('inputmode', options.typing ? 'decimal' : 'none');
    input.autocomplete = 'off';
    input.spellcheck = false;
    input.maxLength = options.maxLength;
    input.readOnly = !options.typing;
    input.setAttribute('aria-label', options.label);
    const arrows = document.createElement('span');
    arrows.className = 'arrows';
    arrows.setAttribute('aria-hidden', 'true');
    this.up = this.arrow(arrows, 'up', 1);
    this.down = this.arrow(arrows, 'down', -1);
    this.root.append(input, arrows);
    parent.append(this.root);

    input.addEventListener('keydown', (e) => this.keyDown(e));
    input.addEventListener('beforeinput', (e) => this.beforeInput(e));
    input.addEventListener('input', () => {
      this.typed = true;
      this.handlers.type(input.value);
    });
    input.addEventListener('blur', () => {
      // Leaving the edit settles it; the window losing the focus (another program, the
      // browser's own menus) leaves the edit's focus where it is.
      if (document.hasFocus())
        this.handlers.leave();
    });
    input.addEventListener('wheel', (e) => {
      if (document.activeElement !== input || input.disabled)
        return;
      e.preventDefault();
      const delta = e.deltaY !== 0 ? e.deltaY : e.deltaX;
      if (delta !== 0)
        this.handlers.step(delta < 0 ? 1 : -1);
    }, { passive: false });
  }

  setLabel(label) {
    this.input.setAttribute('aria-label', label);
  }

  // A button that steps on a press, and again and again while it is held.
  arrow(parent, name, steps) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = name;
    button.tabIndex = -1;
    button.addEventListener('contextmenu', (e) => e.preventDefault()); // a held finger repeats
    parent.append(button);
    let timer = 0;
    const stop = () => {
      clearTimeout(timer);
      timer = 0;
    };
    button.addEventListener('pointerdown', (e) => {
      if (this.input.disabled || e.button !== 0)
        return;
      e.preventDefault();
      this.input.focus({ preventScroll: true });
      this.handlers.step(steps);
      // A held button steps again once its last step has been applied (a step can start a
      // search), as the desktop's repeat does.
      const repeat = (delay) => {
        timer = setTimeout(async () => {
          if (this.input.disabled)
            return stop();
          await this.handlers.step(steps);
          if (timer)
            repeat(60);
        }, delay);
      };
      repeat(400);
      button.setPointerCapture?.(e.pointerId);
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture'])
      button.addEventListener(end, stop);
    return button;
  }

  // Up and Down step once, Page Up and Page Down ten times, Home and End as far as the
  // activity lets the setting go: each is a count of steps that the activity clamps into the
  // limits (and onto lens 2's grid during an experiment).
  keyDown(e) {
    if (e.altKey || e.ctrlKey || e.metaKey)
      return;
    // With Shift, Home, End and the page keys select text as in any edit.
    const steps = e.shiftKey && !e.key.startsWith('Arrow') ? undefined : keySteps[e.key];
    if (steps !== undefined) {
      e.preventDefault();
      if (!this.input.disabled)
        this.handlers.step(steps);
    } else if (e.key === 'Enter') {
      e.preventDefault(); // not an edit key: nothing settles
    }
  }

  // Typing takes the characters a number may take, while the text fits.
  beforeInput(e) {
    if (e.inputType !== 'insertText' || e.data == null)
      return;
    const allowed = [...e.data].every((c) => this.options.typable(c));
    const input = this.input;
    const selected = Math.abs((input.selectionEnd ?? 0) - (input.selectionStart ?? 0));
    const fits = input.value.length - selected + e.data.length <= this.options.maxLength;
    if (!allowed || !fits || !this.options.typing)
      e.preventDefault();
  }

  // Shows the activity's setting: its text, value, limits and whether it can be used. Only
  // what changed is written (the page shows the activity after every drag step); the edit's
  // text is read back only after typing, which changes it behind the page's back.
  present(setting) {
    const input = this.input, shown = (this.shown ??= {});
    const newText = shown.text !== setting.text;
    if (newText || this.typed) {
      this.typed = false;
      if (input.value !== setting.text)
        input.value = setting.text;
    }
    if (newText)
      input.setAttribute('aria-valuetext', (shown.text = setting.text));
    if (shown.value !== setting.value)
      input.setAttribute('aria-valuenow', String((shown.value = setting.value)));
    if (shown.min !== setting.min)
      input.setAttribute('aria-valuemin', String((shown.min = setting.min)));
    if (shown.max !== setting.max)
      input.setAttribute('aria-valuemax', String((shown.max = setting.max)));
    if (shown.enabled !== setting.enabled) {
      shown.enabled = setting.enabled;
      input.disabled = !setting.enabled;
      this.root.classList.toggle('disabled', !setting.enabled);
    }
  }
}
