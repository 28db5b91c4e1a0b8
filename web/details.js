// SPDX-License-Identifier: MIT
// The Details section below the calculator: the register ranges, the last
// run's requests against their results, the motion profile of a move with a
// chart of its velocity over time, and the linear axis. Every figure is a
// text the core computed (calc.details); the section follows every
// Calculate and each of its own inputs. It is drawn with the page, from the
// wording and figures of the page as it opens that the site's build wrote
// into it (DetailsAtStart), and works once the core is there. Elements are built with the DOM's
// own functions and texts set as text, never parsed as markup.
//
// The section is built once; an update writes only the texts and attributes
// that changed and adds or removes only the rows and cells whose count
// changed. A Calculate usually moves a few figures and the marked row, so
// the browser restyles and lays out little more than those before the next
// frame. Nothing here reads a size, so no update forces a layout of its own.
(function () {
  'use strict';

  const SVG = 'http://www.w3.org/2000/svg';
  // The chart's plot area within its 480 by 200 view box.
  const CHART = { left: 120, top: 24, width: 340, height: 130 };

  function element(tag, properties, children) {
    const made = document.createElement(tag);
    Object.assign(made, properties || {});
    for (const child of children || []) made.append(child);
    return made;
  }

  function svg(tag, attributes) {
    const made = document.createElementNS(SVG, tag);
    for (const [name, value] of Object.entries(attributes || {})) made.setAttribute(name, value);
    return made;
  }

  // Where a node's text differs, sets it (as text); an unchanged figure
  // costs no new text node, no restyle and no layout.
  function setText(node, text) {
    if (node.textContent !== text) node.textContent = text;
  }

  // A table with a caption and column headings; its rows are filled later.
  // It sits in a focusable region, so that a wide table scrolls by keys.
  // With `rowHeaders`, each row's first cell heads its row.
  function table(id, caption, rowHeaders) {
    const made = element('table', { id }, [element('caption', { textContent: caption })]);
    const head = element('tr');
    made.tHead = element('thead', {}, [head]);
    made.append(element('tbody'));
    const region = element('div', { className: 'details-table', tabIndex: 0 }, [made]);
    region.setAttribute('role', 'region');
    region.setAttribute('aria-label', caption);
    return { table: made, region, head, body: made.tBodies[0], rowHeaders: Boolean(rowHeaders) };
  }

  // A row's cells take `texts` (null shows as empty), made by `make(column)`
  // where the row is short of cells and dropped where it has too many.
  function fillRow(row, texts, make) {
    while (row.cells.length > texts.length) row.lastElementChild.remove();
    for (let column = row.cells.length; column < texts.length; ++column) row.append(make(column));
    texts.forEach((text, column) => setText(row.cells[column], text === null ? '' : String(text)));
  }

  // The headings and rows shown; the row at index `current`, if any, is marked.
  function fill(target, headings, rows, current = -1) {
    fillRow(target.head, headings, () => element('th', { scope: 'col' }));
    const { body } = target;
    while (body.rows.length > rows.length) body.lastElementChild.remove();
    while (body.rows.length < rows.length) body.append(element('tr'));
    const cell = (column) => (target.rowHeaders && column === 0 ? element('th', { scope: 'row' })
      : element('td'));
    rows.forEach((texts, index) => {
      const row = body.rows[index];
      fillRow(row, texts, cell);
      const marked = index === current;
      if (row.classList.contains('current') !== marked) {
        row.classList.toggle('current', marked);
        if (marked) row.setAttribute('aria-current', 'true');
        else row.removeAttribute('aria-current');
      }
    });
  }

  function note(id) {
    const made = element('p', { id, className: 'details-note' });
    made.setAttribute('aria-live', 'polite');
    return made;
  }

  function input(id, label) {
    const field = element('input', { id, type: 'text', autocomplete: 'off', spellcheck: false });
    return { field, row: element('p', { className: 'details-input' },
      [element('label', { htmlFor: id, textContent: label + ':' }), ' ', field]) };
  }

  function section(id, title) {
    const heading = element('h3', { id: id + 'Title', textContent: title });
    const made = element('section', { id }, [heading]);
    made.setAttribute('aria-labelledby', heading.id);
    return made;
  }

  // The attribute, which the SVG chart has too (its `hidden` property is HTML's only).
  function show(node, shown) {
    node.toggleAttribute('hidden', !shown);
  }

  class DetailsSection {
    constructor(labels, root) {
      this.page = null;  // until the core is there
      this.root = root;
      const L = labels;
      this.L = L;
      const title = element('h2', { id: 'DetailsTitle', textContent: L.title });
      root.setAttribute('aria-labelledby', title.id);
      root.replaceChildren(title, this.buildRanges(), this.buildRequests(), this.buildProfile(),
        this.buildLinear());
      root.hidden = false;
    }

    // The page's calculator, once the core is there: the section works. The
    // figures the page opened with still hold where nothing was done in the
    // window yet and the person's decimal separator is the one they were
    // written with; then they are not worked out again.
    attach(page, startSeparator) {
      this.page = page;
      this.root.inert = false;
      if (page.touched || page.calc.decimalSeparator() !== startSeparator) this.update();
    }

    buildRanges() {
      const L = this.L;
      const part = section('DetailsRanges', L.ranges);
      this.rangesNote = note('DetailsRangesNote');
      this.velocityRanges = table('DetailsVelocityRanges', L.ranges + ': ' + L.pulseDiv);
      this.accelerationRanges = table('DetailsAccelerationRanges', L.ranges + ': ' + L.rampDiv);
      part.append(this.rangesNote, this.velocityRanges.region, this.accelerationRanges.region);
      return part;
    }

    buildRequests() {
      const part = section('DetailsRequestsSection', this.L.requests);
      this.requestsNote = note('DetailsRequestsNote');
      this.requests = table('DetailsRequests', this.L.requests, true);
      part.append(this.requestsNote, this.requests.region);
      return part;
    }

    buildProfile() {
      const L = this.L;
      const part = section('DetailsProfile', L.profile);
      const move = input('DetailsMoveDistance', L.distance);
      this.move = move.field;
      this.move.value = L.defaultMove;
      this.move.addEventListener('input', () => this.update());
      this.profileNote = note('DetailsProfileNote');
      // Named apart from its section, so that each region has a name of its own.
      this.profileFigures = table('DetailsProfileFigures', L.profile + ': figures', true);
      this.phases = table('DetailsProfilePhases', L.profile + ': ' + L.accelerate + ', ' + L.cruise
        + ', ' + L.decelerate, true);
      this.chart = this.buildChart();
      this.corners = table('DetailsProfileCorners', 'Velocity over time');
      part.append(element('p', { textContent: L.profileLabel + ': ' + L.profileNote }), move.row,
        this.profileNote, this.profileFigures.region, this.phases.region, this.chart,
        this.corners.region);
      return part;
    }

    buildLinear() {
      const L = this.L;
      const part = section('DetailsLinear', L.linear);
      this.source = element('select', { id: 'DetailsTravelSource' }, [
        element('option', { value: 'lead', textContent: 'Lead screw' }),
        element('option', { value: 'belt', textContent: 'Belt and pulley' })]);
      const lead = input('DetailsLead', L.lead);
      const pitch = input('DetailsBeltPitch', L.beltPitch);
      const teeth = input('DetailsPulleyTeeth', L.pulleyTeeth);
      [this.lead, this.pitch, this.teeth] = [lead.field, pitch.field, teeth.field];
      this.leadRow = lead.row;
      this.beltRows = [pitch.row, teeth.row];
      this.source.addEventListener('change', () => this.update());
      for (const field of [this.lead, this.pitch, this.teeth]) {
        field.addEventListener('input', () => this.update());
      }
      this.linearNote = note('DetailsLinearNote');
      this.linearFigures = table('DetailsLinearFigures', L.linear, true);
      part.append(element('p', { className: 'details-input' }, [
        element('label', { htmlFor: this.source.id, textContent: L.travel + ':' }), ' ',
        this.source]), lead.row, pitch.row, teeth.row, this.linearNote, this.linearFigures.region);
      this.requestNote = note('DetailsLinearRequestNote');
      for (const velocity of [true, false]) {
        const request = input(velocity ? 'DetailsMmPerSecond' : 'DetailsMmPerSecondSquared',
          velocity ? L.linearVelocity : L.linearAcceleration);
        const field = L.units[velocity ? 2 : 6];
        const button = element('button', { type: 'button', textContent: 'Type into ' + field,
          id: velocity ? 'DetailsTypeVelocity' : 'DetailsTypeAcceleration' });
        const type = () => this.typeRequest(velocity, request.field.value);
        button.addEventListener('click', type);
        request.field.addEventListener('keydown', (event) => {
          if (event.key === 'Enter') {
            event.preventDefault();
            type();
          }
        });
        request.row.append(' ', button);
        part.append(request.row);
      }
      part.append(this.requestNote);
      return part;
    }

    belt() {
      return this.source.value === 'belt';
    }

    typeRequest(velocity, request) {
      if (!this.page) return;
      const calc = this.page.calc;
      const problem = calc.typeLinearRequest(velocity, request, this.belt(), this.lead.value,
        this.pitch.value, this.teeth.value);
      this.page.refresh();
      const field = this.L.units[velocity ? 2 : 6];
      this.requestNote.textContent = problem || 'Typed ' + calc.text(velocity ? 'EditRPS' : 'EditRPS_s')
        + ' into ' + field + '; Calculate searches for it.';
    }

    update() {
      if (!this.page) return;
      this.show(this.page.calc.details(this.move.value, this.belt(), this.lead.value,
        this.pitch.value, this.teeth.value));
    }

    // Drawn again only where a figure changed: not, for one, when the core
    // first takes over from the figures the page opened with.
    show(details) {
      const drawn = JSON.stringify(details);
      if (drawn === this.drawn) return;
      this.drawn = drawn;
      this.showRanges(details.ranges);
      this.showRequests(details.requests);
      this.showProfile(details.profile);
      this.showLinear(details.linear);
    }

    showRanges(ranges) {
      const L = this.L;
      setText(this.rangesNote, ranges.unavailable);
      show(this.rangesNote, ranges.unavailable !== '');
      const units = (which, from) => L.units.slice(from, from + 4).map((unit) => which + ': ' + unit);
      const rows = (list, time) => list.map((r) => [String(r.divider), ...r.low, ...r.high,
        ...(time ? [r.time === null ? L.notReached : r.time] : []), r.current ? L.current : '']);
      const current = (list) => list.findIndex((r) => r.current);
      fill(this.velocityRanges, [L.pulseDiv, ...units(L.slowest, 0), ...units(L.fastest, 0),
        L.current], rows(ranges.velocity, false), current(ranges.velocity));
      fill(this.accelerationRanges, [L.rampDiv, ...units(L.smallest, 4), ...units(L.largest, 4),
        L.timeAtLargest, L.current], rows(ranges.acceleration, true), current(ranges.acceleration));
      show(this.velocityRanges.region, ranges.velocity.length > 0);
      show(this.accelerationRanges.region, ranges.acceleration.length > 0);
    }

    showRequests(requests) {
      const L = this.L;
      const items = requests.items;
      const notes = [requests.unavailable || (items.length === 0 ? L.noRequests : '')];
      const setting = (field, value) => field + ' ' + value;
      const neighbour = (r, n) => n === null ? null
        : n.value + ' (' + setting(r.registerField, n.register) + ')';
      const rows = [[L.requested], [L.result], [L.difference], [L.relative], [L.oneBelow],
        [L.oneAbove], [L.largestReachable]];
      for (const r of items) {
        rows[0].push(r.requested);
        rows[1].push(r.result + ' (' + setting(r.dividerField, r.divider) + ', '
          + setting(r.registerField, r.register) + ')');
        rows[2].push(r.difference);
        rows[3].push(r.relative);
        rows[4].push(neighbour(r, r.below));
        rows[5].push(neighbour(r, r.above));
        rows[6].push(r.largest);
        notes.push(r.unreached);
      }
      const said = notes.filter((text) => text).join('\n');
      setText(this.requestsNote, said);
      show(this.requestsNote, said !== '');
      fill(this.requests, ['', ...items.map((r) => r.field)], rows);
      show(this.requests.region, items.length > 0);
    }

    showProfile(p) {
      const L = this.L;
      setText(this.profileNote, p.message);
      show(this.profileNote, p.message !== '');
      const figures = [[L.velocity, p.velocity], [L.acceleration, p.acceleration]];
      if (p.move) {
        figures.push([p.trapezoid ? L.trapezoid : L.triangle, ''], [L.totalTime, p.totalTime],
          [L.peakVelocity, p.peakVelocity]);
      }
      fill(this.profileFigures, ['Figure', 'Value'], figures);
      show(this.profileFigures.region, p.figures);
      fill(this.phases, ['', L.phaseTime, L.phaseDistance], [[L.accelerate, ...p.accelerate],
        [L.cruise, ...p.cruise], [L.decelerate, ...p.decelerate]]);
      fill(this.corners, [L.phaseTime, L.velocity], p.corners.map((c) => [c.time, c.velocity]));
      for (const part of [this.phases.region, this.chart, this.corners.region]) show(part, p.move);
      this.drawChart(p);
    }

    // The chart of velocity over time: axes, the line through the corners
    // and the axes' texts. Built once; drawChart moves the line and writes
    // the axes' ends.
    buildChart() {
      const L = this.L;
      const { left, top, width, height } = CHART;
      const chart = svg('svg', { id: 'DetailsVelocityChart', role: 'img', viewBox: '0 0 480 200',
        'aria-labelledby': 'DetailsChartTitle', 'aria-describedby': 'DetailsProfileCorners' });
      const title = svg('title', { id: 'DetailsChartTitle' });
      title.textContent = 'Velocity over time';
      const text = (x, y, anchor, content) => {
        const made = svg('text', { x, y, 'text-anchor': anchor });
        made.textContent = content;
        return made;
      };
      this.line = svg('polyline', { points: '', class: 'velocity' });
      this.peakText = text(left - 6, top + 4, 'end', '');
      this.endText = text(left + width, top + height + 18, 'end', '');
      // The line and its texts, left out where there is no move to draw.
      this.plot = svg('g');
      this.plot.append(this.line, this.peakText, text(left - 6, top + height + 4, 'end', '0'),
        text(left, top + height + 18, 'start', '0'), this.endText,
        text(left + width / 2, top + height + 36, 'middle', L.phaseTime),
        text(left, top - 8, 'start', L.velocity));
      chart.append(title, svg('line', { x1: left, y1: top + height, x2: left + width,
        y2: top + height, class: 'axis' }), svg('line', { x1: left, y1: top, x2: left,
        y2: top + height, class: 'axis' }), this.plot);
      return chart;
    }

    // Velocity over time from the corners; the axes' ends are the core's texts.
    drawChart(p) {
      const drawn = p.move && p.corners.length > 1;
      show(this.plot, drawn);
      if (!drawn) return;
      const { left, top, width, height } = CHART;
      const end = p.corners[p.corners.length - 1].t;
      const peak = Math.max(...p.corners.map((c) => c.v));
      const points = p.corners.map((c) => (left + width * c.t / end).toFixed(2) + ','
        + (top + height - (peak > 0 ? height * c.v / peak : 0)).toFixed(2)).join(' ');
      if (this.line.getAttribute('points') !== points) this.line.setAttribute('points', points);
      setText(this.peakText, p.peakVelocity);
      setText(this.endText, p.totalTime);
    }

    showLinear(linear) {
      const L = this.L;
      show(this.leadRow, !this.belt());
      this.beltRows.forEach((row) => show(row, this.belt()));
      setText(this.linearNote, linear.unavailable);
      show(this.linearNote, linear.unavailable !== '');
      const labels = [L.travel, L.linearVelocity, L.linearAcceleration, L.microstepsPerMm,
        L.microstepLength];
      fill(this.linearFigures, [L.linear, ''], labels.map((label, i) => [label, linear.figures[i]]));
      show(this.linearFigures.region, linear.unavailable === '');
    }
  }

  const start = JSON.parse(document.getElementById('DetailsAtStart').textContent);
  const details = new DetailsSection(start.labels, document.getElementById('Details'));
  details.show(start.details);
  // Once the page has its calculator (web/page.js says so with the core).
  document.addEventListener('zorvex-ready', () => {
    details.attach(window.zorvexPage, start.separator);
    document.addEventListener('zorvex-calculated', () => details.update());
    window.zorvexDetails = details;
  });
})();
