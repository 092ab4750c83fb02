// The page tabs and the address: the tabs follow the module's list of pages (lab::Pages), the
// one shown is selected, and the address names it (#raytracing), so that a link, a reload or a
// bookmark opens that page.
const $ = (id) => document.getElementById(id);

export class PageTabs {
  // `enter(page)` enters a page.
  constructor(module, enter) {
    this.Page = module.Page;
    this.pages = module.pages();
    const tabs = this.pages.map((_, n) => $(`tab${n}`));
    const count = tabs.length;
    tabs.forEach((tab, n) => {
      tab.addEventListener('click', () => enter(this.pages[n].page));
      tab.addEventListener('keydown', (e) => {
        const moves = { ArrowRight: n + 1, ArrowLeft: n - 1, Home: 0, End: count - 1 };
        if (!(e.key in moves))
          return;
        e.preventDefault();
        const next = (moves[e.key] + count) % count;
        tabs[next].focus();
        enter(this.pages[next].page);
      });
    });
    window.addEventListener('hashchange', () => enter(this.pageInAddress()));
  }

  // The tabs and the address after `page` was entered.
  showEntry(page) {
    const { Page, pages } = this;
    const shownTab = pages.findIndex((entry) => entry.page === page);
    pages.forEach((entry, n) => {
      const tab = $(`tab${n}`);
      tab.setAttribute('aria-selected', String(n === shownTab));
      tab.tabIndex = n === shownTab ? 0 : -1;
    });
    const name = pages[shownTab].name;
    $('introduction').hidden = page !== Page.Introduction;
    $('benchPage').hidden = page === Page.Introduction;
    $('benchPage').dataset.page = name;
    $('benchPage').setAttribute('aria-labelledby', `tab${shownTab}`);
    const hash = page === Page.Introduction ? '' : `#${name}`;
    if (location.hash !== hash)
      history.replaceState(history.state, '', hash || location.pathname + location.search);
  }

  // The page the address names (#raytracing, #varifocal, #zoom), else the Introduction.
  pageInAddress() {
    let name = location.hash.slice(1);
    try {
      name = decodeURIComponent(name);
    } catch {
      // A malformed escape ("#%E0") names no page: the Introduction, as for any other.
    }
    name = name.toLowerCase();
    return this.pages.find((entry) => entry.name === name)?.page ?? this.Page.Introduction;
  }
}
