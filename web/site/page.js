// The page's behaviour over its form: gather the entry, ask the core, write
// its texts. Every number and text shown comes from the core; nothing here
// formats a value, and nothing from the address is ever parsed as markup.
import { loadQuillaro, regionalFormats, regionalLocales } from './index.js';

const kYearsBefore = 20;
const kYearsAfter = 10;
const kProgramError = 'Program Error';
const kEntryParameters = ['amount', 'years', 'rate', 'per', 'start'];
const kSvgNamespace = 'http://www.w3.org/2000/svg';

const form = document.getElementById('entry');
const fields = {
  amount: document.getElementById('amount'),
  length: document.getElementById('length'),
  interest: document.getElementById('interest'),
};
const periodicity = document.getElementById('periodicity');
const startMonth = document.getElementById('start-month');
const startYear = document.getElementById('start-year');
const region = document.getElementById('region');
const amountUnit = document.getElementById('amount-unit');
const message = document.getElementById('message');
const tableBody = document.querySelector('#schedule tbody');
const yearlyBody = document.querySelector('#yearly tbody');
const summaryLines = ['total-interest', 'total-principal', 'total-periods', 'payment', 'loan-start', 'pay-off'].map(
  (id) => document.getElementById(id),
);
const entryLines = document.getElementById('entry-lines');
const chart = document.getElementById('chart');
const chartDrawing = document.getElementById('chart-drawing');
const chartDescription = document.getElementById('chart-description');
const chartCaption = document.getElementById('chart-caption');
const saveButton = document.getElementById('save-csv');
const printButton = document.getElementById('print');

let quillaro = null;
let shown = null; // the schedule on display, with the entry and formats it was made from

function pageFormats() {
  return regionalFormats(region.value || undefined);
}

function fillYears(today) {
  const year = today.getFullYear();
  for (let offered = year - kYearsBefore; offered <= year + kYearsAfter; ++offered)
    startYear.add(new Option(String(offered), String(offered)));
  startYear.value = String(year);
  startMonth.selectedIndex = today.getMonth();
}

// Every locale of the C library that the package holds, by English name.
function fillRegions() {
  const names = new Intl.DisplayNames(['en'], { type: 'language' });
  region.options[0].text = `As the browser's language (${regionalFormats().locale})`;
  const offered = regionalLocales().map((tag) => ({ tag, text: `${names.of(tag)} (${tag})` }));
  const collator = new Intl.Collator('en');
  offered.sort((first, second) => collator.compare(first.text, second.text));
  for (const { tag, text } of offered) region.add(new Option(text, tag));
}

// The unit beside the amount: the chosen region's currency symbol.
function showCurrency() {
  amountUnit.textContent = pageFormats().currencySymbol;
}

function gatherEntry() {
  return {
    amount: fields.amount.value,
    length: fields.length.value,
    interest: fields.interest.value,
    periodicity: periodicity.value,
    startMonth: startMonth.selectedIndex + 1,
    startYear: startYear.value,
  };
}

function showMessage(text) {
  // Emptied first, so that the same message twice is announced twice.
  message.textContent = '';
  message.textContent = text;
}

function clearRejection() {
  showMessage('');
  for (const field of Object.values(fields)) field.removeAttribute('aria-invalid');
}

function reject(field, text) {
  showMessage(text);
  const edit = fields[field];
  edit.setAttribute('aria-invalid', 'true');
  edit.focus();
  edit.select();
}

function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

function writeRows(body, rowsOfCells) {
  const rows = document.createDocumentFragment();
  for (const cells of rowsOfCells) {
    const line = document.createElement('tr');
    for (const text of cells) line.append(cell('td', text));
    rows.append(line);
  }
  body.replaceChildren(rows);
}

function writeTables(schedule) {
  writeRows(yearlyBody, schedule.yearlyTotals.map((year) => year.cells));
  writeRows(tableBody, schedule.rows.map((row) => row.cells));
}

