// The status line: what the module says of the final image (pictures::StatusOf), in the
// user's words and decimal separator, written only when it changes. The line holds one text
// node whose text changes: cheaper than a new node at every drag step.
import { localDecimals, textOf } from './catalogue.mjs';

export class StatusLine {
  constructor(element, module, activity) {
    this.module = module;
    this.activity = activity;
    this.shown = null;
    this.node = document.createTextNode('');
    element.replaceChildren(this.node);
  }

  show() {
    const { activity, module } = this;
    if (activity.currentPage() === module.Page.Introduction)
      return;
    const key = activity.status();
    if (key === this.shown)
      return;
    this.shown = key;
    const [kindKey, position, magnification] = key.split('\t');
    const kind = module.StatusKind.values[kindKey];
    let text;
    if (kind === module.StatusKind.NotReal) {
      text = textOf('StatusNotReal');
    } else {
      text = textOf(kind === module.StatusKind.Upright ? 'StatusUpright' : 'StatusInverted')
        .replace('%1', localDecimals(position)).replace('%2', localDecimals(magnification));
    }
    if (this.node.data !== text)
      this.node.data = text;
  }

  // The line written again in a new language (now, or when a bench page is entered).
  reword() {
    this.shown = null;
    this.node.data = '';
    this.show();
  }
}
