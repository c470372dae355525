// The page's behaviour over its form: gather the entry, ask the core, write
// its texts. Every number and text shown comes from the core; nothing here
// formats a value, and nothing from the address is ever parsed as markup.
import { loadQuillaro, regionalFormats, regionalLocales } from './index.js';
import { kCatalogues, kPublisherAddress } from './catalogues.js';
import { kPageTexts } from './page_texts.js';
import { RowsInParts, cell, writeRows } from './rows_in_parts.js';
import { addressNumber, fieldNumber } from './address_numbers.js';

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
const scheduleRows = new RowsInParts(document.querySelector('#schedule tbody'), document.getElementById('schedule-room'));
const yearlyBody = document.querySelector('#yearly tbody');
const summaryLines = ['total-interest', 'total-principal', 'total-periods', 'payment', 'loan-start', 'pay-off'].map(
  (id) => document.getElementById(id),
);
const entryLines = document.getElementById('entry-lines');
const chart = document.getElementById('chart');
const chartDrawing = document.getElementById('chart-drawing');
const chartDescription = document.getElementById('chart-description');
const chartCaption = document.getElementById('chart-caption');
const reportSection = document.getElementById('report');
const planLink = document.getElementById('plan-link');
const saveButton = document.getElementById('save-csv');
const printButton = document.getElementById('print');

let quillaro = null;
let shown = null; // the schedule on display, with the entry and formats it was made from
let plan = null; // the lender's plan, once its code is there
let planLoading = null;
let addressesFollowed = 0;

// The page's language: the browser's first that the catalogues have, by its
// tag or by its language alone (pt-PT takes pt-BR); English otherwise.
function pageLanguage() {
  const available = Object.keys(kCatalogues);
  const wanted = navigator.languages?.length ? navigator.languages : [navigator.language ?? 'en'];
  for (const tag of wanted) {
    const exact = available.find((language) => language.toLowerCase() === String(tag).toLowerCase());
    if (exact) return exact;
    const primary = String(tag).split('-')[0].toLowerCase();
    const same = available.find((language) => language.split('-')[0] === primary);
    if (same) return same;
  }
  return 'en';
}

const kLanguage = pageLanguage();
const kCatalogue = kCatalogues[kLanguage] === undefined ? {} : JSON.parse(kCatalogues[kLanguage]);

function translate({ context, source }) {
  const translation = kCatalogue[`${context}\u0004${source}`];
  return typeof translation === 'string' && translation !== '' ? translation : source;
}

// A text the core gives in English (a label, a heading, a message).
function coreText(source) {
  return translate({ context: 'CoreTexts', source });
}

// "%1", "%2"... replaced at once, as Qt's arg() does.
function arg(template, ...values) {
  return template.replace(/%([1-9])/g, (whole, digit) => values[Number(digit) - 1] ?? whole);
}

// A text with plural forms, its form chosen as the language's rules choose.
function translatePlural(text, count) {
  const forms = kCatalogue[`${text.context}\u0004${text.source}`];
  let chosen = text.source;
  if (Array.isArray(forms) && forms.length > 0) {
    const category = new Intl.PluralRules(kLanguage).select(count);
    const index = { one: 0, two: 1, few: 1, many: 2 }[category] ?? forms.length - 1;
    chosen = forms[Math.min(index, forms.length - 1)];
  }
  return chosen.replaceAll('%n', String(count));
}

// "Label: value" in the page's language, the label the core's.
function labelled(label, value) {
  return arg(translate(kPageTexts.labelled), coreText(label), value);
}

// An entry's caption beside its field ("Loan length:").
function caption(label) {
  return arg(translate(kPageTexts.caption), coreText(label));
}

function setText(id, text) {
  document.getElementById(id).textContent = text;
}

