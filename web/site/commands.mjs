// The page's commands on the recorded data and the graphs: Copy data (the clipboard), Copy link
// (an address that opens the lens system shown),
// Download (the same text as a .tsv file, under a row naming its columns), a graph's range dialog and About. Each waits its
// turn behind the operations still under way (see Driver.later), as a menu command waits
// behind the desktop's search.
import { currentLanguage, decimalSeparator, textOf } from './catalogue.mjs';
import { messageBox, rangeDialog } from './dialogs.mjs';

// Puts `text` on the clipboard; without the Clipboard API (an insecure origin, a refused
// permission) through a selection.
async function copyToClipboard(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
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

export class Commands {
  // `ask(question)` shows one of the activity's questions; `show()` shows the activity.
  constructor(module, activity, driver, hooks) {
    this.module = module;
    this.activity = activity;
    this.driver = driver;
    this.hooks = hooks;
  }

  copyText() {
    return this.activity.copyData(decimalSeparator());
  }

  usable() {
    return this.activity.available().edit && !this.activity.busy();
  }

  copyData() {
    return this.driver.later(() => this.copyNow());
  }

  async copyNow() {
    if (!this.usable())
      return;
    await copyToClipboard(this.copyText());
  }

  // Copy link: the page's address with the lens system, the page and the language in it, so
  // that whoever opens it sees what this page shows (the recorded data stays here).
  copyLink() {
    return this.driver.later(() => copyToClipboard(
      `${location.origin}${location.pathname}${this.module.writeLink(this.activity, currentLanguage())}`));
  }

  downloadData() {
    return this.driver.later(() => this.downloadNow());
  }

  downloadNow() {
    if (!this.usable())
      return;
    // The file names its columns in the user's language; Copy data's text has no such row.
    const names = [textOf('DataColumnLens2'), textOf('DataColumnMagnification'), textOf('DataColumnImage'),
                   textOf('DataColumnLens3')];
    const blob = new Blob([this.activity.dataFile(decimalSeparator(), names)], { type: 'text/tab-separated-values' });
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = 'zoomlens-data.tsv';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  // The range dialog of graph n, run by the module's flow (lab::Rescaling, as the desktop's).
  rescale(n) {
    return this.driver.later(() => this.rescaleNow(n));
  }

  async rescaleNow(n) {
    const { module, activity, hooks } = this;
    const rescaling = new module.Rescaling(activity, n);
    try {
      if (!rescaling.opens())
        return;
      const separator = decimalSeparator();
      const range = rescaling.range();
      await rangeDialog(n, module.formatGeneral4(range.yMax, separator),
                        module.formatGeneral4(range.yMin, separator), async (max, min) => {
        rescaling.take(max, min, separator);
        let step;
        // A refusal is shown over the dialog, which then stays.
        while ((step = rescaling.next()) === module.RangeStep.Warn)
          await hooks.ask(activity.pending());
        hooks.show();
        return step === module.RangeStep.Close;
      });
    } finally {
      rescaling.delete();
    }
  }

  showAbout() {
    return this.driver.later(() => messageBox('Information', textOf('About')));
  }
}
