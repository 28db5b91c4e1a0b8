// SPDX-License-Identifier: MIT
// "Copy registers": the chip's settings as the page's calculator holds them,
// put on the clipboard as a C header or as shell KEY=value lines. The texts
// are the core's (the same the window and zorvexcalc-cli write); the status
// line confirms the copy and repeats the core's notes. Where the browser
// refuses the clipboard, the text is shown selected, for the person to copy.
'use strict';

(function () {
  const FORMS = [
    { button: 'CopyCHeader', form: 'c', what: 'a C header' },
    { button: 'CopyShellLines', form: 'env', what: 'shell lines' },
  ];

  function writeClipboard(text) {
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
      return Promise.reject(new Error('no clipboard'));
    }
    return navigator.clipboard.writeText(text);
  }

  function copy(form, what) {
    const page = window.zorvexPage;
    if (!page) return;
    const text = page.calc.registers(form);
    const notes = page.calc.registerNotes(form);
    const status = document.getElementById('RegisterCopyStatus');
    const shown = document.getElementById('RegisterCopyText');
    const said = (first) => {
      status.textContent = notes ? `${first}\n\n${notes}` : first;
    };
    writeClipboard(text).then(() => {
      shown.hidden = true;
      said(`The registers as ${what} copied to the clipboard.`);
    }, () => {
      shown.value = text;
      shown.hidden = false;
      shown.focus();
      shown.select();
      said(`The browser did not let the page copy: the registers as ${what} are below, ` +
          'selected, to copy with Ctrl+C.');
    });
  }

  function start() {
    for (const { button, form, what } of FORMS) {
      document.getElementById(button).addEventListener('click', () => copy(form, what));
    }
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
  } else {
    start();
  }
})();