// The page's own texts, before the core is there.
function writePageTexts() {
  document.documentElement.lang = kLanguage;
  document.title = arg(translate(kPageTexts.windowTitle), kPublisherAddress);
  const publisher = document.getElementById('publisher');
  publisher.href = `${kPublisherAddress}/`;
  publisher.textContent = kPublisherAddress;
  setText('entry-group', translate(kPageTexts.entryGroup));
  setText('length-unit', translate(kPageTexts.yearsSign));
  setText('interest-unit', translate(kPageTexts.percentSign));
  startMonth.replaceChildren(...kPageTexts.months.map((month) => new Option(translate(month))));
  setText('start-month-name', translate(kPageTexts.startMonth));
  setText('start-year-name', translate(kPageTexts.startYear));
  setText('calculate', translate(kPageTexts.calculate));
  setText('region-label', translate(kPageTexts.regionalFormats));
  setText('report-title', translate(kPageTexts.schedule));
  entryLines.setAttribute('aria-label', translate(kPageTexts.entryAsCalculated));
  document.getElementById('summary').setAttribute('aria-label', translate(kPageTexts.summary));
  setText('chart-title', translate(kPageTexts.chartTitle));
  setText('yearly-caption', translate(kPageTexts.yearlyTotals));
  setText('schedule-caption', translate(kPageTexts.schedule));
  document.getElementById('schedule-room').setAttribute('aria-label', translate(kPageTexts.scheduleRows));
  setText('save-csv', translate(kPageTexts.saveCsv));
  setText('print', translate(kPageTexts.print));
}

// The core's labels: the entry's captions, the pay periodicities and the
// tables' headings.
function writeCoreLabels(labels) {
  const [amount, length, interest, periodicityLabel, start] = labels.entryLabels;
  // The amount's caption has always had a blank after its colon.
  setText('amount-label', `${caption(amount)} `);
  setText('length-label', caption(length));
  setText('interest-label', caption(interest));
  setText('periodicity-label', caption(periodicityLabel));
  setText('start-label', caption(start));
  labels.periodicityNames.forEach((name, index) => {
    periodicity.options[index].text = coreText(name);
  });
  const headings = (table, texts) =>
    document.querySelectorAll(`#${table} thead th`).forEach((heading, index) => {
      heading.textContent = coreText(texts[index]);
    });
  headings('schedule', labels.columnHeadings);
  headings('yearly', labels.yearlyHeadings);
  showView(document.body.dataset.view ?? 'calculator');
}

// The view the address names: the calculator, or the lender's plan in its
// place with a link back. The plan's view starts once the plan is there.
function showView(view) {
  document.body.dataset.view = view;
  planLink.textContent = view === 'plan' ? translate(kPageTexts.calculatorLink) : coreText(quillaro.labels().planReportTitle);
  planLink.href = view === 'plan' ? calculatorAddress() : '?plan';
}

function calculatorAddress() {
  return region.value ? `?${new URLSearchParams({ region: region.value })}` : window.location.pathname;
}

function programError() {
  return translate(kPageTexts.programError);
}

function pageFormats() {
  return regionalFormats(region.value || undefined);
}

function fillYears(today) {
  const year = today.getFullYear();
  for (const offered of quillaro.startYears(year)) startYear.add(new Option(String(offered), String(offered)));
  startYear.value = String(year);
  startMonth.selectedIndex = today.getMonth();
}

// Every locale of the C library that the package holds, named and sorted
// in the page's language.
// The regions offered, named in the page's language. Naming and sorting
// them takes the browser's language data, tens of milliseconds at first
// use, so the list is filled after the first schedule is on display; a
// region the address chooses stands alone in it until then.
function fillRegions() {
  const chosen = region.value;
  const names = new Intl.DisplayNames([kLanguage, 'en'], { type: 'language' });
  const offered = regionalLocales().map((tag) => ({ tag, text: `${names.of(tag)} (${tag})` }));
  const collator = new Intl.Collator(kLanguage);
  offered.sort((first, second) => collator.compare(first.text, second.text));
  while (region.options.length > 1) region.remove(1);
  for (const { tag, text } of offered) region.add(new Option(text, tag));
  region.value = chosen;
}

