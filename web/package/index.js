// Quillaro's exact annuity-loan schedule for JavaScript: the C++ core compiled
// to WebAssembly, so that every browser and Node give the same bits as the
// desktop program, and the same texts for the same regional formats.
import createQuillaroCore from './quillaro-core.mjs';

const kWasmFile = 'quillaro-core.wasm';

// The core's request words and texts (web/wasm/module.cpp).
const Operation = Object.freeze({ validate: 0, calculate: 1, csv: 2, reportFigures: 3, moneyText: 4 });
const Status = Object.freeze({ done: 0, rejected: 1, noSchedule: 2, outOfCalendar: 3, failed: 4, malformedRequest: 5 });
const kFirstTextWord = 10;
const kTextCount = 7 + 12;
const kRequestWords = kFirstTextWord + 2 * kTextCount;
const kFields = Object.freeze(['amount', 'length', 'interest']);
const kPeriodicities = Object.freeze(['monthly', 'annually']);
const kRowNumbers = 6;
const kScheduleHeadNumbers = 9;
const kScheduleColumns = 5;
const kYearNumbers = 5;
const kYearlyColumns = 5;

// The payment currency of a region, for the currency symbol that Intl writes;
// a region missing here gets no symbol.
const kRegionCurrencies = Object.freeze({
  AR: 'ARS', AT: 'EUR', AU: 'AUD', BE: 'EUR', BG: 'BGN', BR: 'BRL', CA: 'CAD', CH: 'CHF', CL: 'CLP', CN: 'CNY',
  CO: 'COP', CY: 'EUR', CZ: 'CZK', DE: 'EUR', DK: 'DKK', EE: 'EUR', EG: 'EGP', ES: 'EUR', FI: 'EUR', FR: 'EUR',
  GB: 'GBP', GR: 'EUR', HK: 'HKD', HR: 'EUR', HU: 'HUF', ID: 'IDR', IE: 'EUR', IL: 'ILS', IN: 'INR', IS: 'ISK',
  IT: 'EUR', JP: 'JPY', KR: 'KRW', LT: 'EUR', LU: 'EUR', LV: 'EUR', MT: 'EUR', MX: 'MXN', MY: 'MYR', NG: 'NGN',
  NL: 'EUR', NO: 'NOK', NZ: 'NZD', PE: 'PEN', PH: 'PHP', PK: 'PKR', PL: 'PLN', PT: 'EUR', RO: 'RON', RS: 'RSD',
  RU: 'RUB', SA: 'SAR', SE: 'SEK', SG: 'SGD', SI: 'EUR', SK: 'EUR', TH: 'THB', TR: 'TRY', TW: 'TWD', UA: 'UAH',
  US: 'USD', VN: 'VND', ZA: 'ZAR',
});

const kSpace = /^[\s\u00a0\u202f]+$/u;

// The language of the platform: the browser's first language, or Node's.
function platformLocale() {
  if (typeof navigator === 'object' && navigator.languages && navigator.languages.length > 0) return navigator.languages[0];
  return new Intl.NumberFormat().resolvedOptions().locale;
}

function partIndex(parts, type) {
  return parts.findIndex((part) => part.type === type);
}

// glibc's flags for where the symbol and the sign stand, read off a formatted
// amount: what the core turns into its currency layouts, as it does for a
// locale of the C library.
function currencyFlags(parts) {
  const symbol = partIndex(parts, 'currency');
  const sign = partIndex(parts, 'minusSign');
  const digitsStart = parts.findIndex((part) => part.type === 'integer');
  let digitsEnd = digitsStart;
  parts.forEach((part, index) => {
    if (['integer', 'group', 'decimal', 'fraction'].includes(part.type)) digitsEnd = index;
  });
  const symbolPrecedes = symbol < digitsStart ? 1 : 0;
  const between = symbolPrecedes ? parts.slice(symbol + 1, digitsStart) : parts.slice(digitsEnd + 1, symbol);
  const separatedBySpace = between.some((part) => part.type === 'literal' && kSpace.test(part.value)) ? 1 : 0;
  let signPosition = 1;
  if (parts.some((part) => part.type === 'literal' && part.value.includes('('))) signPosition = 0;
  else if (sign >= 0) {
    const first = Math.min(symbol, digitsStart);
    const last = Math.max(symbol, digitsEnd);
    if (sign < first) signPosition = 1;
    else if (sign > last) signPosition = 2;
    else if (sign === symbol - 1 || (sign < symbol && !symbolPrecedes)) signPosition = 3;
    else signPosition = 4;
  }
  return { symbolPrecedes, separatedBySpace, signPosition };
}

