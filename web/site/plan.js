// The lender's plan on the page: its form, opened by the address (?plan), and
// what the core makes of it through the package: the summary beside the same
// loan without its extras, the chart of both balances, the yearly totals and
// the rows. As for the calculator, nothing here formats or computes a value,
// and nothing from the address becomes markup.
const kSvgNamespace = 'http://www.w3.org/2000/svg';

// The field that takes the focus when the plan refuses a member.
const kFieldOfMember = {
  amount: 'amount',
  rate: 'rate',
  frequency: 'frequency',
  compounding: 'compounding',
  firstPayment: 'start',
};

// A choice's word as the command line takes it: the word, or an
// unambiguous start of one ("q" for quarterly, "semi" for semiannually).
function choiceWord(words, text) {
  if (Object.hasOwn(words, text)) return text;
  const starting = text === '' ? [] : Object.keys(words).filter((word) => word.startsWith(text));
  return starting.length === 1 ? starting[0] : null;
}

export function createPlan(page) {
  const { quillaro, kPageTexts } = page;
  const { translate, coreText, arg, labelled, caption } = page;
  const labels = quillaro.labels();
  const choices = quillaro.planChoices();
  let section = null;
  let element = null;
  let shown = null; // the entry and formats of the plan on display
  let lumpCount = 0;

  const byId = (id) => section.querySelector(`#${id}`);
  const pageCaption = (text) => arg(translate(kPageTexts.caption), translate(text));

  function fillChoices(list, names, first) {
    const options = Object.entries(names).map(([word, name]) => new Option(coreText(name), word));
    list.replaceChildren(...(first ? [first] : []), ...options);
  }

  function writeTexts() {
    const [amount, term, rate, frequency, compounding, start, rounding, extra, , after] = labels.planEntryLabels;
    byId('plan-title').textContent = coreText(labels.planReportTitle);
    byId('plan-entry-group').textContent = translate(kPageTexts.planEntryGroup);
    // As the calculator's amount, a blank after the colon.
    byId('plan-amount-label').textContent = `${caption(amount)} `;
    byId('plan-term-label').textContent = caption(term);
    byId('plan-years-unit').textContent = translate(kPageTexts.yearsSign);
    byId('plan-months-unit').textContent = translate(kPageTexts.monthsSign);
    byId('plan-rate-label').textContent = caption(rate);
    byId('plan-rate-unit').textContent = translate(kPageTexts.percentSign);
    byId('plan-frequency-label').textContent = caption(frequency);
    fillChoices(element.frequency, choices.frequency);
    byId('plan-compounding-label').textContent = caption(compounding);
    fillChoices(element.compounding, choices.frequency, new Option(coreText(labels.planCompoundingAsPayments), ''));
    byId('plan-start-label').textContent = caption(start);
    byId('plan-rounding-label').textContent = caption(rounding);
    fillChoices(element.rounding, choices.rounding);
    byId('plan-extra-label').textContent = caption(extra);
    byId('plan-extra-from-label').textContent = pageCaption(kPageTexts.extraFrom);
    byId('plan-extra-to-label').textContent = pageCaption(kPageTexts.extraTo);
    byId('plan-after-label').textContent = caption(after);
    fillChoices(element.after, choices.afterExtra);
    byId('plan-lumps-group').textContent = translate(kPageTexts.lumps);
    element.addLump.textContent = translate(kPageTexts.addLump);
    byId('plan-calculate').textContent = translate(kPageTexts.calculatePlan);
    byId('plan-summary-caption').textContent = translate(kPageTexts.summary);
    const [withExtras, withoutExtras] = labels.planComparisonHeadings;
    byId('plan-with-heading').textContent = coreText(withExtras);
    byId('plan-without-heading').textContent = coreText(withoutExtras);
    byId('plan-chart-title').textContent = translate(kPageTexts.planChartTitle);
    byId('plan-yearly-caption').textContent = translate(kPageTexts.yearlyTotals);
    byId('plan-rows-caption').textContent = translate(kPageTexts.schedule);
    byId('plan-rows-room').setAttribute('aria-label', translate(kPageTexts.planRows));
    element.entryLines.setAttribute('aria-label', translate(kPageTexts.entryAsCalculated));
    const headings = (table, texts) =>
      byId(table)
        .querySelector('thead tr')
        .replaceChildren(
          ...texts.map((text) => {
            const heading = document.createElement('th');
            heading.scope = 'col';
            heading.textContent = coreText(text);
            return heading;
          }),
        );
    headings('plan-yearly', labels.planYearlyHeadings);
    headings('plan-rows', labels.planColumnHeadings);
    element.save.textContent = translate(kPageTexts.savePlanCsv);
    element.print.textContent = translate(kPageTexts.printPlan);
    showCurrency();
  }

  function showCurrency() {
    if (!section) return;
    const symbol = page.pageFormats().currencySymbol;
    byId('plan-amount-unit').textContent = symbol;
    byId('plan-extra-unit').textContent = symbol;
  }

  function thisMonth() {
    const today = new Date();
    return quillaro.monthText(today.getFullYear(), today.getMonth() + 1);
  }

  // The markup's month fields are typed only once copied (see index.html).
  function typeMonthFields(root) {
    for (const field of root.querySelectorAll('input[data-month]')) field.type = 'month';
  }

  // One row of the one-off payments, its fields named by their own labels.
  function addLump({ amount = '', month = '' } = {}) {
    const row = document.getElementById('plan-lump-template').content.firstElementChild.cloneNode(true);
    typeMonthFields(row);
    const number = ++lumpCount;
    const amountField = row.querySelector('.lump-amount');
    const monthField = row.querySelector('.lump-month');
    amountField.id = `plan-lump-amount-${number}`;
    monthField.id = `plan-lump-month-${number}`;
    const amountLabel = row.querySelector('.lump-amount-label');
    amountLabel.htmlFor = amountField.id;
    amountLabel.textContent = pageCaption(kPageTexts.lumpAmount);
    const monthLabel = row.querySelector('.lump-month-label');
    monthLabel.htmlFor = monthField.id;
    monthLabel.textContent = pageCaption(kPageTexts.lumpMonth);
    amountField.value = amount;
    monthField.value = month;
    const remove = row.querySelector('.lump-remove');
    remove.textContent = translate(kPageTexts.removeLump);
    remove.addEventListener('click', () => removeLump(row));
    element.lumps.append(row);
    return amountField;
  }

  // The focus goes to the next row, else the one before, else to Add.
  function removeLump(row) {
    const next = row.nextElementSibling ?? row.previousElementSibling;
    row.remove();
    (next ? next.querySelector('.lump-amount') : element.addLump).focus();
  }

  function lumpRows() {
    return [...element.lumps.children];
  }

  function resetEntry() {
    element.form.reset();
    element.start.value = thisMonth();
    element.lumps.replaceChildren();
  }

  // The term's text from its fields, and the field a refusal points at.
  function term() {
    return quillaro.planTerm(element.years.value, element.months.value);
  }

  // The field of a refused member, or of its part at fault.
  function fieldAtFault(report, rows) {
    if (report.field === 'term') return element[term().field];
    if (report.field === 'extra')
      return { amount: element.extra, firstMonth: element.extraFrom, lastMonth: element.extraTo }[report.part] ?? element.extra;
    if (report.field === 'lump') {
      const row = rows[report.lump];
      return row.querySelector(report.part === 'amount' ? '.lump-amount' : '.lump-month');
    }
    return element[kFieldOfMember[report.field]];
  }

  // The entry as the package takes it: the term and the extra written as
  // the command line's options are; a one-off payment row left empty is no
  // payment.
  function gatherEntry() {
    const entry = {
      amount: element.amount.value,
      term: term().term,
      rate: element.rate.value,
      frequency: element.frequency.value,
      compounding: element.compounding.value === '' ? undefined : element.compounding.value,
      firstPayment: element.start.value,
      rounding: element.rounding.value,
      afterExtra: element.after.value,
      lumps: [],
    };
    const from = element.extraFrom.value;
    const to = element.extraTo.value;
    if (element.extra.value !== '' || from !== '' || to !== '') {
      const months = to === '' ? from : `${from === '' ? element.start.value : from}..${to}`;
      entry.extra = months === '' ? element.extra.value : `${element.extra.value}@${months}`;
    }
    const rows = [];
    for (const row of lumpRows()) {
      const amount = row.querySelector('.lump-amount').value;
      const month = row.querySelector('.lump-month').value;
      if (amount === '' && month === '') continue;
      entry.lumps.push(`${amount}@${month}`);
      rows.push(row);
    }
    return { entry, rows };
  }

  function showMessage(text) {
    element.message.textContent = '';
    element.message.textContent = text;
  }

  function clearRejection() {
    showMessage('');
    for (const field of section.querySelectorAll('[aria-invalid]')) field.removeAttribute('aria-invalid');
  }

  function reject(field, text) {
    showMessage(text);
    field.setAttribute('aria-invalid', 'true');
    field.focus();
    if (field.tagName === 'INPUT' && field.type !== 'month') field.select();
  }

  function cell(tag, text) {
    const made = document.createElement(tag);
    made.textContent = text;
    return made;
  }

  function writeRows(body, rows) {
    const fragment = document.createDocumentFragment();
    for (const cells of rows) {
      const line = document.createElement('tr');
      for (const text of cells) line.append(cell('td', text));
      fragment.append(line);
    }
    body.replaceChildren(fragment);
  }

  // The core's English pattern in the page's language, filled with its
  // regional texts: an entry's value, or a refusal's reason.
  function translated(pattern, values) {
    return arg(coreText(pattern), ...values);
  }

  function writeSummary(report) {
    const without = report.summaryWithoutExtras;
    byId('plan-without-heading').hidden = without === null;
    const body = byId('plan-summary').tBodies[0];
    body.replaceChildren(
      ...report.comparedItems.map((key) => {
        const line = document.createElement('tr');
        const heading = cell('th', coreText(report.summaryLabels[key]));
        heading.scope = 'row';
        line.append(heading, cell('td', report.summary[key]));
        if (without !== null) line.append(cell('td', without[key]));
        return line;
      }),
    );
    const savings = without === null ? [] : ['totalExtra', 'interestSaved', 'paymentsSaved'];
    element.savings.replaceChildren(...savings.map((key) => cell('p', labelled(report.summaryLabels[key], report.summary[key]))));
  }

  function svg(tag, attributes, text) {
    const made = document.createElementNS(kSvgNamespace, tag);
    for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // The balance after each payment, with the extras and (dashed) without
  // them, over the core's money axis and date ticks.
  function drawChart(chart) {
    const left = 92;
    const right = 12;
    const top = 12;
    const height = 160;
    const plotWidth = 640 - left - right;
    const count = Math.max(chart.balance.length, chart.balanceWithout?.length ?? 0, 1);
    const x = (payments) => left + (plotWidth * payments) / count;
    const { balanceAxis } = chart;
    const y = (amount) => top + height - (height * Math.min(Math.max(amount, 0), balanceAxis.top)) / balanceAxis.top;
    const parts = [svg('rect', { class: 'frame', x: left, y: top, width: plotWidth, height })];
    for (const tick of balanceAxis.ticks) {
      parts.push(svg('line', { class: 'grid', x1: left, x2: left + plotWidth, y1: y(tick.position), y2: y(tick.position) }));
      parts.push(svg('text', { x: left - 6, y: y(tick.position) + 4, 'text-anchor': 'end' }, tick.label));
    }
    const line = (balances, style) => {
      let path = `M${x(0)},${y(chart.startBalance)}`;
      balances.forEach((balance, index) => {
        path += `L${x(index + 1)},${y(balance)}`;
      });
      parts.push(svg('path', { class: style, d: path }));
    };
    if (chart.balanceWithout !== null) line(chart.balanceWithout, 'without-extras');
    line(chart.balance, 'with-extras');
    const axisY = top + height;
    for (const tick of chart.dateTicks) {
      parts.push(svg('line', { class: 'grid', x1: x(tick.position), x2: x(tick.position), y1: axisY, y2: axisY + 4 }));
      parts.push(svg('text', { x: x(tick.position), y: axisY + 16, 'text-anchor': 'middle' }, tick.label));
    }
    const legendY = axisY + 40;
    const styles = ['with-extras', 'without-extras'];
    let legendX = left;
    chart.lineLabels.slice(0, chart.balanceWithout === null ? 1 : 2).forEach((label, index) => {
      parts.push(svg('line', { class: styles[index], x1: legendX, x2: legendX + 22, y1: legendY - 4, y2: legendY - 4 }));
      parts.push(svg('text', { x: legendX + 28, y: legendY }, coreText(label)));
      legendX += 250;
    });
    const drawing = byId('plan-chart-drawing');
    drawing.replaceChildren(byId('plan-chart-title'), byId('plan-chart-description'), ...parts);

    const [amount, first, payments, payOff, paymentsWithout, payOffWithout] = chart.summary;
    let description = arg(translate(kPageTexts.planChartDescription), amount, first, payments, payOff);
    if (chart.balanceWithout !== null)
      description += ` ${arg(translate(kPageTexts.planChartWithout), paymentsWithout, payOffWithout)}`;
    byId('plan-chart-description').textContent = description;
    byId('plan-chart-caption').textContent = description;
  }

  function writeReport(report) {
    element.entryLines.replaceChildren(...report.entry.map((part) => cell('li', labelled(part.label, translated(part.pattern, part.arguments)))));
    writeSummary(report);
    drawChart(report.chart);
    writeRows(byId('plan-yearly').tBodies[0], report.yearlyCells);
    writeRows(byId('plan-rows').tBodies[0], report.rowCells);
    element.results.hidden = false;
  }

  function clearReport() {
    element.results.hidden = true;
    element.entryLines.replaceChildren();
    byId('plan-summary').tBodies[0].replaceChildren();
    byId('plan-yearly').tBodies[0].replaceChildren();
    byId('plan-rows').tBodies[0].replaceChildren();
    shown = null;
  }

  // An amount of the entry ("5000", or "5000@2028-06") with the address's
  // full stop, or the field's mark: the address reads the same in every region.
  function withNumber(text, convert) {
    const at = text.lastIndexOf('@');
    const mark = page.pageFormats().decimalMark;
    return at < 0 ? convert(text, mark) : convert(text.slice(0, at), mark) + text.slice(at);
  }

  // The address of the entry, in the command line's names and forms.
  function addressOf(entry) {
    const parameters = new URLSearchParams();
    parameters.set('amount', withNumber(entry.amount, page.addressNumber));
    parameters.set('term', entry.term);
    parameters.set('rate', withNumber(entry.rate, page.addressNumber));
    parameters.set('freq', entry.frequency);
    if (entry.compounding !== undefined) parameters.set('comp', entry.compounding);
    if (entry.rounding === 'up') parameters.set('round', 'up');
    if (entry.extra !== undefined) parameters.set('extra', withNumber(entry.extra, page.addressNumber));
    for (const lump of entry.lumps) parameters.append('lump', withNumber(lump, page.addressNumber));
    if (entry.afterExtra === 'recast') parameters.set('recast', '1');
    parameters.set('start', entry.firstPayment);
    if (page.region()) parameters.set('region', page.region());
    return `?plan&${parameters}`;
  }

  function calculate({ remember }) {
    clearRejection();
    try {
      const { entry, rows } = gatherEntry();
      const formats = page.pageFormats();
      const report = quillaro.planReport(entry, formats);
      if (!report.ok) {
        if (report.reason !== 'rejected') showMessage(page.programError());
        else {
          reject(fieldAtFault(report, rows), translated(report.pattern, report.arguments));
        }
        return;
      }
      writeReport(report);
      shown = { entry, formats };
      document.body.dataset.print = 'plan';
      const address = addressOf(entry);
      if (remember && address !== window.location.search) window.history.pushState(null, '', address);
    } catch {
      showMessage(page.programError());
    }
  }

  function saveCsv() {
    if (!shown) return;
    const csv = quillaro.planCsv(shown.entry, shown.formats);
    if (!csv.ok) {
      showMessage(page.programError());
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([csv.text], { type: 'text/csv;charset=utf-8' }));
    link.download = csv.fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function open() {
    if (section) return;
    const template = document.getElementById('plan-template');
    section = template.content.firstElementChild.cloneNode(true);
    typeMonthFields(section);
    element = {
      form: byId('plan-entry'),
      amount: byId('plan-amount'),
      years: byId('plan-years'),
      months: byId('plan-months'),
      rate: byId('plan-rate'),
      frequency: byId('plan-frequency'),
      compounding: byId('plan-compounding'),
      start: byId('plan-start'),
      rounding: byId('plan-rounding'),
      extra: byId('plan-extra'),
      extraFrom: byId('plan-extra-from'),
      extraTo: byId('plan-extra-to'),
      after: byId('plan-after'),
      lumps: byId('plan-lumps'),
      addLump: byId('plan-add-lump'),
      message: byId('plan-message'),
      results: byId('plan-results'),
      entryLines: byId('plan-entry-lines'),
      savings: byId('plan-savings'),
      save: byId('plan-save-csv'),
      print: byId('plan-print'),
    };
    writeTexts();
    element.start.value = thisMonth();
    element.form.addEventListener('submit', (event) => {
      event.preventDefault();
      calculate({ remember: true });
    });
    element.addLump.addEventListener('click', () => addLump().focus());
    element.save.addEventListener('click', saveCsv);
    element.print.addEventListener('click', () => {
      document.body.dataset.print = 'plan';
      window.print();
    });
    template.before(section);
  }

  function close() {
    section?.remove();
    section = null;
    shown = null;
    if (document.body.dataset.print === 'plan') delete document.body.dataset.print;
  }

  // A plan's parameter that the page cannot read: named, nothing changed.
  function unreadable(name, value) {
    showMessage(arg(translate(kPageTexts.addressPlan), name, value));
    return null;
  }

  // A month of the address as the month fields take it: '' for none, null
  // for one the core cannot read.
  function readMonthText(text) {
    if (text === '') return '';
    const month = quillaro.readMonth(text);
    return month === null ? null : quillaro.monthText(month.year, month.month);
  }

  // The fields an address states, each read before any field changes.
  function readAddress(parameters) {
    const values = {};
    if (parameters.has('amount')) values.amount = withNumber(parameters.get('amount'), page.fieldNumber);
    if (parameters.has('rate')) values.rate = withNumber(parameters.get('rate'), page.fieldNumber);
    if (parameters.has('term')) {
      const fields = quillaro.readPlanTerm(parameters.get('term'));
      if (fields === null) return unreadable('term', parameters.get('term'));
      values.years = fields.years;
      values.months = fields.months;
    }
    for (const [name, list, words] of [
      ['freq', 'frequency', choices.frequency],
      ['comp', 'compounding', choices.frequency],
      ['round', 'rounding', choices.rounding],
    ]) {
      if (!parameters.has(name)) continue;
      const word = choiceWord(words, parameters.get(name));
      if (word === null) return unreadable(name, parameters.get(name));
      values[list] = word;
    }
    if (parameters.has('recast')) {
      if (!['1', '0'].includes(parameters.get('recast'))) return unreadable('recast', parameters.get('recast'));
      values.after = parameters.get('recast') === '1' ? 'recast' : 'reduce-term';
    }
    if (parameters.has('start')) {
      values.start = readMonthText(parameters.get('start'));
      if (values.start === null) return unreadable('start', parameters.get('start'));
    }
    if (parameters.has('extra')) {
      const extra = quillaro.readPlanExtra(parameters.get('extra'));
      if (extra === null) return unreadable('extra', parameters.get('extra'));
      values.extra = withNumber(extra.amount, page.fieldNumber);
      values.extraFrom = extra.firstMonth;
      values.extraTo = extra.lastMonth;
    }
    values.lumps = [];
    for (const text of parameters.getAll('lump')) {
      const lump = quillaro.readPlanLump(text);
      if (lump === null) return unreadable('lump', text);
      values.lumps.push({ amount: withNumber(lump.amount, page.fieldNumber), month: lump.month });
    }
    return values;
  }

  // Puts the address's plan into the form, as if typed, and calculates.
  function follow(parameters, { remember }) {
    open();
    clearRejection();
    const values = readAddress(parameters);
    if (values === null) return;
    resetEntry();
    for (const [name, value] of Object.entries(values)) if (name !== 'lumps') element[name].value = value;
    for (const lump of values.lumps) addLump(lump);
    clearReport();
    calculate({ remember });
  }

  return {
    open,
    close,
    follow,
    showCurrency,
    focus: () => element?.amount.focus(),
    isOpen: () => section !== null,
  };
}