function nameBrowsersRegion() {
  region.options[0].text = arg(translate(kPageTexts.browsersLanguage), regionalFormats().locale);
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

function writeTables(schedule) {
  writeRows(yearlyBody, schedule.yearlyTotals.map((year) => year.cells));
  const { rows } = schedule;
  scheduleRows.write(rows.length, (index) => rows[index].cells);
}

function svg(tag, attributes, text) {
  const element = document.createElementNS(kSvgNamespace, tag);
  for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Two panels over one date axis, as the report draws them: the balance
// after each payment, and each payment's principal from the bottom with its
// interest stacked on it up to the payment. Every figure is the core's.
function drawChart(figures) {
  const width = 640;
  const left = 92;
  const right = 12;
  const panelHeight = 130;
  const balanceTop = 12;
  const paymentTop = balanceTop + panelHeight + 24;
  const plotWidth = width - left - right;
  const { series } = figures;
  const count = series.payment.length;
  const x = (payments) => left + (plotWidth * payments) / count;
  const parts = [];

  const panel = (top, axis) => {
    const y = (amount) => top + panelHeight - (panelHeight * Math.min(Math.max(amount, 0), axis.top)) / axis.top;
    parts.push(svg('rect', { class: 'frame', x: left, y: top, width: plotWidth, height: panelHeight }));
    for (const tick of axis.ticks) {
      parts.push(svg('line', { class: 'grid', x1: left, x2: left + plotWidth, y1: y(tick.position), y2: y(tick.position) }));
      parts.push(svg('text', { x: left - 6, y: y(tick.position) + 4, 'text-anchor': 'end' }, tick.label));
    }
    return y;
  };

  const balanceY = panel(balanceTop, figures.balanceAxis);
  let balancePath = `M${x(0)},${balanceY(series.startBalance)}`;
  series.balance.forEach((balance, index) => {
    balancePath += `L${x(index + 1)},${balanceY(balance)}`;
  });
  parts.push(svg('path', { class: 'balance', d: balancePath }));

  const paymentY = panel(paymentTop, figures.paymentAxis);
  let principalPath = '';
  let interestPath = '';
  const base = paymentY(0);
  for (let index = 0; index < count; ++index) {
    const from = x(index);
    const barWidth = Math.max(x(index + 1) - from - (count > 60 ? 0 : 1), 0.3);
    const principalTop = paymentY(series.principal[index]);
    const paymentTopY = paymentY(series.payment[index]);
    principalPath += `M${from},${base}V${principalTop}h${barWidth}V${base}Z`;
    interestPath += `M${from},${principalTop}V${paymentTopY}h${barWidth}V${principalTop}Z`;
  }
  parts.push(svg('path', { class: 'principal', d: principalPath }));
  parts.push(svg('path', { class: 'interest', d: interestPath }));

  const axisY = paymentTop + panelHeight;
  for (const tick of figures.dateTicks) {
    parts.push(svg('line', { class: 'grid', x1: x(tick.position), x2: x(tick.position), y1: axisY, y2: axisY + 4 }));
    parts.push(svg('text', { x: x(tick.position), y: axisY + 16, 'text-anchor': 'middle' }, tick.label));
  }
  // The legend in the report's order: balance, principal, interest.
  const legend = svg('text', { x: left, y: axisY + 38 });
  const swatches = ['balance-swatch', 'principal', 'interest'];
  figures.legendLabels.forEach((label, index) => {
    legend.append(svg('tspan', { class: `swatch ${swatches[index]}`, dx: index === 0 ? 0 : 14 }, '\u25a0'));
    legend.append(svg('tspan', { dx: 4 }, coreText(label)));
  });
  parts.push(legend);

  chartDrawing.replaceChildren(chartDrawing.querySelector('title'), chartDescription, ...parts);

  const description = arg(translate(kPageTexts.chartDescription), ...figures.chartSummary);
  chartDescription.textContent = description;
  chartCaption.textContent = description;
  chart.hidden = false;
}

// The entry as calculated: each value after its label in the page's
// language; the length and the periodicity in its words.
function entryLineTexts(schedule, figures) {
  const values = [...figures.entryValues];
  values[1] = translatePlural(kPageTexts.lengthInYears, schedule.terms.lengthYears);
  values[3] = coreText(values[3]);
  return figures.entryLabels.map((label, index) => labelled(label, values[index]));
}

function writeSchedule(schedule, figures) {
  writeTables(schedule);
  schedule.summaryLabels.forEach((label, index) => {
    summaryLines[index].textContent = labelled(label, schedule.summaryValues[index]);
  });
  entryLines.replaceChildren(...entryLineTexts(schedule, figures).map((line) => cell('li', line)));
  drawChart(figures);
  saveButton.disabled = false;
  printButton.disabled = false;
  reportSection.hidden = false;
}

function addressOf(entry) {
  const parameters = new URLSearchParams();
  const mark = pageFormats().decimalMark;
  parameters.set('amount', addressNumber(entry.amount, mark));
  parameters.set('years', entry.length);
  parameters.set('rate', addressNumber(entry.interest, mark));
  parameters.set('per', entry.periodicity);
  parameters.set('start', quillaro.monthText(Number(entry.startYear), entry.startMonth));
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
      if (answer.reason === 'rejected') reject(answer.field, coreText(answer.message));
      else if (answer.reason === 'out-of-calendar')
        showMessage(arg(translate(kPageTexts.pastLastYear), quillaro.monthText(Number(entry.startYear), entry.startMonth)));
      else showMessage(programError());
      return;
    }
    const figures = answer.schedule.reportFigures();
    if (!figures.ok) {
      showMessage(programError());
      return;
    }
    writeSchedule(answer.schedule, figures);
    shown = { schedule: answer.schedule, fileName: figures.fileName };
    document.body.dataset.print = 'schedule';
    const address = addressOf(entry);
    if (remember && address !== window.location.search) window.history.pushState(null, '', address);
  } catch {
    showMessage(programError());
  }
}

