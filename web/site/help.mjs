// The help: the program's own help document in the user's language, shown in the page
// (F1 or the Help button) over everything else until it is closed.
import { currentLanguage } from './catalogue.mjs';
import { closeLayer, openLayer } from './layers.mjs';

export class Help {
  constructor(panel) {
    this.panel = panel;
    this.document = panel.querySelector('#helpDocument');
    this.loaded = null;
    panel.querySelector('#helpClose').addEventListener('click', () => this.close());
    panel.querySelector('#helpContents').addEventListener('click', () => this.go('contents'));
    panel.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') {
        e.preventDefault();
        this.close();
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
        this.go(decodeURIComponent(href.slice(1)));
      } else {
        link.target = '_blank';
        link.rel = 'noopener noreferrer';
      }
    });
  }

  path() {
    const lang = currentLanguage();
    return lang === 'en' ? 'help/quolt.hlp' : `help/${lang}/quolt.hlp`;
  }

  async load() {
    const path = this.path();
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
    this.document.lang = currentLanguage();
    this.loaded = path;
  }

  go(name) {
    const target = this.document.querySelector(`[id="${CSS.escape(name)}"], a[name="${CSS.escape(name)}"]`);
    (target ?? this.document).scrollIntoView({ block: 'start' });
    if (!target)
      this.document.scrollTop = 0;
  }

  async open() {
    if (!this.panel.hidden)
      return;
    this.before = document.activeElement;
    await this.load();
    this.panel.hidden = false;
    openLayer('help');
    this.document.scrollTop = 0;
    this.document.focus();
  }

  close() {
    if (this.panel.hidden)
      return;
    this.panel.hidden = true;
    closeLayer('help');
    this.before?.focus?.({ preventScroll: true });
  }

  // Another language: the open help shows that language's document.
  languageChanged() {
    this.loaded = null;
    if (!this.panel.hidden)
      void this.load();
  }
}
