// SPDX-License-Identifier: MIT
// Served over http(s), the page keeps itself for use without a network and
// can be installed (service-worker.js, zorvexcalc.webmanifest). Opened from
// disk it needs neither.
'use strict';

(function () {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'zorvexcalc.webmanifest';
  document.head.append(manifest);
  // After the page has loaded: keeping the site does not slow its opening.
  // This script itself may come after that.
  const keep = () => {
    navigator.serviceWorker.register('service-worker.js').catch((error) => {
      console.warn('The page cannot keep itself for use offline:', error);
    });
  };
  if (document.readyState === 'complete') {
    keep();
  } else {
    window.addEventListener('load', keep);
  }
})();
