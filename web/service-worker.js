// SPDX-License-Identifier: MIT
// The page's service worker: once the page has been open over http(s), it
// opens and calculates without a network. The network comes first, so that
// a new version of the site is taken as soon as it is there; every answer is
// kept, and what the network cannot answer comes from what was kept.
'use strict';

const CACHE = 'zorvexcalc';
const SITE = [
  './', 'index.html', 'zorvexcalc.js', 'zorvexcalc.wasm', 'zorvexcalc.svg',
  'zorvexcalc.webmanifest',
];

self.addEventListener('install', (event) => {
  // Where the browser can, opening the page races the network against this
  // worker's start: the page is not held up while the worker starts, and
  // without a network it still comes from what was kept.
  if (event.addRoutes) {
    event.addRoutes({ condition: { requestMode: 'navigate' }, source: 'race-network-and-fetch-handler' })
      .catch(() => {});
  }
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(SITE))
    .then(() => self.skipWaiting()));
});

// The page that registered it works offline from its next load on, without
// being opened again first. Where the browser can, a page's own request goes
// out while this worker starts, not after: opening is not slowed by it.
self.addEventListener('activate', (event) => event.waitUntil(Promise.all([
  self.clients.claim(),
  self.registration.navigationPreload ? self.registration.navigationPreload.enable() : null,
])));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const answer = Promise.resolve(event.preloadResponse).then((preloaded) => preloaded || fetch(request));
  event.respondWith(answer.then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
    }
    return response;
  }, () => caches.match(request, { ignoreSearch: true })
    .then((kept) => kept || Response.error())));
});
