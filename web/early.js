// SPDX-License-Identifier: MIT
// Input before the core is there. The page's markup draws the window in
// full, and this script, which the site's build writes right after the
// markup of the window and the page's buttons, makes it usable at once: the
// clock field takes the focus, typing goes into the fields as the browser
// edits them, and everything else the person does (leaving a field,
// stepping, Enter, a microsteps item, Calculate, the page's buttons) is kept
// in order. When the core arrives, page.js takes the window over and hands
// all of it to the core, in that order: the texts as they were typed, less
// any key the key filter refuses (taken out with its cue and hint), then
// leaving, the steps, the run and its notices as for input after the start.
// Nothing done early is lost or taken unseen.
//
// A step, Enter or Calculate changes texts that only the core can write: from
// the first of them until the core is there, the window says it is busy, and
// typing, which would edit texts that are about to change, is refused with
// the field's cue and a hint that says why.
'use strict';

(function () {
  const form = document.getElementById('FormZorvexCalc');
  const hint = document.getElementById('FieldHint');
  const actions = [];
  const busy = () => form.getAttribute('aria-busy') === 'true';
  // Kept for the core; the ones that change texts make the window busy.
  const keep = (action) => {
    actions.push(action);
    if (['step', 'enter', 'calculate'].includes(action.type)) form.setAttribute('aria-busy', 'true');
  };
  const refuse = (input) => {
    input.dataset.refused = String(Number(input.dataset.refused) + 1);
    input.classList.remove('refused');
    void input.offsetWidth;  // restarts the cue's animation
    input.classList.add('refused');
    // Below the field, in the window's coordinates.
    const box = input.parentElement.getBoundingClientRect();
    const area = form.getBoundingClientRect();
    hint.textContent = 'The calculator is starting: type again in a moment';
    hint.style.left = box.left - area.left + 'px';
    hint.style.top = box.bottom - area.top + 2 + 'px';
    hint.classList.add('shown');
  };
  const recording = new AbortController();
  const listen = (target, type, handler, capture = false) => {
    target.addEventListener(type, handler, { capture, signal: recording.signal });
  };
  // Alt with the letter after "&" in the button's caption presses the
  // button, now and once page.js has taken over.
  const mnemonic = form.querySelector('#BtnCalculate u').textContent.toUpperCase();
  window.zorvexPressesCalculate = (event) => {
    const letter = event.code === 'Key' + mnemonic || event.key.toUpperCase() === mnemonic;
    return letter && event.altKey && !event.ctrlKey && !event.metaKey;
  };

  // The window listens once for all its fields, which keeps this script
  // short to run: an event's target says which field it is for.
  const fieldOf = (event) => (event.target.matches('.spin input') ? event.target : null);
  let edit = null;
  listen(form, 'beforeinput', (event) => {
    const input = fieldOf(event);
    if (!input) return;
    if (busy()) {
      event.preventDefault();
      refuse(input);
      return;
    }
    edit = {
      type: 'edit', name: input.id, inputType: event.inputType, data: event.data,
      before: input.value, start: input.selectionStart, end: input.selectionEnd,
    };
  });
  listen(form, 'input', (event) => {
    const input = fieldOf(event);
    if (!input) return;
    const done = edit && edit.name === input.id
      ? edit : { type: 'edit', name: input.id, inputType: '', data: null, before: null };
    edit = null;
    done.after = input.value;
    keep(done);
  });
  // Focus lost with the whole window is not leaving.
  listen(form, 'focusout', (event) => {
    const input = fieldOf(event);
    if (input && document.activeElement !== input) keep({ type: 'leave', name: input.id });
  });
  listen(form, 'keydown', (event) => {
    const input = fieldOf(event);
    if (!input || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      keep({ type: 'step', name: input.id, up: event.key === 'ArrowUp' });
    } else if (event.key === 'Enter') {
      event.preventDefault();
      keep({ type: 'enter', name: input.id });
    }
  });
  listen(form, 'pointerdown', (event) => {
    const button = event.target.closest('.spin-buttons > span');
    if (!button || event.button !== 0) return;
    const input = button.closest('.spin').querySelector('input');
    // The field, not the button, takes the focus.
    event.preventDefault();
    if (document.activeElement !== input) input.focus();
    keep({ type: 'step', name: input.id, up: button.classList.contains('up') });
  });
  const choice = form.querySelector('select');
  listen(choice, 'change', () => keep({ type: 'select', index: choice.selectedIndex }));
  const calculate = document.getElementById('BtnCalculate');
  listen(calculate, 'mousedown', (event) => {
    if (event.button === 0) calculate.focus();
  });
  listen(calculate, 'click', () => keep({ type: 'calculate' }));
  listen(document, 'keydown', (event) => {
    if (!window.zorvexPressesCalculate(event)) return;
    event.preventDefault();
    keep({ type: 'calculate' });
  }, true);
  // The page's own buttons below the window: pressed again once they work.
  for (const button of document.querySelectorAll('.page-actions button, .page-tools button')) {
    listen(button, 'click', () => keep({ type: 'click', id: button.id }));
  }

  window.zorvexEarlyInput = {
    // Ends the recording and gives what was done, in order.
    take() {
      recording.abort();
      form.removeAttribute('aria-busy');
      hint.classList.remove('shown');
      hint.textContent = '';
      delete window.zorvexEarlyInput;
      return actions;
    },
  };
  form.inert = false;
  const clock = document.getElementById('EditFClk');
  clock.focus();
  clock.select();
  performance.mark('zorvex-ready');
})();