/**
 * The regional formats of a BCP 47 language tag (by default the platform's),
 * as the platform's Intl gives them.
 */
export function regionalFormats(locale) {
  const tag = new Intl.NumberFormat(locale ?? platformLocale()).resolvedOptions().locale;
  const numberParts = new Intl.NumberFormat(tag, { useGrouping: true }).formatToParts(1234567.5);
  const region = new Intl.Locale(tag).maximize().region;
  const currency = kRegionCurrencies[region];
  let currencySymbol = '';
  let positive = { symbolPrecedes: 1, separatedBySpace: 0 };
  let negative = { symbolPrecedes: 1, separatedBySpace: 0, signPosition: 1 };
  if (currency) {
    const money = new Intl.NumberFormat(tag, { style: 'currency', currency });
    const positiveParts = money.formatToParts(1234.5);
    currencySymbol = positiveParts[partIndex(positiveParts, 'currency')].value;
    positive = currencyFlags(positiveParts);
    negative = currencyFlags(money.formatToParts(-1234.5));
  }
  const months = new Intl.DateTimeFormat(tag, { month: 'short', timeZone: 'UTC' });
  return {
    locale: tag,
    decimalMark: numberParts.find((part) => part.type === 'decimal')?.value ?? '.',
    groupSeparator: numberParts.find((part) => part.type === 'group')?.value ?? '',
    currencySymbol,
    positiveSymbolPrecedes: positive.symbolPrecedes,
    positiveSeparatedBySpace: positive.separatedBySpace,
    negativeSymbolPrecedes: negative.symbolPrecedes,
    negativeSeparatedBySpace: negative.separatedBySpace,
    negativeSignPosition: negative.signPosition,
    monthAbbreviations: Array.from({ length: 12 }, (_, month) => months.format(Date.UTC(2000, month, 1))),
  };
}

function checkText(value, name) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
  if (value.includes('\0')) throw new TypeError(`${name} must not hold a NUL character`);
  return value;
}

function checkFlag(value, name) {
  if (!Number.isInteger(value)) throw new TypeError(`${name} must be an integer`);
  return value;
}

function formatsTexts(formats) {
  if (typeof formats !== 'object' || formats === null) throw new TypeError('formats must be an object');
  const months = formats.monthAbbreviations;
  if (!Array.isArray(months) || months.length !== 12) throw new TypeError('monthAbbreviations must hold 12 texts');
  return [
    checkText(formats.decimalMark, 'decimalMark'),
    checkText(formats.groupSeparator, 'groupSeparator'),
    checkText(formats.currencySymbol, 'currencySymbol'),
    ...months.map((name, index) => checkText(name, `monthAbbreviations[${index}]`)),
  ];
}

function formatsFlags(formats) {
  return [
    checkFlag(formats.positiveSymbolPrecedes, 'positiveSymbolPrecedes'),
    checkFlag(formats.positiveSeparatedBySpace, 'positiveSeparatedBySpace'),
    checkFlag(formats.negativeSymbolPrecedes, 'negativeSymbolPrecedes'),
    checkFlag(formats.negativeSeparatedBySpace, 'negativeSeparatedBySpace'),
    checkFlag(formats.negativeSignPosition, 'negativeSignPosition'),
  ];
}

function entryWords(entry) {
  if (typeof entry !== 'object' || entry === null) throw new TypeError('entry must be an object');
  const periodIndex = kPeriodicities.indexOf(entry.periodicity ?? 'monthly');
  if (periodIndex < 0) throw new TypeError("periodicity must be 'monthly' or 'annually'");
  const startMonth = entry.startMonth;
  if (!Number.isInteger(startMonth) || startMonth < 1 || startMonth > 12)
    throw new TypeError('startMonth must be a whole number from 1 to 12');
  const startYear = typeof entry.startYear === 'number' ? String(entry.startYear) : entry.startYear;
  return {
    texts: [
      checkText(entry.amount, 'amount'),
      checkText(entry.length, 'length'),
      checkText(entry.interest, 'interest'),
      checkText(startYear, 'startYear'),
    ],
    periodIndex,
    startMonthIndex: startMonth - 1,
  };
}

