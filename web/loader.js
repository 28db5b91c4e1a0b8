// SPDX-License-Identifier: MIT
// The core's WebAssembly module for createZorvexCore. Served over http(s),
// it is streamed and compiled as it arrives, by the compilation that
// index.html starts while the page is still loading; opened from disk, where
// a page can fetch no file, it comes from its copy in zorvexcalc-wasm.js,
// which index.html reads and compiles as soon as it has loaded.
'use strict';

/* exported instantiateZorvexCore -- page.js, later in the same script, calls it */

function compileServedCore() {
  const started = window.zorvexCoreModule || Promise.resolve(null);
  // Where streaming was refused (a server that does not call the file
  // application/wasm), the whole file is compiled once it is there.
  return started.then((module) => module || fetch('zorvexcalc.wasm').then((response) => {
    if (!response.ok) throw new Error('zorvexcalc.wasm: ' + response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then((bytes) => WebAssembly.compile(bytes)));
}

// createZorvexCore's Module.instantiateWasm.
function instantiateZorvexCore(imports, receiveInstance) {
  const compiled = location.protocol === 'file:' ? window.zorvexCoreModule : compileServedCore();
  // In a task of its own, apart from reading the script, so that neither
  // keeps the page from answering for long.
  const nextTask = (module) => new Promise((resolve) => {
    setTimeout(() => resolve(module));
  });
  compiled.then(nextTask).then((module) => WebAssembly.instantiate(module, imports))
    .then((instance) => receiveInstance(instance))
    .catch(window.zorvexCoreFailed);  // index.html says it
  return {};
}
