// The page's own texts in the user's language: the elements that name an activity's text
// (data-text, data-text-label, data-text-title, data-text-description, data-text-content: a row
// of the module's table) and the page's chrome (data-tr and the same four: "context|source" of a
// catalogue). The build wrote them in English (web/tools/writepage.mjs): <title> and the
// description among them.
import { captionOf, currentLanguage, textOf, tr } from './catalogue.mjs';

// What each attribute sets on its element. A text is written only where it differs: the
// build wrote the English ones in, and rewriting them would lay the page out again for nothing.
const putAttribute = (name) => (el, words) => {
  if (el.getAttribute(name) !== words)
    el.setAttribute(name, words);
};
const setters = {
  text: (el, words) => {
    const caption = captionOf(words);
    if (el.textContent !== caption)
      el.textContent = caption;
  },
  label: (el, words) => putAttribute('aria-label')(el, captionOf(words)),
  title: putAttribute('title'),
  description: putAttribute('aria-description'),
  content: putAttribute('content'),
};

export function writePageTexts() {
  document.documentElement.lang = currentLanguage();
  for (const [suffix, set] of Object.entries(setters)) {
    const tail = suffix === 'text' ? '' : `-${suffix}`;
    for (const el of document.querySelectorAll(`[data-tr${tail}]`)) {
      const [context, source] = el.getAttribute(`data-tr${tail}`).split(/\|(.*)/s);
      set(el, tr(context, source));
    }
    for (const el of document.querySelectorAll(`[data-text${tail}]`))
      set(el, textOf(el.getAttribute(`data-text${tail}`)));
  }
}