// The texts of one answer: decoded as a whole, each cut from it when read.
class Texts {
  #whole;
  #ends;

  constructor(whole, ends) {
    // The ends count UTF-16 units; a whole of another length would cut every
    // text in the wrong place.
    if ((ends.length === 0 ? 0 : ends[ends.length - 1]) !== whole.length) throw new Error('the core answered malformed texts');
    this.#whole = whole;
    this.#ends = ends;
  }

  get length() {
    return this.#ends.length;
  }

  at(index) {
    if (index < 0 || index >= this.#ends.length) return undefined;
    return this.#whole.slice(index === 0 ? 0 : this.#ends[index - 1], this.#ends[index]);
  }

  slice(start, end) {
    const texts = [];
    for (let index = start; index < end; ++index) texts.push(this.at(index));
    return texts;
  }
}

function month(numbers, at) {
  return { year: numbers[at], month: numbers[at + 1] };
}

function terms(numbers) {
  return {
    amount: numbers[0],
    lengthYears: numbers[1],
    interestPercent: numbers[2],
    paymentsPerYear: numbers[3],
    startMonth: numbers[4],
    startYear: numbers[5],
  };
}

const kTermsNumbers = 6;

class Core {
  #module;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();
  #request = 0;
  #scratch = 0;
  #scratchSize = 0;

  constructor(module) {
    this.#module = module;
    module._quillaro_start();
    this.#request = module._malloc(kRequestWords * 4);
  }

