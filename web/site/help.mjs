// The help: the program's own help document in the user's language, shown in the page
// (F1 or the Help button) over everything else until it is closed.
import { Language } from './catalogue.mjs';

export class Help {
  constructor(panel) {
    this.panel = panel;
    this.document = panel.querySelector('#helpDocument');
    this.loaded = null;
    panel.querySelector('#helpClose').addEventListener('click', () => this.Close());
    panel.querySelector('#helpContents').addEventListener('click', () => this.Go('contents'));
    panel.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        this.Close();
      }
    });
    // Links inside the document move within it.
    this.document.addEventListener('click', (e) => {
      const link = e.target.closest?.('a[href]');
      if (!link)
        return;
      const href = link.getAttribute('href');
      if (href.startsWith('#')) {
        e.preventDefault();
        this.Go(decodeURIComponent(href.slice(1)));
      } else {
        link.target = '_blank';
        link.rel = 'noopener noreferrer';
      }
    });
  }

  Path() {
    const lang = Language();
    return lang === 'en' ? 'help/quolt.hlp' : `help/${lang}/quolt.hlp`;
  }

  async Load() {
    const path = this.Path();
    if (this.loaded === path)
      return;
    const response = await fetch(path);
    if (!response.ok)
      throw new Error(`${path}: ${response.status}`);
    const parsed = new DOMParser().parseFromString(await response.text(), 'text/html');
    // The document's own scripts and styles stay out; its text, links and pictures come in.
    for (const el of parsed.querySelectorAll('script, style, link, meta, iframe, object, embed'))
      el.remove();
    this.document.replaceChildren(...[...parsed.body.childNodes].map((node) => document.importNode(node, true)));
    this.document.lang = Language();
    this.loaded = path;
  }

  Go(name) {
    const target = this.document.querySelector(`[id="${CSS.escape(name)}"], a[name="${CSS.escape(name)}"]`);
    (target ?? this.document).scrollIntoView({ block: 'start' });
    if (!target)
      this.document.scrollTop = 0;
  }

  async Open() {
    if (!this.panel.hidden)
      return;
    this.before = document.activeElement;
    await this.Load();
    this.panel.hidden = false;
    document.getElementById('app').inert = true;
    this.document.scrollTop = 0;
    this.document.focus();
  }

  Close() {
    if (this.panel.hidden)
      return;
    this.panel.hidden = true;
    document.getElementById('app').inert = false;
    this.before?.focus?.({ preventScroll: true });
  }

  // Another language: the open help shows that language's document.
  LanguageChanged() {
    this.loaded = null;
    if (!this.panel.hidden)
      void this.Load();
  }
}
