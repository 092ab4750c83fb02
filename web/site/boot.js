// What the page decides before anything of it is shown (a classic script that <head> runs
// before the body is parsed; the page's module runs much later). The build wrote the
// languages the program speaks and the pages' names in an address onto <html>
// (data-languages, data-pages: the core's lists) and the English texts into the page.
// - The language: ?lang= in the address, else the first of the browser's languages the
//   program speaks, else the first (English). It is <html>'s data-language, which the page's
//   module reads; another language's catalogue is asked for at once, beside the module.
// - The address's page (#raytracing) is selected and shown instead of the Introduction.
// - The page is hidden (<html>'s own style, which needs no style sheet loaded yet) until the
//   page's module has shown it in that language at the zoom that fits the window (app.mjs
//   shows it); with scripts off nothing hides it and the English Introduction reads as built.
(() => {
  const root = document.documentElement;
  const languages = (root.getAttribute('data-languages') || 'en').split(' ');
  const pages = (root.getAttribute('data-pages') || '').split(' ');

  function chooseLanguage() {
    const asked = new URLSearchParams(location.search).get('lang');
    if (asked && languages.includes(asked.toLowerCase()))
      return asked.toLowerCase();
    const tags = navigator.languages || [navigator.language || languages[0]];
    for (let n = 0; n < tags.length; ++n) {
      const primary = String(tags[n]).toLowerCase().split('-')[0];
      if (languages.includes(primary))
        return primary;
    }
    return languages[0];
  }

  const language = chooseLanguage();
  root.setAttribute('data-language', language);
  root.style.visibility = 'hidden';
  // A page whose module cannot even be fetched is shown as built, in English.
  document.addEventListener('error', (event) => {
    if (event.target instanceof HTMLScriptElement)
      root.style.visibility = '';
  }, true);
  if (language !== languages[0]) {
    const preload = document.createElement('link');
    preload.rel = 'preload';
    preload.as = 'fetch';
    preload.crossOrigin = 'anonymous';
    preload.href = 'lang/' + language + '.json';
    document.head.appendChild(preload);
  }

  // The tab of the page the address names (its name, as the build wrote it on the tab), else
  // the first (the Introduction), selected, and its section shown.
  function showAddressPage() {
    let name = location.hash.slice(1);
    try {
      name = decodeURIComponent(name);
    } catch {
      // Not an encoding a page name has: no page's name.
    }
    name = name.toLowerCase();
    const shown = Math.max(0, pages.indexOf(name));
    const tabs = document.querySelectorAll('[role="tab"][data-page-name]');
    for (let n = 0; n < tabs.length; ++n) {
      tabs[n].setAttribute('aria-selected', String(n === shown));
      tabs[n].tabIndex = n === shown ? 0 : -1;
    }
    const introduction = document.getElementById('introduction');
    const benchPage = document.getElementById('benchPage');
    if (shown === 0 || !introduction || !benchPage)
      return;
    introduction.hidden = true;
    benchPage.hidden = false;
    benchPage.setAttribute('data-page', pages[shown]);
    benchPage.setAttribute('aria-labelledby', tabs[shown].id);
  }
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', showAddressPage);
  else
    showAddressPage();
})();
