// The help: the program's own help document in the user's language, shown in the page
// (F1 or the Help button) over the page and any dialog open, until it is closed; the focus
// then goes back where it was (into the dialog, when the help was asked for from one).
import { currentLanguage } from './catalogue.mjs';
import { focusAfter } from './focus.mjs';
import { closeLayer, openLayer } from './layers.mjs';

// The document's anchors take ids of their own inside the page ("bench" becomes "help-bench"),
// so that none of them is also the id of one of the page's elements.
const AnchorPrefix = 'help-';
const anchorId = (name) => AnchorPrefix + name;

export class Help {
  constructor(panel) {
    this.panel = panel;
    this.document = panel.querySelector('#helpDocument');
    this.loaded = null;
    panel.querySelector('#helpClose').addEventListener('click', () => this.close());
    panel.querySelector('#helpContents').addEventListener('click', () => this.go('contents'));
    // Links inside the document move within it.
    this.document.addEventListener('click', (e) => {
      const link = e.target.closest?.('a[href]');
      if (!link)
        return;
      const href = link.getAttribute('href');
      if (href.startsWith('#')) {
        e.preventDefault();
        this.go(decodeURIComponent(href.slice(1 + AnchorPrefix.length)));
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
    this.ownAnchors(parsed.body);
    this.document.replaceChildren(...[...parsed.body.childNodes].map((node) => document.importNode(node, true)));
    this.document.lang = currentLanguage();
    this.loaded = path;
  }

  // The document's anchors (ids and named links) and the links to them under ids of their own,
  // and each table in a box that scrolls it sideways where it is wider than the screen. A
  // table holds nothing that takes the focus, so the box takes it, for the keyboard to scroll
  // it: a region named by the heading it stands under (numbered after the first under one
  // heading, so that each region's name is its own).
  ownAnchors(body) {
    for (const anchor of body.querySelectorAll('[id], a[name]')) {
      anchor.id = anchorId(anchor.id || anchor.getAttribute('name'));
      anchor.removeAttribute('name');
    }
    for (const link of body.querySelectorAll('a[href^="#"]'))
      link.setAttribute('href', `#${anchorId(link.getAttribute('href').slice(1))}`);
    let heading = '', count = 0;
    for (const el of body.querySelectorAll('h1, h2, h3, h4, table')) {
      if (el.tagName !== 'TABLE') {
        heading = el.textContent.replace(/\s+/g, ' ').trim();
        count = 0;
        continue;
      }
      const box = body.ownerDocument.createElement('div');
      box.className = 'tableScroll';
      box.tabIndex = 0;
      box.setAttribute('role', 'region');
      box.setAttribute('aria-label', ++count === 1 ? heading : `${heading} (${count})`);
      el.replaceWith(box);
      box.append(el);
    }
  }

  go(name) {
    const target = this.document.querySelector(`[id="${CSS.escape(anchorId(name))}"]`);
    (target ?? this.document).scrollIntoView({ block: 'start' });
    if (!target)
      this.document.scrollTop = 0;
  }

  async open() {
    if (!this.panel.hidden || this.opening)
      return;
    this.opening = true;
    try {
      await this.load();
    } finally {
      this.opening = false;
    }
    // Where the focus was when the help came up (it may have moved while the document loaded).
    this.before = document.activeElement;
    this.panel.hidden = false;
    openLayer(this.panel, () => this.close());
    this.document.scrollTop = 0;
    this.document.focus();
  }

  close() {
    if (this.panel.hidden)
      return;
    this.panel.hidden = true;
    closeLayer(this.panel);
    focusAfter(this.before);
  }

  // Another language: the open help shows that language's document.
  languageChanged() {
    this.loaded = null;
    if (!this.panel.hidden)
      void this.load();
  }
}
