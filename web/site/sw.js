// The service worker: keeps every file of the site in the browser's cache so that the page
// works offline after the first visit. Requests go to the network first (a newer build
// replaces what is cached) and fall back to the cache without it. Nothing leaves the site's
// own origin.
// The build (web/tools/finishsite.mjs) writes these two lines again: FILES by the names the
// files have in the site (app.mjs becomes app.<hash>.mjs), each checked to be there, and the
// cache's name from what they hold, so that a new build replaces the old build's cache.
const CACHE = 'zoomlens-site';
const FILES = [
  './', 'index.html', 'boot.js', 'style.css', 'app.mjs', 'zoomlens.js',
  'zoomlens.wasm', 'manifest.webmanifest', 'icon.svg',
  'fonts/LiberationSans-Regular.woff2', 'fonts/LiberationSans-Bold.woff2',
  'fonts/LiberationSerif-Regular.woff2', 'fonts/LiberationSerif-Bold.woff2',
  'lang/de.json', 'lang/fr.json', 'lang/es.json',
  'help/quolt.hlp', 'help/de/quolt.hlp', 'help/fr/quolt.hlp', 'help/es/quolt.hlp',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok && response.type === 'basic')
        await cache.put(request, response.clone());
      return response;
    } catch (error) {
      const cached = await cache.match(request, { ignoreSearch: true });
      if (cached)
        return cached;
      throw error;
    }
  })());
});
