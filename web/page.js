// SPDX-License-Identifier: MIT
// The calculator page: takes over the window's controls, which the page's
// markup holds (written from the core's description of the window when the
// site is built: render_window.py), turns DOM events into the core's actions (type, leave, enter, step, select,
// calculate) and shows the texts the core returns. No number rule lives
// here: parsing, number texts, clamping, stepping, the key filter, the change
// queue and the run are the core's (createZorvexCore, in the same script).
'use strict';

(function () {
  // The characters an elided number is made of, besides the separator: the
  // narrowest of them bounds how many can fit a field.
  const NUMBER_CHARACTERS = '0123456789+-E\u2026';
  // How long the separator hint stays beside its field.
  const HINT_MS = 4000;

  class CalculatorPage {
    constructor(core, form, separator) {
      this.calc = new core.Calculator(separator);
      // The window's font sizes and the spin buttons' repeat, which the
      // markup carries on the form.
      const data = form.dataset;
      this.layout = {
        fontPx: Number(data.fontPx), minFontPx: Number(data.minFontPx),
        firstRepeatMs: Number(data.firstRepeatMs), repeatMs: Number(data.repeatMs),
      };
      // What a field left from before a faulted run says in its tooltip and
      // to a screen reader: the window's wording, from the core.
      this.leftNote = core.Calculator.leftFromPreviousRunNote();
      this.calculatorClass = core.Calculator;
      this.form = form;
      // name -> { kind, element, view (elided form), shown, left (from before a fault) }
      this.fields = new Map();
      this.measure = document.createElement('canvas').getContext('2d');
      this.repeat = null;
      // The focus changes that are not the user entering or leaving a field.
      this.keepFocusQuiet = false;
      this.clickFocus = null;   // the field a mouse press is giving the focus
      this.resumeFocus = null;  // the field that keeps the focus while the window is away
      this.hintTimer = null;
      // Whether anything was done in the window since the core started.
      this.touched = false;
    }

    // The window's fields and what fitting their numbers reads, read before
    // taking over, which then writes only. Gives the page.
    readWindow() {
      this.collect();
      this.measureRooms();
      return this;
    }

    // --- taking over the window's controls ----------------------------

    // The window's fields, as the core names them. Reads only: the person
    // may still be typing, which web/early.js keeps until takeOver.
    collect() {
      for (let i = 0; i < this.calculatorClass.fieldCount(); ++i) {
        const name = this.calculatorClass.fieldName(i);
        const kind = this.calculatorClass.fieldKind(i);
        const element = document.getElementById(name);
        // Where a number too long for its field is drawn elided; the element
        // under it keeps the full text for editing, copying and screen readers.
        const view = kind === 'choice' ? null : element.nextElementSibling;
        this.fields.set(name, { kind, element, shown: null, left: false, view });
      }
      this.hint = document.getElementById('FieldHint');
      this.hintField = null;
    }

    // The window answers to the person from here. What the core's texts
    // are, the replay of what was done before (which may be nothing) shows.
    takeOver() {
      for (const [name, { kind, element }] of this.fields) {
        if (kind === 'integer' || kind === 'float') {
          this.wireSpinField(element, name);
        } else if (kind === 'choice') {
          element.addEventListener('change', () => this.act(() => this.calc.select(element.selectedIndex)));
        }
      }
      this.wireCalculate();
      this.wireDialogs();
    }

    wireSpinField(input, name) {
      const buttons = input.parentElement.querySelector('.spin-buttons');
      this.wireSpinButton(buttons.querySelector('.up'), input, name, () => this.calc.stepUp(name));
      this.wireSpinButton(buttons.querySelector('.down'), input, name, () => this.calc.stepDown(name));
      this.wireTyping(input, name);
    }

    // --- the user's actions ---------------------------------------------

    // Runs one action of the core and shows what it left in every field.
    act(action) {
      this.touched = true;
      action();
      this.refresh();
    }

    wireTyping(input, name) {
      input.addEventListener('mousedown', (event) => {
        if (event.button === 0 && document.activeElement !== input) this.clickFocus = input;
      });
      input.addEventListener('focus', () => {
        // Select all when the focus arrives other than by a click; not when
        // it only comes back from a dialog or from another window.
        const quiet = this.clickFocus === input || this.resumeFocus === input || this.keepFocusQuiet;
        this.clickFocus = this.resumeFocus = null;
        if (!quiet) input.select();
        this.showNumber(name);
      });
      input.addEventListener('blur', () => {
        // Focus lost with the whole window, or to a dialog, is not leaving.
        if (this.keepFocusQuiet) return;
        if (document.activeElement === input) {
          this.resumeFocus = input;
          return;
        }
        this.hideHint();
        this.act(() => this.calc.leave(name));
      });
      input.addEventListener('beforeinput', (event) => {
        const typed = event.inputType === 'insertText' || event.inputType === 'insertCompositionText';
        if (typed && event.data !== null && !this.calc.acceptsTyped(event.data)) {
          event.preventDefault();
          this.cue(input);
          const hint = this.calc.refusalHint(event.data);
          if (hint !== '') this.showHint(input, hint);
        }
      });
      input.addEventListener('input', () => this.act(() => this.calc.type(name, input.value)));
      input.addEventListener('keydown', (event) => {
        if (event.altKey || event.ctrlKey || event.metaKey) return;
        if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
          event.preventDefault();
          this.act(() => (event.key === 'ArrowUp' ? this.calc.stepUp(name) : this.calc.stepDown(name)));
        } else if (event.key === 'Enter') {
          // Enter writes the value back, then is refused as a character.
          event.preventDefault();
          this.act(() => this.calc.enter(name));
          this.cue(input);
        }
      });
    }

    wireSpinButton(button, input, name, step) {
      const stop = () => {
        clearTimeout(this.repeat);
        this.repeat = null;
      };
      button.addEventListener('pointerdown', (event) => {
        if (event.button !== 0) return;
        // The field, not the button, takes the focus (as after a click).
        event.preventDefault();
        if (document.activeElement !== input) {
          this.clickFocus = input;
          input.focus();
        }
        stop();
        this.act(step);
        const again = (delay) => {
          this.repeat = setTimeout(() => {
            this.act(step);
            again(this.layout.repeatMs);
          }, delay);
        };
        again(this.layout.firstRepeatMs);
        button.setPointerCapture(event.pointerId);
      });
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        button.addEventListener(type, stop);
      }
      // A long press of a finger repeats; it opens no menu.
      button.addEventListener('contextmenu', (event) => event.preventDefault());
    }

    wireCalculate() {
      const button = document.getElementById('BtnCalculate');
      // A click takes the focus first (not every browser does), so that the
      // field being edited is left, and normalised, before the run.
      button.addEventListener('mousedown', (event) => {
        if (event.button === 0) button.focus();
      });
      button.addEventListener('click', () => this.calculate());
      // Alt+C presses the button without moving the focus: the field being
      // edited keeps its text as typed. Which keys press it, web/early.js
      // says, for the page before and after the core.
      document.addEventListener('keydown', (event) => {
        if (!window.zorvexPressesCalculate(event) || this.faultDialog.open) return;
        event.preventDefault();
        this.calculate();
      }, true);
    }

    // A Calculate run, or another action of the core that ends in one.
    calculate(run = () => this.calc.calculate()) {
      this.touched = true;
      const fault = run();
      this.refresh();
      document.dispatchEvent(new Event('zorvex-calculated'));  // web/details.js follows it
      if (fault) this.showFault(fault);
      this.showNotice(this.calc.runNotice());
      this.form.dispatchEvent(new Event('calculated'));
    }

    // A short visual cue in place of the window's beep.
    cue(input) {
      input.dataset.refused = String(Number(input.dataset.refused) + 1);
      input.classList.remove('refused');
      void input.offsetWidth;  // restarts the animation
      input.classList.add('refused');
    }

    // The hint below the field (above where the form's edge is near), kept
    // inside the window; the field stays focused and is described by it.
    showHint(input, text) {
      this.hideHint();
      this.hint.textContent = text;
      this.hint.classList.add('shown');
      const form = this.form.getBoundingClientRect();
      const field = input.getBoundingClientRect();
      const size = this.hint.getBoundingClientRect();
      const width = Math.ceil(size.width);
      const height = Math.ceil(size.height);
      const left = Math.max(0, Math.min(field.left - form.left, form.width - width));
      const below = field.bottom - form.top + 2;
      const top = below + height <= form.height ? below : field.top - form.top - height - 2;
      Object.assign(this.hint.style, { left: left + 'px', top: top + 'px' });
      this.hintField = input;
      this.describe(input);
      this.hintTimer = setTimeout(() => this.hideHint(), HINT_MS);
    }

    hideHint() {
      clearTimeout(this.hintTimer);
      this.hintTimer = null;
      const input = this.hintField;
      if (!input) return;
      this.hintField = null;
      this.hint.classList.remove('shown');
      this.hint.textContent = '';
      this.describe(input);
    }

    // What a screen reader reads after a field's label and value: the hint it
    // shows, and that its text is left from before a faulted run.
    describe(element) {
      const field = this.fields.get(element.id);
      const ids = [];
      if (this.hintField === element) ids.push(this.hint.id);
      if (field && field.left) ids.push('LeftNote');
      if (ids.length > 0) {
        element.setAttribute('aria-describedby', ids.join(' '));
      } else {
        element.removeAttribute('aria-describedby');
      }
    }

    // --- what was done before the core was there ---------------------------

    // Hands the actions web/early.js kept to the core, in order, as if they
    // came now. The fields show the browser's own editing of that time: a
    // typed key the core refuses is taken out again, with the cue and the
    // hint it gets when typed later.
    replay(actions) {
      if (actions.length > 0) this.touched = true;
      const typed = new Map();  // name -> the field's text, each character marked kept or refused
      for (const action of actions) {
        const { name } = action;
        if (action.type === 'edit') {
          this.calc.type(name, this.replayEdit(typed, action));
        } else if (action.type === 'leave') {
          this.hideHint();
          this.calc.leave(name);
        } else if (action.type === 'step') {
          if (action.up) this.calc.stepUp(name); else this.calc.stepDown(name);
        } else if (action.type === 'enter') {
          this.calc.enter(name);
          this.cue(this.fields.get(name).element);
        } else if (action.type === 'select') {
          this.calc.select(action.index);
        } else if (action.type === 'calculate') {
          this.calculate();
        } else if (action.type === 'click') {
          this.refresh();
          document.getElementById(action.id).click();
        }
      }
      this.refresh();
    }

    // One edit of the browser's, on the field's text as the browser showed
    // it; gives the text the core takes: the characters kept.
    replayEdit(typed, edit) {
      const input = this.fields.get(edit.name).element;
      const before = edit.before === null ? edit.after : edit.before;
      let shown = typed.get(edit.name);
      if (!shown || shown.map((c) => c.char).join('') !== before) {
        // One entry per UTF-16 unit, as the browser counts the caret.
        shown = Array.from({ length: before.length }, (_, i) => ({ char: before[i], kept: true }));
      }
      const keyed = (edit.inputType === 'insertText' || edit.inputType === 'insertCompositionText') &&
          edit.data !== null && edit.start !== null;
      let from;
      let to;
      let inserted;
      if (keyed) {
        ({ start: from, end: to } = edit);
        inserted = edit.data;
      } else {
        // Where the edit changed the text: the part between what stayed
        // before it and after it.
        const after = edit.after;
        from = 0;
        while (from < before.length && from < after.length && before[from] === after[from]) ++from;
        to = before.length;
        let stop = after.length;
        while (to > from && stop > from && before[to - 1] === after[stop - 1]) {
          --to;
          --stop;
        }
        inserted = after.slice(from, stop);
      }
      const kept = !keyed || this.calc.acceptsTyped(inserted);
      if (!kept) {
        this.cue(input);
        const hint = this.calc.refusalHint(inserted);
        if (hint !== '') this.showHint(input, hint);
      }
      const units = Array.from({ length: inserted.length }, (_, i) => ({ char: inserted[i], kept }));
      shown.splice(from, to - from, ...units);
      typed.set(edit.name, shown);
      return shown.filter((c) => c.kept).map((c) => c.char).join('');
    }

    // --- dialogs ---------------------------------------------------------

    wireDialogs() {
      this.faultDialog = document.getElementById('FaultDialog');
      this.faultDialog.addEventListener('close', () => {
        const back = this.focusBeforeFault;
        this.focusBeforeFault = null;
        if (back && back.isConnected) this.quietly(() => back.focus());
      });
      this.notice = document.getElementById('UnreachedNotice');
      document.getElementById('UnreachedOk').addEventListener('click', () => {
        this.notice.hidden = true;
      });
    }

    // Moves the focus without counting it as leaving or entering a field.
    quietly(move) {
      this.keepFocusQuiet = true;
      try {
        move();
      } finally {
        this.keepFocusQuiet = false;
      }
    }

    showFault(message) {
      document.getElementById('FaultMessage').textContent = message;
      this.focusBeforeFault = document.activeElement;
      this.quietly(() => this.faultDialog.showModal());
    }

    // Not modal and below the window: the user reads it and goes on.
    showNotice(notice) {
      const text = document.getElementById('UnreachedText');
      if (text.textContent !== notice) text.textContent = notice;
      this.notice.hidden = notice === '';
    }

    // --- showing the core's texts ----------------------------------------

    refresh() {
      for (const [name, field] of this.fields) {
        const element = field.element;
        if (field.kind === 'choice') {
          const index = this.calc.selectedIndex();
          if (element.selectedIndex !== index) element.selectedIndex = index;
          continue;
        }
        const left = this.calc.isLeftFromPreviousRun(name);
        if (field.left !== left) {
          field.left = left;
          element.classList.toggle('left-from-before', left);
          this.describe(element);
        }
        const text = this.calc.text(name);
        if (field.kind === 'result') {
          if (element.value !== text) element.value = text;
        } else if (element.value !== text) {
          if (document.activeElement === element) {
            const at = Math.min(element.selectionStart, text.length);
            element.value = text;
            element.setSelectionRange(at, at);
          } else {
            element.value = text;
          }
        }
        this.showNumber(name);
      }
    }

    // Every number readable in full: the text is narrowed, down to a legible
    // minimum, until it fits its field; where even that is too wide, the
    // core's elided form is drawn over the field. A field being edited keeps
    // the window's size and scrolls. The element always holds the full text,
    // which is also its tooltip; a text left from before a faulted run says
    // so there too.
    showNumber(name) {
      const field = this.fields.get(name);
      const element = field.element;
      const text = element.value;
      const editing = document.activeElement === element;
      const key = editing + '|' + field.left + '|' + text;
      if (field.shown === key) return;
      field.shown = key;
      const full = this.layout.fontPx;
      const fit = editing || text === '' ? { size: full, elided: null } : this.fit(field, text);
      element.style.fontSize = fit.size === full ? '' : fit.size + 'px';
      element.title = field.left ? text + '\n' + this.leftNote : text;
      // Elided forms are rare: touch the view only when one comes or goes.
      if (fit.elided !== null || !field.view.hidden) {
        element.classList.toggle('elided', fit.elided !== null);
        field.view.hidden = fit.elided === null;
        field.view.textContent = fit.elided || '';
      }
    }

    // The room of each number field and its font, read once for all fields
    // before any is written: reading them on every update, or between the
    // writes of the first, would lay the page out again for each field.
    measureRooms() {
      const inner = ['borderLeftWidth', 'borderRightWidth', 'paddingLeft', 'paddingRight'];
      for (const field of this.fields.values()) {
        if (field.kind === 'choice') continue;
        const style = getComputedStyle(field.element);
        field.room = inner.reduce((room, side) => room - parseFloat(style[side]),
            field.element.offsetWidth);
        field.family = style.fontFamily;
      }
    }

    fit(field, text) {
      if (field.room === undefined) this.measureRooms();
      const room = field.room;
      const { fontPx, minFontPx } = this.layout;
      const width = (shown, size) => {
        const font = `${size}px ${field.family}`;
        if (this.measure.font !== font) this.measure.font = font;
        return this.measure.measureText(shown).width;
      };
      const full = width(text, fontPx);
      if (full <= room) return { size: fontPx, elided: null };
      // Widths scale with the size nearly in proportion: start from the
      // proportional size and check it, half a pixel at a time.
      let size = Math.floor((2 * fontPx * room) / full) / 2;
      for (; size >= minFontPx; size -= 0.5) {
        if (width(text, size) <= room) return { size, elided: null };
      }
      // The longest elided form that fits: an elided form is mostly digits,
      // so the count of digits the box holds is tried first, then the next
      // count up or down until the answer changes. No form of more characters
      // than fit of the narrowest one can fit. Each form is made in one pass
      // over the text, so a long text costs a few passes.
      if (field.narrowest === undefined) {
        const characters = [...NUMBER_CHARACTERS, this.calc.decimalSeparator()];
        field.narrowest = Math.min(...characters.map((c) => width(c, minFontPx)));
        field.digit = width('0', minFontPx);
      }
      const most = Math.floor(room / field.narrowest) + 1;
      const high = Math.min([...text.slice(0, most + 1)].length - 1, most);
      const fits = (form) => width(form, minFontPx) <= room;
      let chars = Math.max(1, Math.min(Math.floor(room / field.digit), high));
      let elided = this.calc.elide(text, chars);
      if (fits(elided)) {
        for (; chars < high; ++chars) {
          const longer = this.calc.elide(text, chars + 1);
          if (!fits(longer)) break;
          elided = longer;
        }
      } else {
        while (chars > 1 && !fits(elided)) elided = this.calc.elide(text, --chars);
      }
      return { size: minFontPx, elided };
    }
  }

  // The window passes from web/early.js to the page: what the person did
  // meanwhile is answered, and the caret and the focus stay where they were.
  function takeOver(core, page, form) {
    const early = window.zorvexEarlyInput ? window.zorvexEarlyInput.take() : [];
    const focused = document.activeElement;
    const caret = focused instanceof HTMLInputElement ?
      [focused.selectionStart, focused.selectionEnd] : null;
    page.takeOver();
    window.zorvexPage = page;
    form.inert = false;
    shareThroughAddress(page);
    page.replay(early);
    if (caret && document.activeElement === focused) {
      const length = focused.value.length;
      focused.setSelectionRange(Math.min(caret[0], length), Math.min(caret[1], length));
    }
    if (!document.activeElement || document.activeElement === document.body) {
      document.getElementById('EditFClk').focus();
    }
    performance.mark('zorvex-calculator-ready');
    // The core answers from here. What the page adds below it (the
    // Details section, web/details.js) is built in a task of its own; then
    // the whole page is ready.
    setTimeout(() => {
      document.dispatchEvent(new CustomEvent('zorvex-ready', { detail: core }));
      document.documentElement.dataset.ready = 'true';
    });
  }

  function start() {
    const loading = createZorvexCore({ instantiateWasm: instantiateZorvexCore });
    // The core's start-up, the calculator's making, the page's reading of
    // the window and its taking over run as tasks of their own, short enough
    // that the page answers meanwhile.
    const form = document.getElementById('FormZorvexCalc');
    // The person's decimal separator is read in a thread of its own (index.html).
    Promise.all([loading, window.zorvexDecimalSeparator]).then(nextTask)
      .then(([core, separator]) => nextTask([core, new CalculatorPage(core, form, separator)]))
      .then(([core, page]) => nextTask([core, page.readWindow()]))
      .then(([core, page]) => takeOver(core, page, form))
      .catch(window.zorvexCoreFailed);  // index.html says it
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
  } else {
    start();
  }
})();
