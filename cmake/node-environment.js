// Runs before main() under Node: the program sees the process's real
// environment (LC_ALL, LANG ...) instead of Emscripten's fixed default one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof ENV === 'undefined') return;  // the program reads no environment
  for (var name in ENV) delete ENV[name];
  Object.assign(ENV, process.env);
});
