// Plays offline after the first visit: every file of the page is answered from the network
// while there is one (so a new build is never hidden behind an old cache) and kept; without a
// network the kept copy answers.
const CACHE = 'numbers-v1';
const SHELL = ['./', 'index.html', 'numbers.js', 'game.js', 'game.wasm', 'game.data',
               'DejaVuSans.ttf', 'manifest.webmanifest', 'icon.svg', 'sprites/index.json'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(SHELL);
    const sprites = await (await fetch('sprites/index.json')).json();
    await cache.addAll(sprites.map((name) => `sprites/${name}.svg`));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const key of await caches.keys()) {
      if (key !== CACHE) await caches.delete(key);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (error) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw error;
    }
  })());
});
