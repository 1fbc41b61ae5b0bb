// castledrop's service worker: the game starts without a network once it has been opened.
// scripts/web-release writes this release's name and the files it keeps in place of the marks.
//
// Installing keeps every file of the release in a cache of its own; the hashed files may come
// from the browser's HTTP cache (their content never changes under their name), the page and the
// manifest are fetched afresh. Every request of the page is answered from that cache, so a start
// needs no network. The browser looks for a new sw.js whenever the page opens: a new release
// installs beside the running one, takes over at once and drops the old caches, and the next
// start is the new release (the page running now has what it loaded and goes on with it).
const RELEASE = '@RELEASE@';
const FILES = [/* @FILES@ */];
const CACHE = 'castledrop-' + RELEASE;
const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map((f) => new Request(f, { cache: HASHED.test(f) ? 'default' : 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('castledrop-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page opens as "./" or as "index.html"; both are the page kept as "./".
    const hit = (await cache.match(request, { ignoreSearch: true })) ||
                (request.mode === 'navigate' ? await cache.match('./') : undefined);
    return hit || fetch(request);
  })());
});