function svg(tag, attributes, text) {
  const element = document.createElementNS(kSvgNamespace, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Two panels over one date axis: the balance after each payment, and each
// payment split into its interest (dark) and principal (light).
function drawChart(schedule, figures) {
  const width = 640;
  const left = 92;
  const right = 12;
  const panelHeight = 130;
  const balanceTop = 12;
  const paymentTop = balanceTop + panelHeight + 36;
  const plotWidth = width - left - right;
  const count = schedule.rows.length;
  const x = (payments) => left + (plotWidth * payments) / count;
  const parts = [];

  const panel = (top, axis, name) => {
    const y = (amount) => top + panelHeight - (panelHeight * amount) / axis.top;
    parts.push(svg('rect', { class: 'frame', x: left, y: top, width: plotWidth, height: panelHeight }));
    for (const tick of axis.ticks) {
      parts.push(svg('line', { class: 'grid', x1: left, x2: left + plotWidth, y1: y(tick.position), y2: y(tick.position) }));
      parts.push(svg('text', { x: left - 6, y: y(tick.position) + 4, 'text-anchor': 'end' }, tick.label));
    }
    parts.push(svg('text', { x: left, y: top - 3 }, name));
    return y;
  };

  const balanceY = panel(balanceTop, figures.balanceAxis, 'Remaining Balance');
  let balancePath = `M${x(0)},${balanceY(schedule.terms.amount)}`;
  schedule.rows.forEach((row, index) => {
    balancePath += `L${x(index + 1)},${balanceY(Math.max(row.balance, 0))}`;
  });
  parts.push(svg('path', { class: 'balance', d: balancePath }));

  const paymentY = panel(paymentTop, figures.paymentAxis, 'Interest Paid and Principal Paid');
  let interestPath = '';
  let principalPath = '';
  const base = paymentY(0);
  schedule.rows.forEach((row, index) => {
    const from = x(index);
    const barWidth = Math.max(x(index + 1) - from - (count > 60 ? 0 : 1), 0.3);
    const interestTop = paymentY(row.interest);
    const total = paymentY(row.interest + row.principal);
    interestPath += `M${from},${base}V${interestTop}h${barWidth}V${base}Z`;
    principalPath += `M${from},${interestTop}V${total}h${barWidth}V${interestTop}Z`;
  });
  parts.push(svg('path', { class: 'interest', d: interestPath }));
  parts.push(svg('path', { class: 'principal', d: principalPath }));

  const axisY = paymentTop + panelHeight;
  for (const tick of figures.dateTicks) {
    parts.push(svg('line', { class: 'grid', x1: x(tick.position), x2: x(tick.position), y1: axisY, y2: axisY + 4 }));
    parts.push(svg('text', { x: x(tick.position), y: axisY + 16, 'text-anchor': 'middle' }, tick.label));
  }
  const legendY = axisY + 34;
  parts.push(svg('rect', { class: 'interest', x: left, y: legendY - 9, width: 10, height: 10 }));
  parts.push(svg('text', { x: left + 14, y: legendY }, 'Interest Paid'));
  parts.push(svg('rect', { class: 'principal', x: left + 110, y: legendY - 9, width: 10, height: 10 }));
  parts.push(svg('text', { x: left + 124, y: legendY }, 'Principal Paid'));

  chartDrawing.replaceChildren(chartDrawing.querySelector('title'), chartDescription, ...parts);

  const first = schedule.rows[0].cells;
  const last = schedule.rows[count - 1].cells;
  const description =
    `Over ${count} payments from ${first[4]} to ${last[4]}, the remaining balance falls from ` +
    `${first[3]} after the first payment to ${last[3]} after the last. ` +
    `Each payment's interest goes from ${first[1]} to ${last[1]}, and its principal from ${first[2]} to ${last[2]}.`;
  chartDescription.textContent = description;
  chartCaption.textContent = description;
  chart.hidden = false;
}

function writeSchedule(schedule, figures) {
  writeTables(schedule);
  schedule.summary.forEach((line, index) => {
    summaryLines[index].textContent = line;
  });
  entryLines.replaceChildren(...figures.entryLines.map((line) => cell('li', line)));
  drawChart(schedule, figures);
  saveButton.disabled = false;
  printButton.disabled = false;
}

function addressOf(entry) {
  const parameters = new URLSearchParams();
  parameters.set('amount', entry.amount);
  parameters.set('years', entry.length);
  parameters.set('rate', entry.interest);
  parameters.set('per', entry.periodicity);
  parameters.set('start', `${String(entry.startYear).padStart(4, '0')}-${String(entry.startMonth).padStart(2, '0')}`);
  if (region.value) parameters.set('region', region.value);
  return `?${parameters}`;
}

// One Calculate: nothing on display changes until the whole schedule and its
// texts are made; a rejected field is named and takes the focus.
function calculate({ remember }) {
  clearRejection();
  try {
    const entry = gatherEntry();
    const formats = pageFormats();
    const answer = quillaro.calculate(entry, formats);
    if (!answer.ok) {
      if (answer.reason === 'rejected') reject(answer.field, answer.message);
      else showMessage(kProgramError);
      return;
    }
    const figures = answer.schedule.reportFigures();
    if (!figures.ok) {
      showMessage(kProgramError);
      return;
    }
    writeSchedule(answer.schedule, figures);
    shown = { schedule: answer.schedule, fileName: figures.fileName };
    const address = addressOf(entry);
    if (remember && address !== window.location.search) window.history.pushState(null, '', address);
  } catch {
    showMessage(kProgramError);
  }
}

function saveCsv() {
  if (!shown) return;
  const csv = shown.schedule.csv();
  if (!csv.ok) {
    showMessage(kProgramError);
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

function clearSchedule() {
  tableBody.replaceChildren();
  yearlyBody.replaceChildren();
  for (const line of summaryLines) line.textContent = '';
  entryLines.replaceChildren();
  chart.hidden = true;
  saveButton.disabled = true;
  printButton.disabled = true;
  shown = null;
}

function resetEntry() {
  form.reset();
  fillSelections(new Date());
}

function fillSelections(today) {
  startYear.value = String(today.getFullYear());
  startMonth.selectedIndex = today.getMonth();
}

// "YYYY-MM", month 01 to 12; the year is offered if the list lacks it.
function applyStart(text) {
  const match = /^(\d{1,4})-(\d{2})$/.exec(text);
  if (!match) return false;
  const year = Number(match[1]);
  const month = Number(match[2]);
  if (year < 1 || month < 1 || month > 12) return false;
  if (![...startYear.options].some((option) => option.value === String(year))) {
    const later = [...startYear.options].find((option) => Number(option.value) > year) ?? null;
    startYear.add(new Option(String(year), String(year)), later);
  }
  startYear.value = String(year);
  startMonth.selectedIndex = month - 1;
  return true;
}

// Puts the address's entry into the form, as if typed, and calculates; an
// address without an entry shows the page as it first opens.
function followAddress({ remember }) {
  const parameters = new URLSearchParams(window.location.search);
  resetEntry();
  const chosenRegion = parameters.get('region');
  region.value = chosenRegion && [...region.options].some((option) => option.value === chosenRegion) ? chosenRegion : '';
  showCurrency();
  if (!kEntryParameters.some((name) => parameters.has(name))) {
    clearRejection();
    clearSchedule();
    return false;
  }
  if (parameters.has('amount')) fields.amount.value = parameters.get('amount');
  if (parameters.has('years')) fields.length.value = parameters.get('years');
  if (parameters.has('rate')) fields.interest.value = parameters.get('rate');
  const per = parameters.get('per') ?? 'monthly';
  const startOk = !parameters.has('start') || applyStart(parameters.get('start'));
  if (!['monthly', 'annually'].includes(per) || !startOk) {
    clearSchedule();
    showMessage(kProgramError);
    return true;
  }
  periodicity.value = per;
  clearSchedule();
  calculate({ remember });
  return true;
}

// The classic form of this page (quillaro-page-classic.js, for file://)
// holds the wasm as base64; the module form loads it from beside itself.
function wasmSource() {
  if (typeof quillaroEmbeddedWasm === 'string')
    return Uint8Array.from(atob(quillaroEmbeddedWasm), (character) => character.charCodeAt(0));
  return new URL('quillaro-core.wasm', import.meta.url);
}

async function start() {
  fillYears(new Date());
  fillRegions();
  showCurrency();
  quillaro = await loadQuillaro({ wasm: wasmSource() });
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    calculate({ remember: true });
  });
  saveButton.addEventListener('click', saveCsv);
  region.addEventListener('change', showCurrency);
  printButton.addEventListener('click', () => window.print());
  window.addEventListener('popstate', () => followAddress({ remember: false }));
  if (!followAddress({ remember: false })) {
    fields.amount.focus();
    fields.amount.select();
  }
  document.documentElement.dataset.ready = 'true';
}

start().catch(() => {
  showMessage(kProgramError);
});
