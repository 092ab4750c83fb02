// The floor page's script: the WebAssembly module its head preloads compiled from that
// response, the four faces loaded as the page loads them, and every file the head asks for
// arrived (the resource timing entries tell), all at once; then window.zoomlens.ready
// resolves, as the page's does, with a performance mark for each part.
const links = [...document.querySelectorAll('link[rel="stylesheet"], link[rel="modulepreload"], link[rel="preload"]')];
const wasm = links.find((link) => link.getAttribute('as') === 'fetch' && /\.wasm$/.test(link.href));

// Resolves once every file named has its resource timing entry (its last byte arrived).
function arrived(urls) {
  const waiting = new Set(urls);
  return new Promise((resolve) => {
    const seen = (entries) => {
      for (const entry of entries)
        waiting.delete(entry.name);
      if (waiting.size === 0) {
        observer.disconnect();
        resolve();
      }
    };
    const observer = new PerformanceObserver((list) => seen(list.getEntries()));
    observer.observe({ type: 'resource', buffered: true });
    seen(performance.getEntriesByType('resource'));
  });
}

const part = (name, promise) => promise.then((value) => {
  performance.mark(`floor:${name}`);
  return value;
});

window.zoomlens = {
  ready: Promise.all([
    part('module', WebAssembly.compileStreaming(fetch(wasm.href, { credentials: 'same-origin' }))),
    part('fonts', Promise.all(['Liberation Serif', 'Liberation Sans'].flatMap((family) =>
      ['', 'bold '].map((weight) => document.fonts.load(`${weight}16px "${family}"`))))),
    part('files', arrived(links.map((link) => link.href))),
  ]).then(() => {
    document.getElementById('status').textContent = 'ready';
  }),
};