  // Writes the request and runs it: the status, the doubles and the texts.
  run(operation, entry, formats, value = 0) {
    const words = entry ? entryWords(entry) : { texts: ['', '', '', ''], periodIndex: 0, startMonthIndex: 0 };
    const texts = [...words.texts, ...formatsTexts(formats)];
    const flags = formatsFlags(formats);
    const encoded = texts.map((text) => this.#encoder.encode(text));
    const total = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
    if (total + 1 > this.#scratchSize) {
      if (this.#scratch) this.#module._free(this.#scratch);
      this.#scratchSize = Math.max(1024, total + 1);
      this.#scratch = this.#module._malloc(this.#scratchSize);
    }
    const heap32 = this.#module.HEAP32;
    const base = this.#request >> 2;
    heap32[base] = operation;
    heap32[base + 1] = words.periodIndex;
    heap32[base + 2] = words.startMonthIndex;
    flags.forEach((flag, index) => {
      heap32[base + 3 + index] = flag;
    });
    const valueWords = new Int32Array(new Float64Array([value]).buffer);
    heap32[base + 8] = valueWords[0];
    heap32[base + 9] = valueWords[1];
    let at = this.#scratch;
    encoded.forEach((bytes, index) => {
      this.#module.HEAPU8.set(bytes, at);
      heap32[base + kFirstTextWord + 2 * index] = at;
      heap32[base + kFirstTextWord + 2 * index + 1] = bytes.length;
      at += bytes.length;
    });

    const module = this.#module;
    const status = module._quillaro_run(this.#request);
    const numbersAt = module._quillaro_result_numbers() >> 3;
    const numbers = module.HEAPF64.slice(numbersAt, numbersAt + module._quillaro_result_number_count());
    const textAt = module._quillaro_result_text();
    const text = this.#decoder.decode(module.HEAPU8.subarray(textAt, textAt + module._quillaro_result_text_size()));
    const endsAt = module._quillaro_result_text_ends() >> 2;
    const ends = module.HEAPU32.slice(endsAt, endsAt + module._quillaro_result_text_count());
    return { status, numbers, texts: new Texts(text, ends) };
  }
}

function failure(answer) {
  switch (answer.status) {
    case Status.rejected:
      return { ok: false, reason: 'rejected', field: kFields[answer.numbers[0]], message: answer.texts.at(0) };
    case Status.noSchedule:
      return { ok: false, reason: 'no-schedule', kind: answer.numbers[0] === 0 ? 'invalid-operation' : 'division-by-zero' };
    case Status.outOfCalendar:
      return { ok: false, reason: 'out-of-calendar', message: answer.texts.at(0) };
    default:
      return { ok: false, reason: 'failed', message: answer.texts.at(0) ?? '' };
  }
}

// A row of a schedule: a view of the answer's doubles and texts, so that a
// schedule of 1,200 rows costs no more objects than are read.
class ScheduleRow {
  #numbers;
  #texts;
  #index;
  #cells;

  constructor(numbers, texts, index) {
    this.#numbers = numbers;
    this.#texts = texts;
    this.#index = index;
  }

  #number(offset) {
    return this.#numbers[kTermsNumbers + kScheduleHeadNumbers + this.#index * kRowNumbers + offset];
  }

  get period() {
    return this.#number(0);
  }
  get interest() {
    return this.#number(1);
  }
  get principal() {
    return this.#number(2);
  }
  get balance() {
    return this.#number(3);
  }
  get paymentDate() {
    return { year: this.#number(4), month: this.#number(5) };
  }
  get cells() {
    if (this.#cells === undefined) {
      const texts = this.#texts;
      const first = this.#index * kScheduleColumns;
      this.#cells = [texts.at(first), texts.at(first + 1), texts.at(first + 2), texts.at(first + 3), texts.at(first + 4)];
    }
    return this.#cells;
  }

  toJSON() {
    const { period, interest, principal, balance, paymentDate, cells } = this;
    return { period, interest, principal, balance, paymentDate, cells };
  }
}

// What was paid in each calendar year: at most 101 of them, so plain objects.
function yearlyTotalsFrom(numbers, texts, yearCount, numbersAt, textsAt) {
  const years = new Array(yearCount);
  for (let index = 0; index < yearCount; ++index) {
    const at = numbersAt + index * kYearNumbers;
    const first = textsAt + index * kYearlyColumns;
    years[index] = {
      year: numbers[at],
      payments: numbers[at + 1],
      interestPaid: numbers[at + 2],
      principalPaid: numbers[at + 3],
      balanceAtYearEnd: numbers[at + 4],
      cells: texts.slice(first, first + kYearlyColumns),
    };
  }
  return years;
}

function scheduleFrom(answer, csv, figures) {
  const { numbers, texts } = answer;
  const head = kTermsNumbers;
  const yearCount = numbers[head + 8];
  const rowCount = (numbers.length - kTermsNumbers - kScheduleHeadNumbers - yearCount * kYearNumbers) / kRowNumbers;
  const rows = new Array(rowCount);
  for (let row = 0; row < rowCount; ++row) rows[row] = new ScheduleRow(numbers, texts, row);
  const summaryAt = rowCount * kScheduleColumns;
  const yearsAt = summaryAt + 6 + kScheduleColumns;
  const yearlyHeadingsAt = yearsAt + yearCount * kYearlyColumns;
  const summaryValuesAt = yearlyHeadingsAt + kYearlyColumns;
  return {
    terms: terms(numbers),
    payment: numbers[head],
    totalInterest: numbers[head + 1],
    totalPrincipal: numbers[head + 2],
    totalPeriods: numbers[head + 3],
    loanStart: month(numbers, head + 4),
    payOff: month(numbers, head + 6),
    headings: texts.slice(summaryAt + 6, summaryAt + 6 + kScheduleColumns),
    rows,
    summary: texts.slice(summaryAt, summaryAt + 6),
    summaryValues: texts.slice(summaryValuesAt, summaryValuesAt + 6),
    summaryLabels: texts.slice(summaryValuesAt + 6, summaryValuesAt + 12),
    yearlyHeadings: texts.slice(yearlyHeadingsAt, yearlyHeadingsAt + kYearlyColumns),
    yearlyTotals: yearlyTotalsFrom(numbers, texts, yearCount, head + kScheduleHeadNumbers + rowCount * kRowNumbers, yearsAt),
    csv,
    reportFigures: figures,
  };
}

function axisFrom(numbers, texts, cursor) {
  const top = numbers[cursor.number++];
  const count = numbers[cursor.number++];
  const ticks = [];
  for (let tick = 0; tick < count; ++tick) ticks.push({ position: numbers[cursor.number++], label: texts.at(cursor.text++) });
  return { top, ticks };
}

/** The core, loaded: every answer of the package comes from here. */
class Quillaro {
  #core;

  constructor(core) {
    this.#core = core;
  }

  validate(entry, formats) {
    const answer = this.#core.run(Operation.validate, entry, formats);
    if (answer.status !== Status.done) return failure(answer);
    return { ok: true, terms: terms(answer.numbers) };
  }

  calculate(entry, formats) {
    const answer = this.#core.run(Operation.calculate, entry, formats);
    if (answer.status !== Status.done) return failure(answer);
    const saved = { ...entry };
    const savedFormats = { ...formats, monthAbbreviations: [...formats.monthAbbreviations] };
    return {
      ok: true,
      schedule: scheduleFrom(
        answer,
        () => this.csv(saved, savedFormats),
        () => this.reportFigures(saved, savedFormats),
      ),
    };
  }

  csv(entry, formats) {
    const answer = this.#core.run(Operation.csv, entry, formats);
    if (answer.status !== Status.done) return failure(answer);
    return { ok: true, text: answer.texts.at(0), fileName: answer.texts.at(1) };
  }

  reportFigures(entry, formats) {
    const answer = this.#core.run(Operation.reportFigures, entry, formats);
    if (answer.status !== Status.done) return failure(answer);
    const { numbers, texts } = answer;
    const cursor = { number: kTermsNumbers, text: 5 };
    const balanceAxis = axisFrom(numbers, texts, cursor);
    const paymentAxis = axisFrom(numbers, texts, cursor);
    const dateTicks = [];
    const dateCount = numbers[cursor.number++];
    for (let tick = 0; tick < dateCount; ++tick)
      dateTicks.push({ position: numbers[cursor.number++], label: texts.at(cursor.text++) });
    const fileName = texts.at(cursor.text++);
    const entryValues = texts.slice(cursor.text, cursor.text + 5);
    const entryLabels = texts.slice(cursor.text + 5, cursor.text + 10);
    const legendLabels = texts.slice(cursor.text + 10, cursor.text + 13);
    cursor.text += 13;
    const summaryCount = numbers[cursor.number++];
    const chartSummary = texts.slice(cursor.text, cursor.text + summaryCount);
    const startBalance = numbers[cursor.number++];
    const count = numbers[cursor.number++];
    const seriesAt = cursor.number;
    const figure = (index) => numbers.subarray(seriesAt + index * count, seriesAt + (index + 1) * count);
    return {
      ok: true,
      entryLines: texts.slice(0, 5),
      entryValues,
      entryLabels,
      balanceAxis,
      paymentAxis,
      dateTicks,
      legendLabels,
      chartSummary,
      series: { startBalance, balance: figure(0), interest: figure(1), principal: figure(2), payment: figure(3) },
      fileName,
    };
  }

  formatMoney(value, formats) {
    if (typeof value !== 'number') throw new TypeError('value must be a number');
    return this.#core.run(Operation.moneyText, null, formats, value).texts.at(0);
  }
}

async function wasmBytes(source) {
  if (source instanceof WebAssembly.Module || source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return source;
  const url = source ?? new URL(kWasmFile, import.meta.url);
  const isNode = typeof process === 'object' && typeof process.versions?.node === 'string';
  if (isNode && (url instanceof URL ? url.protocol === 'file:' : !/^[a-z]+:/i.test(url))) {
    const { readFile } = await import('node:fs/promises');
    return readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`could not load ${url}: ${response.status}`);
  return response.arrayBuffer();
}

/**
 * Loads the core. By default its .wasm comes from beside this module; give
 * `wasm` (a URL, the bytes or a compiled WebAssembly.Module) to load it
 * from elsewhere.
 */
export async function loadQuillaro(options = {}) {
  const source = await wasmBytes(options.wasm);
  // Emscripten's loader waits for done(); a failure to instantiate would
  // leave it waiting, so it ends the race instead.
  let failed;
  const failure = new Promise((_, reject) => {
    failed = reject;
  });
  const module = await Promise.race([
    createQuillaroCore({
      instantiateWasm(imports, done) {
        const instantiated =
          source instanceof WebAssembly.Module
            ? WebAssembly.instantiate(source, imports).then((instance) => ({ instance, module: source }))
            : WebAssembly.instantiate(source, imports);
        instantiated.then(({ instance, module: compiled }) => done(instance, compiled), failed);
        return {};
      },
    }),
    failure,
  ]);
  return new Quillaro(new Core(module));
}