function saveCsv() {
  if (!shown) return;
  const csv = shown.schedule.csv();
  if (!csv.ok) {
    showMessage(programError());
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
  scheduleRows.clear();
  yearlyBody.replaceChildren();
  for (const line of summaryLines) line.textContent = '';
  entryLines.replaceChildren();
  chart.hidden = true;
  saveButton.disabled = true;
  printButton.disabled = true;
  // No table without rows: the report stands once there is a schedule.
  reportSection.hidden = true;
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

// The month read from the address; its year is offered if the list lacks it.
function applyStart(start) {
  const year = String(start.year);
  if (![...startYear.options].some((option) => option.value === year)) {
    const later = [...startYear.options].find((option) => Number(option.value) > start.year) ?? null;
    startYear.add(new Option(year, year), later);
  }
  startYear.value = year;
  startMonth.selectedIndex = start.month - 1;
}

// Puts the address's entry into the form, as if typed, and calculates; an
// address without an entry shows the page as it first opens. A parameter
// that the page cannot read is named in the message, and nothing shown
// changes.
async function followAddress({ remember }) {
  const parameters = new URLSearchParams(window.location.search);
  const following = ++addressesFollowed;
  // The plan's address: the calculator as it first opens, beside the plan.
  if (parameters.has('plan')) {
    resetEntry();
    followRegion(parameters);
    clearRejection();
    clearSchedule();
    const loaded = await loadPlan();
    // Unless another address was followed while the plan's code came.
    if (following === addressesFollowed) {
      showView('plan');
      loaded.follow(parameters, { remember });
    }
    return true;
  }
  plan?.close();
  showView('calculator');
  if (!kEntryParameters.some((name) => parameters.has(name))) {
    resetEntry();
    followRegion(parameters);
    clearRejection();
    clearSchedule();
    return false;
  }
  const per = parameters.get('per') ?? 'monthly';
  if (![...periodicity.options].some((option) => option.value === per)) {
    showMessage(arg(translate(kPageTexts.addressPeriodicity), per));
    return true;
  }
  const startText = parameters.get('start');
  const start = startText === null ? null : quillaro.readMonth(startText);
  if (startText !== null && start === null) {
    showMessage(arg(translate(kPageTexts.addressStart), startText));
    return true;
  }
  resetEntry();
  followRegion(parameters);
  const mark = pageFormats().decimalMark;
  if (parameters.has('amount')) fields.amount.value = fieldNumber(parameters.get('amount'), mark);
  if (parameters.has('years')) fields.length.value = parameters.get('years');
  if (parameters.has('rate')) fields.interest.value = fieldNumber(parameters.get('rate'), mark);
  if (start !== null) applyStart(start);
  periodicity.value = per;
  clearSchedule();
  calculate({ remember });
  return true;
}

function followRegion(parameters) {
  const chosen = parameters.get('region');
  const offered = chosen !== null && regionalLocales().includes(chosen);
  if (offered && ![...region.options].some((option) => option.value === chosen)) region.add(new Option(chosen, chosen));
  region.value = offered ? chosen : '';
  showCurrency();
  plan?.showCurrency();
}

async function openPlan(event) {
  event.preventDefault();
  if (plan?.isOpen()) {
    // The link leads back to the calculator as it first opens.
    window.history.pushState(null, '', calculatorAddress());
    await followAddress({ remember: false });
    fields.amount.focus();
    fields.amount.select();
    return;
  }
  const parameters = new URLSearchParams(region.value ? { region: region.value } : {});
  window.history.pushState(null, '', `?plan${region.value ? `&${parameters}` : ''}`);
  await followAddress({ remember: false });
  if (plan?.isOpen()) plan.focus();
}

// The lender's plan, its code loaded when first asked for: the first
// schedule does not wait for it to download and compile.
function loadPlan() {
  if (planLoading === null) {
    planLoading = import('./plan.js').then(({ createPlan }) => {
      plan = createPlan({
        quillaro,
        kPageTexts,
        translate,
        coreText,
        arg,
        labelled,
        caption,
        pageFormats,
        programError,
        addressNumber,
        fieldNumber,
        region: () => region.value,
      });
      return plan;
    });
    // A failed load is tried again at the next ask.
    planLoading.catch(() => {
      planLoading = null;
    });
  }
  return planLoading;
}

// The failure of work that no caller waits for: a click's or an address's.
function reportFailure(work) {
  work.catch(() => showMessage(programError()));
}

// The classic form of this page (quillaro-page-classic.js, for file://)
// holds the wasm as base64; the module form takes the wasm that the page's
// head compiled as it downloaded, or loads it from beside itself.
async function wasmSource() {
  if (typeof quillaroEmbeddedWasm === 'string') return embeddedWasm();
  return (await window.quillaroCompiledWasm) ?? new URL('quillaro-core.wasm', import.meta.url);
}

// Decoded by the browser where it can (a loop over atob's characters took
// Chromium some 30 ms), and compiled at once: in Chromium the schedule of
// the page opened from the file system then shows about 15 ms sooner than
// when the bytes wait for its background compiler. A browser that will not
// compile on its main thread gets the bytes, which the loader compiles.
function embeddedWasm() {
  const bytes =
    typeof Uint8Array.fromBase64 === 'function'
      ? Uint8Array.fromBase64(quillaroEmbeddedWasm)
      : Uint8Array.from(atob(quillaroEmbeddedWasm), (character) => character.charCodeAt(0));
  try {
    return new WebAssembly.Module(bytes);
  } catch {
    return bytes;
  }
}

async function start() {
  // The core compiles while the page writes its texts.
  const loading = wasmSource().then((wasm) => loadQuillaro({ wasm }));
  writePageTexts();
  nameBrowsersRegion();
  showCurrency();
  quillaro = await loading;
  writeCoreLabels(quillaro.labels());
  fillYears(new Date());
  document.getElementById('plan-link').addEventListener('click', (event) => reportFailure(openPlan(event)));
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    calculate({ remember: true });
  });
  saveButton.addEventListener('click', saveCsv);
  region.addEventListener('change', () => {
    showCurrency();
    plan?.showCurrency();
  });
  printButton.addEventListener('click', () => {
    document.body.dataset.print = 'schedule';
    window.print();
  });
  // Printed from the button or the browser's menu: every row.
  window.addEventListener('beforeprint', () => scheduleRows.finish());
  window.addEventListener('popstate', () => reportFailure(followAddress({ remember: false })));
  if (!(await followAddress({ remember: false }))) {
    fields.amount.focus();
    fields.amount.select();
  }
  await scheduleRows.written;
  // Once what the address asks for is on display; the plan's code then,
  // so that its link opens it at once.
  await new Promise((resolve) => setTimeout(resolve));
  fillRegions();
  await loadPlan().catch(() => null);
  document.documentElement.dataset.ready = 'true';
}

start().catch(() => {
  showMessage(programError());
});
