// SPDX-License-Identifier: MIT
// The core's WebAssembly module for createZorvexCore. Served over http(s),
// it is streamed and compiled as it arrives, by the compilation that
// index.html starts while the page is still loading; opened from disk, where
// a page can fetch no file, it comes from its copy in zorvexcalc-wasm.js,
// which index.html reads and compiles as soon as it has loaded.
'use strict';

/* exported instantiateZorvexCore, nextTask -- page.js, later in the same script, calls them */

function compileServedCore() {
  const started = window.zorvexCoreModule || Promise.resolve(null);
  // Where streaming was refused (a server that does not call the file
  // application/wasm), the whole file is compiled once it is there.
  return started.then((module) => module || fetch('zorvexcalc.wasm').then((response) => {
    if (!response.ok) throw new Error('zorvexcalc.wasm: ' + response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then((bytes) => WebAssembly.compile(bytes)));
}

// Gives `value` in a task of its own: what is chained on it runs apart from
// what came before, so that neither keeps the page from answering for long.
function nextTask(value) {
  return new Promise((resolve) => {
    setTimeout(() => resolve(value));
  });
}

// createZorvexCore's Module.instantiateWasm.
function instantiateZorvexCore(imports, receiveInstance) {
  const compiled = location.protocol === 'file:' ? window.zorvexCoreModule : compileServedCore();
  // Apart from reading the script.
  compiled.then(nextTask).then((module) => WebAssembly.instantiate(module, imports))
    .then((instance) => receiveInstance(instance))
    .catch(window.zorvexCoreFailed);  // index.html says it
  return {};
}
