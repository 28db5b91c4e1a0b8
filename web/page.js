// SPDX-License-Identifier: MIT
// The calculator page: builds the window's controls from the core's
// description of the window (sizes, groups, captions, boxes, fonts), turns
// DOM events into the core's actions (type, leave, enter, step, select,
// calculate) and shows the texts the core returns. No number rule lives
// here: parsing, number texts, clamping, stepping, the key filter, the change
// queue and the run are the core's (createZorvexCore, in the same script).
'use strict';

(function () {
  // Words a screen reader adds to a caption that the window shows only by
  // its place (the clock field's caption is its unit).
  const HIDDEN_CAPTIONS = { LblFClk: 'Clock frequency in ' };

  // The characters an elided number is made of, besides the separator: the
  // narrowest of them bounds how many can fit a field.
  const NUMBER_CHARACTERS = '0123456789+-E\u2026';
  // How long the separator hint stays beside its field.
  const HINT_MS = 4000;

  function place(element, box) {
    const [left, top, width, height] = box;
    Object.assign(element.style, {
      left: left + 'px', top: top + 'px', width: width + 'px', height: height + 'px',
    });
  }

  function isLanguageTag(tag) {
    try {
      Intl.getCanonicalLocales(tag);
      return true;
    } catch {
      return false;
    }
  }

  // The separator of the first of the person's languages (which the
  // interface's language, the default, need not be); the default where they
  // name none that is known.
  function browserDecimalSeparator() {
    const languages = (navigator.languages || []).filter(isLanguageTag);
    const parts = new Intl.NumberFormat(languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === 'decimal');
    return decimal ? decimal.value : '.';
  }

  // The style's sizes, from the description: the window's client area and
  // its fonts (numbers are narrowed down to the minimum where a long text
  // would not fit its field).
  function applySizes(layout) {
    const sizes = {
      '--client-width': layout.width, '--client-height': layout.height,
      '--font-size': layout.fontPx, '--min-font-size': layout.minFontPx,
      '--button-font-size': layout.button.fontPx,
    };
    for (const [name, px] of Object.entries(sizes)) {
      document.documentElement.style.setProperty(name, px + 'px');
    }
  }

  class CalculatorPage {
    constructor(core, form, separator) {
      this.calc = new core.Calculator(separator);
      // Groups in tab order, each with its rows: [label id, caption, label
      // box, field id, field box]. Boxes are left, top, width, height in CSS
      // pixels, relative to the group.
      this.layout = JSON.parse(core.windowDescription());
      applySizes(this.layout);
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
      this.build();
      this.wireCalculate();
      this.wireDialogs();
      this.refresh();
    }

    // --- building the window ------------------------------------------

    build() {
      for (const group of this.layout.groups) {
        // A framed group: the frame drawn by the style, the caption over it.
        const box = document.createElement('div');
        box.id = group.id;
        box.className = 'group';
        box.setAttribute('role', 'group');
        box.setAttribute('aria-labelledby', group.id + 'Caption');
        place(box, group.box);
        const caption = document.createElement('span');
        caption.id = group.id + 'Caption';
        caption.className = 'group-caption';
        caption.textContent = group.caption;
        box.append(caption);
        for (const row of group.rows) this.buildRow(box, row);
        this.form.append(box);
      }
      this.form.append(this.buildButton(), this.buildHint(), this.buildLeftNote());
    }

    // The hint a field shows beside a refused key: a live region, so that a
    // screen reader announces it while the focus stays in the field.
    buildHint() {
      const hint = document.createElement('div');
      hint.id = 'FieldHint';
      hint.className = 'field-hint';
      hint.setAttribute('role', 'status');
      this.hint = hint;
      this.hintField = null;
      return hint;
    }

    // The description of every field left from before a faulted run.
    buildLeftNote() {
      const note = document.createElement('span');
      note.id = 'LeftNote';
      note.hidden = true;
      note.textContent = this.leftNote;
      return note;
    }

    buildRow(parent, [labelId, caption, labelBox, fieldId, fieldBox]) {
      const kind = this.kindOf(fieldId);
      const label = document.createElement('label');
      label.id = labelId;
      label.htmlFor = fieldId;
      if (HIDDEN_CAPTIONS[labelId]) {
        const hidden = document.createElement('span');
        hidden.className = 'sr-only';
        hidden.textContent = HIDDEN_CAPTIONS[labelId];
        label.append(hidden);
      }
      label.append(caption);
      place(label, labelBox);

      let element;
      if (kind === 'integer' || kind === 'float') {
        element = this.buildSpinField(parent, fieldId, kind, fieldBox);
      } else if (kind === 'choice') {
        element = this.buildChoice(parent, fieldId, fieldBox);
      } else {
        element = document.createElement('output');
        element.id = fieldId;
        element.setAttribute('aria-live', 'polite');
        place(element, fieldBox);
        parent.append(element);
      }
      this.fields.set(fieldId, {
        kind, element, shown: null, left: false, view: this.buildView(element),
      });
      // A label left of its field comes before it; the clock's unit, right
      // of its field, after it.
      const control = element.closest('.spin') || element;
      if (labelBox[0] > fieldBox[0]) control.after(label); else control.before(label);
    }

    // Where a number too long for its field is drawn elided; the element
    // under it keeps the full text for editing, copying and screen readers.
    buildView(element) {
      if (element.tagName === 'SELECT') return null;
      const view = document.createElement('span');
      view.className = 'elided-view';
      view.setAttribute('aria-hidden', 'true');
      view.hidden = true;
      if (element.tagName === 'OUTPUT') view.style.cssText = element.style.cssText;
      element.after(view);
      return view;
    }

    kindOf(name) {
      for (let i = 0; i < this.calculatorClass.fieldCount(); ++i) {
        if (this.calculatorClass.fieldName(i) === name) return this.calculatorClass.fieldKind(i);
      }
      throw new Error('no field ' + name);
    }

    buildSpinField(parent, name, kind, box) {
      const wrapper = document.createElement('div');
      wrapper.className = 'spin';
      place(wrapper, box);
      const input = document.createElement('input');
      input.id = name;
      input.type = 'text';
      input.className = kind;
      input.inputMode = 'decimal';
      input.spellcheck = false;
      input.autocomplete = 'off';
      input.dataset.refused = '0';
      const buttons = document.createElement('span');
      buttons.className = 'spin-buttons';
      buttons.setAttribute('aria-hidden', 'true');
      const up = document.createElement('span');
      up.className = 'up';
      const down = document.createElement('span');
      down.className = 'down';
      buttons.append(up, down);
      wrapper.append(input, buttons);
      parent.append(wrapper);

      this.wireSpinField(input, name);
      this.wireSpinButton(up, input, name, () => this.calc.stepUp(name));
      this.wireSpinButton(down, input, name, () => this.calc.stepDown(name));
      return input;
    }

    buildChoice(parent, name, box) {
      const select = document.createElement('select');
      select.id = name;
      place(select, box);
      for (let i = 0; i < this.calculatorClass.choiceItemCount(); ++i) {
        select.add(new Option(this.calculatorClass.choiceItem(i)));
      }
      select.addEventListener('change', () => this.act(() => this.calc.select(select.selectedIndex)));
      parent.append(select);
      return select;
    }

    buildButton() {
      const { id, caption: text, box } = this.layout.button;
      const button = document.createElement('button');
      button.id = id;
      button.type = 'button';
      place(button, box);
      // The calculator glyph: the one drawing the window and the desktop use.
      const glyph = document.createElement('img');
      Object.assign(glyph, { src: 'zorvexcalc.svg', width: 16, height: 16, alt: '' });
      // The letter after "&" is underlined, and Alt with it presses the button.
      const at = text.indexOf('&');
      const mnemonic = document.createElement('u');
      mnemonic.textContent = text[at + 1];
      this.mnemonic = mnemonic.textContent.toUpperCase();
      button.setAttribute('aria-keyshortcuts', 'Alt+' + this.mnemonic);
      const caption = document.createElement('span');
      caption.append(...[text.slice(0, at), mnemonic, text.slice(at + 2)].filter((part) => part !== ''));
      button.append(glyph, caption);
      return button;
    }

    // --- the user's actions ---------------------------------------------

    // Runs one action of the core and shows what it left in every field.
    act(action) {
      action();
      this.refresh();
    }

    wireSpinField(input, name) {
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
      // edited keeps its text as typed.
      document.addEventListener('keydown', (event) => {
        const letter = this.mnemonic;
        const isC = event.code === 'Key' + letter || event.key.toUpperCase() === letter;
        if (!isC || !event.altKey || event.ctrlKey || event.metaKey) return;
        if (this.faultDialog.open) return;
        event.preventDefault();
        this.calculate();
      }, true);
    }

    // A Calculate run, or another action of the core that ends in one.
    calculate(run = () => this.calc.calculate()) {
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

  function start() {
    const loading = createZorvexCore({ instantiateWasm: instantiateZorvexCore });
    // Read while the core's module compiles.
    const separator = browserDecimalSeparator();
    loading.then((core) => {
      const page = new CalculatorPage(core, document.getElementById('FormZorvexCalc'), separator);
      window.zorvexPage = page;
      document.dispatchEvent(new CustomEvent('zorvex-ready', { detail: core }));
      shareThroughAddress(page);
      document.getElementById('EditFClk').focus();
      document.documentElement.dataset.ready = 'true';
      performance.mark('zorvex-ready');
    });
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', start);
  } else {
    start();
  }
})();
