// Quillaro's exact annuity-loan schedule for JavaScript: the C++ core compiled
// to WebAssembly, so that every browser and Node give the same bits as the
// desktop program, and the same texts for the same regional formats.
import createQuillaroCore from './quillaro-core.mjs';
import { kRegionalMonthLists, kRegionalTable } from './regional-formats.js';

const kWasmFile = 'quillaro-core.wasm';

// The package's names for the entry's pay periodicities, in the order of
// the core's PeriodIndex.
const kPeriodicities = Object.freeze(['monthly', 'annually']);

// The layout of the core's requests and answers, as the module describes it
// (quillaro_layout in web/wasm/module.cpp): read when the module is loaded,
// so that none of its numbers is written here. Every instance of this
// package's module has the same one.
let layout = null;
let layoutText = null;
let fieldNames = null;

function readLayout(module) {
  const at = module._quillaro_layout();
  const bytes = module.HEAPU8.subarray(at, module.HEAPU8.indexOf(0, at));
  const text = new TextDecoder().decode(bytes);
  if (layoutText !== null && text !== layoutText) throw new Error('this wasm is a Quillaro core of another build');
  if (layoutText === null) {
    layout = JSON.parse(text);
    if (layout.counts.periodicities !== kPeriodicities.length) throw new Error('the core knows other pay periodicities');
    fieldNames = [];
    for (const [name, index] of Object.entries(layout.fields)) fieldNames[index] = name;
    layoutText = text;
  }
}

// glibc's locale modifiers that name a script; any other is a variant
// (ca_ES@valencia is ca-ES-valencia).
const kModifierScripts = Object.freeze({ latin: 'Latn', cyrillic: 'Cyrl', devanagari: 'Deva' });
const kFallbackTag = 'und';

// The BCP 47 tag of a glibc locale name without its codeset: sr_RS@latin is
// sr-Latn-RS.
function tagOfLocaleName(name) {
  // Most have no modifier: the same name with a hyphen, without the arrays.
  if (!name.includes('@')) return name.replace('_', '-');
  const [base, modifier] = name.split('@');
  const [language, territory] = base.split('_');
  const script = modifier === undefined ? undefined : kModifierScripts[modifier];
  const variant = modifier !== undefined && script === undefined ? modifier : undefined;
  return [language, script, territory, variant].filter((subtag) => subtag !== undefined).join('-');
}

// Variant subtags, sorted: five to eight characters, or four from a digit.
function variantsOf(locale) {
  return locale.baseName
    .split('-')
    .slice(1)
    .filter((subtag) => subtag.length >= 5 || (subtag.length === 4 && /^\d/.test(subtag)))
    .sort()
    .join('-');
}

// The formats of a line of the table.
function formatsOfLine(line) {
  const [, decimalMark, groupSeparator, currencySymbol, flags, monthList] = line.split('|');
  const [positiveSymbolPrecedes, positiveSeparatedBySpace, negativeSymbolPrecedes, negativeSeparatedBySpace, negativeSignPosition] =
    flags.split(',').map(Number);
  return {
    decimalMark,
    groupSeparator,
    currencySymbol,
    positiveSymbolPrecedes,
    positiveSeparatedBySpace,
    negativeSymbolPrecedes,
    negativeSeparatedBySpace,
    negativeSignPosition,
    monthAbbreviations: kRegionalMonthLists[Number(monthList)].split('|'),
  };
}

// The formats of a record of the table, with its tag.
function formatsOf(record) {
  return { locale: record.tag, ...formatsOfLine(record.line) };
}

// The generated table, read on first use: the fallback, and each locale
// with its tag. A locale's formats are read from its line, and what Intl
// says of it asked, only when a tag of its language is looked up, so the
// first answer costs a few locales, not all.
let regionalIndex = null;
function regionalTable() {
  if (regionalIndex === null) {
    const [fallback, ...locales] = kRegionalTable.split('\n');
    regionalIndex = {
      fallback: { line: fallback, tag: kFallbackTag },
      locales: locales.map((line) => {
        const tag = tagOfLocaleName(line.slice(0, line.indexOf('|')));
        return { line, tag, lowerTag: tag.toLowerCase(), likely: null };
      }),
      byLanguage: null,
      chosen: new Map(),
    };
  }
  return regionalIndex;
}

// The listed locales of a language, by the code that the C library uses
// or the one Intl gives for it (cmn_TW for "cmn", tl_PH for "fil").
function localesOfLanguage(table, languages) {
  if (table.byLanguage === null) {
    table.byLanguage = new Map();
    for (const record of table.locales) {
      const language = record.tag.split('-')[0];
      if (!table.byLanguage.has(language)) table.byLanguage.set(language, []);
      table.byLanguage.get(language).push(record);
    }
  }
  return [...new Set(languages)].flatMap((language) => table.byLanguage.get(language) ?? []);
}

// The script and region that Intl fills in for a listed locale, its
// variants, and whether Intl leaves its tag as it is.
function likelyOf(record) {
  if (record.likely === null) {
    const locale = new Intl.Locale(record.tag);
    const likely = locale.maximize();
    record.likely = {
      script: likely.script,
      region: likely.region,
      variants: variantsOf(locale),
      canonical: locale.toString() === record.tag,
    };
  }
  return record.likely;
}

// The closest listed locale of one language: its script weighing most, then
// its region (or the language's main one), then the variants; among equals,
// the language code as written (tl is tl_PH, fil is fil_PH), then a locale
// whose tag Intl leaves as it is (zh-TW before cmn-TW).
function closestOfLanguage(table, likely, variants, asWritten) {
  const mainRegion = new Intl.Locale(likely.script ? `${likely.language}-${likely.script}` : likely.language).maximize().region;
  let chosen = null;
  let best = 0;
  for (const record of localesOfLanguage(table, [likely.language, asWritten])) {
    const listed = likelyOf(record);
    const score =
      1 +
      (listed.script === likely.script ? 64 : 0) +
      (listed.region === likely.region ? 32 : 0) +
      (listed.region === mainRegion ? 16 : 0) +
      (listed.variants === variants ? 8 : 0) +
      (record.tag.split('-')[0] === asWritten ? 4 : 0) +
      (listed.canonical ? 2 : 0);
    if (score > best) {
      best = score;
      chosen = record;
    }
  }
  return chosen;
}

// The listed locale for a BCP 47 tag, or null: the tag itself, else the
// closest of its language; for a language that none has, the locale of the
// region's main language in that region (gsw-CH is de_CH, no is nb_NO).
function chooseLocale(tag) {
  const table = regionalTable();
  if (table.chosen.has(tag)) return table.chosen.get(tag);
  const lowerTag = tag.toLowerCase();
  let chosen = table.locales.find((record) => record.lowerTag === lowerTag) ?? null;
  // Intl is asked only for a tag that no locale has as it is: its first use
  // loads the browser's language data, which a page's start waits for.
  let requested = null;
  if (chosen === null) {
    try {
      requested = new Intl.Locale(tag);
    } catch {
      // Not a tag: no locale.
    }
  }
  if (requested !== null && requested.language !== undefined && requested.language !== kFallbackTag) {
    const likely = requested.maximize();
    chosen = closestOfLanguage(table, likely, variantsOf(requested), tag.split(/[-_]/)[0].toLowerCase());
    if (chosen === null && likely.region !== undefined) {
      const regional = new Intl.Locale(`${kFallbackTag}-${likely.region}`).maximize();
      const candidate = closestOfLanguage(table, regional, '', regional.language);
      if (candidate !== null && likelyOf(candidate).region === likely.region) chosen = candidate;
    }
  }
  // Remembered for the page's every Calculate; bounded for a caller that
  // passes tags from anywhere.
  if (table.chosen.size >= 256) table.chosen.clear();
  table.chosen.set(tag, chosen);
  return chosen;
}

// The languages of the platform, first choice first: the browser's, or Node's.
function platformLocales() {
  if (typeof navigator === 'object' && navigator.languages && navigator.languages.length > 0) return navigator.languages;
  return [new Intl.NumberFormat().resolvedOptions().locale];
}

/**
 * The regional formats of a BCP 47 language tag (by default the platform's
 * language): those of the closest locale of the C library, as
 * quillaro-schedule reads them; the fallback formats if none is close.
 */
export function regionalFormats(locale) {
  let chosen = null;
  for (const tag of locale === undefined || locale === null ? platformLocales() : [locale]) {
    chosen = chooseLocale(String(tag));
    if (chosen !== null) break;
  }
  return formatsOf(chosen ?? regionalTable().fallback);
}

/** The BCP 47 tags of the C library's locales that regionalFormats() chooses among. */
export function regionalLocales() {
  return regionalTable().locales.map((record) => record.tag);
}

// A text for the core. An entry's text may hold anything, a NUL too: the
// core rejects what it cannot read as that field. A text longer than the
// core reads is refused here, before anything reaches the core (its exact
// length in UTF-8 is checked once encoded).
function checkText(value, name, { entry = false } = {}) {
  if (typeof value !== 'string') throw new TypeError(`${name} must be a string`);
  if (!entry && value.includes('\0')) throw new TypeError(`${name} must not hold a NUL character`);
  if (value.length > layout.texts.mostBytes) throw tooLong(name);
  return value;
}

function tooLong(name) {
  return new RangeError(`${name} is longer than the core reads (${layout.texts.mostBytes} bytes of UTF-8)`);
}

// The C library's flags are small integers; a number that a 32-bit word
// cannot hold is refused rather than cut.
function checkFlag(value, name) {
  if (!Number.isInteger(value) || value < -(2 ** 31) || value >= 2 ** 31)
    throw new TypeError(`${name} must be a whole number that fits in 32 bits`);
  return value;
}

// A JSON string, or a number.
const kJsonToken = /"(?:[^"\\]|\\.)*"|-?[0-9]+(?:\.[0-9]+)?(?:[eE][+-]?[0-9]+)?/g;

// The core's JSON parsed with every amount exact: a number that no double
// gives back as written (cents of more than 15 digits, such as
// 100999999999998.99) is kept as the string of its decimal, never rounded.
// Only a run of over 16 digits and points can be such a number: a text
// without one (nearly every plan) is parsed as it is.
function parseExactJson(text) {
  if (!/[0-9.]{17}/.test(text)) return JSON.parse(text);
  return JSON.parse(
    text.replace(kJsonToken, (token) => (token[0] === '"' || String(Number(token)) === token ? token : `"${token}"`)),
  );
}

// What the requests that take no entry give in its place.
const kNoEntry = Symbol('no entry');

// An entry's or formats' own members only: a member inherited from a
// prototype (Object.prototype.extra = '250', say) is none of the caller's.
function ownMembers(object, name) {
  if (typeof object !== 'object' || object === null) throw new TypeError(`${name} must be an object`);
  return Object.assign(Object.create(null), object);
}

// The names of a request's texts, in its order, for the messages: a loan's,
// and a plan's in the same places.
const kFormatsTextNames = [
  'decimalMark',
  'groupSeparator',
  'currencySymbol',
  ...Array.from({ length: 12 }, (_, index) => `monthAbbreviations[${index}]`),
];
const kTextNames = ['amount', 'length', 'interest', 'startYear', 'extra', 'lumps', ...kFormatsTextNames];
const kPlanTextNames = ['amount', 'term', 'rate', 'firstPayment', 'extra', 'lumps', ...kFormatsTextNames];

// The words of a request that are not a plan's.
const kNoPlan = Object.freeze({ paymentsPerYear: 0, compoundingPerYear: 0, rounding: 0, after: 0, hasExtra: 0 });

function formatsTexts(given) {
  const formats = ownMembers(given, 'formats');
  const months = formats.monthAbbreviations;
  if (!Array.isArray(months) || months.length !== 12) throw new TypeError('monthAbbreviations must hold 12 texts');
  return [
    checkText(formats.decimalMark, 'decimalMark'),
    checkText(formats.groupSeparator, 'groupSeparator'),
    checkText(formats.currencySymbol, 'currencySymbol'),
    ...months.map((name, index) => checkText(name, `monthAbbreviations[${index}]`)),
  ];
}

function formatsFlags(given) {
  const formats = ownMembers(given, 'formats');
  return [
    checkFlag(formats.positiveSymbolPrecedes, 'positiveSymbolPrecedes'),
    checkFlag(formats.positiveSeparatedBySpace, 'positiveSeparatedBySpace'),
    checkFlag(formats.negativeSymbolPrecedes, 'negativeSymbolPrecedes'),
    checkFlag(formats.negativeSeparatedBySpace, 'negativeSeparatedBySpace'),
    checkFlag(formats.negativeSignPosition, 'negativeSignPosition'),
  ];
}

function entryWords(given) {
  const entry = ownMembers(given, 'entry');
  const periodIndex = kPeriodicities.indexOf(entry.periodicity ?? 'monthly');
  if (periodIndex < 0) throw new TypeError("periodicity must be 'monthly' or 'annually'");
  const startMonth = entry.startMonth;
  if (!Number.isInteger(startMonth) || startMonth < 1 || startMonth > 12)
    throw new TypeError('startMonth must be a whole number from 1 to 12');
  // A year given as a number goes to the core as its text, which rejects
  // one that is not a whole number from 1 to 9999 as it rejects a text.
  const startYear = typeof entry.startYear === 'number' ? String(entry.startYear) : entry.startYear;
  if (typeof startYear !== 'string') throw new TypeError('startYear must be a number or a string');
  return {
    texts: [
      checkText(entry.amount, 'amount', { entry: true }),
      checkText(entry.length, 'length', { entry: true }),
      checkText(entry.interest, 'interest', { entry: true }),
      checkText(startYear, 'startYear', { entry: true }),
      '',
      '',
    ],
    names: kTextNames,
    periodIndex,
    startMonthIndex: startMonth - 1,
    plan: kNoPlan,
  };
}

// One of the words that the core's layout lists for a choice of the plan.
function planChoice(words, value, name, fallback) {
  const word = value ?? fallback;
  if (typeof word !== 'string' || !Object.hasOwn(words, word))
    throw new TypeError(`${name} must be one of ${Object.keys(words).map((known) => `'${known}'`).join(', ')}`);
  return words[word];
}

// A plan's request. The extra and the one-off payments are written as the
// command line's options are ("100@2027-01..2030-12", "5000@2028-06"), and
// read by the core's parsers; each one-off payment goes followed by a NUL,
// which none of them may hold.
function planWords(given, currentMonth) {
  const entry = ownMembers(given, 'entry');
  const paymentsPerYear = planChoice(layout.planFrequencies, entry.frequency, 'frequency', 'monthly');
  // 0: as the payments.
  const compoundingPerYear =
    entry.compounding === undefined || entry.compounding === null
      ? 0
      : planChoice(layout.planFrequencies, entry.compounding, 'compounding');
  const rounding = planChoice(layout.planRoundings, entry.rounding, 'rounding', 'half-up');
  const after = planChoice(layout.planAfters, entry.afterExtra, 'afterExtra', 'reduce-term');
  const firstPayment = entry.firstPayment ?? currentMonth();
  const hasExtra = entry.extra !== undefined && entry.extra !== null;
  const lumps = entry.lumps ?? [];
  if (!Array.isArray(lumps)) throw new TypeError('lumps must be an array of texts');
  // Every index, holes too: a refusal's index is the caller's own.
  let lumpsText = '';
  for (let index = 0; index < lumps.length; ++index) lumpsText += `${checkText(lumps[index], `lumps[${index}]`)}\0`;
  return {
    texts: [
      checkText(entry.amount, 'amount', { entry: true }),
      checkText(entry.term, 'term', { entry: true }),
      checkText(entry.rate, 'rate', { entry: true }),
      checkText(firstPayment, 'firstPayment', { entry: true }),
      hasExtra ? checkText(entry.extra, 'extra', { entry: true }) : '',
      lumpsText,
    ],
    names: kPlanTextNames,
    periodIndex: 0,
    startMonthIndex: 0,
    plan: { paymentsPerYear, compoundingPerYear, rounding, after, hasExtra: hasExtra ? 1 : 0 },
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

  // The texts from start to end, each cut where the last one ends: a row's
  // cells are read this way thousands of times.
  slice(start, end) {
    // Past the texts, as at() gives it: undefined.
    if (start < 0 || end > this.#ends.length) return Array.from({ length: Math.max(0, end - start) }, (_, index) => this.at(start + index));
    const whole = this.#whole;
    const ends = this.#ends;
    // Made at its length and filled in place: V8 grows an array that is
    // pushed to, which costs more than the texts themselves.
    const texts = new Array(end - start);
    let from = start === 0 ? 0 : ends[start - 1];
    for (let index = start; index < end; ++index) {
      const to = ends[index];
      texts[index - start] = whole.slice(from, to);
      from = to;
    }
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

class Core {
  #module;
  #encoder = new TextEncoder();
  #decoder = new TextDecoder();
  #request = 0;
  #scratch = 0;
  #scratchSize = 0;
  #value = new Float64Array(1);
  #valueWords = new Int32Array(this.#value.buffer);

  constructor(module) {
    this.#module = module;
    module._quillaro_start();
    readLayout(module);
    this.#request = module._malloc(layout.words.count * 4);
    if (this.#request === 0) throw new Error('the core has no memory for a request');
  }

  // Writes the request and runs it: the status, the doubles and the texts.
  // Requests without an entry may give a value (a money text's amount, a
  // month's year), a text in the entry's first place and a month index.
  // A plan gives its words made (planWords) in place of an entry.
  run(operation, entry, formats, { value = 0, text = '', secondText = '', monthIndex = 0, planRequest = null } = {}) {
    const words =
      planRequest ??
      (entry === kNoEntry
        ? { texts: [text, secondText, '', '', '', ''], names: kTextNames, periodIndex: 0, startMonthIndex: monthIndex, plan: kNoPlan }
        : entryWords(entry));
    const { words: at } = layout;
    const texts = [...words.texts, ...formatsTexts(formats)];
    if (texts.length !== layout.texts.count) throw new Error('the core expects another number of texts');
    const flags = formatsFlags(formats);
    // Written straight into the core's memory: a UTF-16 unit takes at most
    // three bytes of UTF-8, so the room is known before encoding.
    let room = 1;
    for (const text of texts) room += 3 * text.length;
    if (room > this.#scratchSize) {
      // The old room stays until the new one is there: a refused request
      // leaves the instance as it was.
      const size = Math.max(1024, room);
      const scratch = this.#module._malloc(size);
      if (scratch === 0) throw new RangeError(`the request's texts (${room} bytes at most) do not fit in the core's memory`);
      if (this.#scratch) this.#module._free(this.#scratch);
      this.#scratch = scratch;
      this.#scratchSize = size;
    }
    const heap8 = this.#module.HEAPU8;
    const heap32 = this.#module.HEAP32;
    const base = this.#request >> 2;
    let written = this.#scratch;
    texts.forEach((text, index) => {
      const bytes = text.length === 0 ? 0 : this.#encoder.encodeInto(text, heap8.subarray(written, written + 3 * text.length)).written;
      if (bytes > layout.texts.mostBytes) throw tooLong(words.names[index]);
      heap32[base + at.firstText + 2 * index] = written;
      heap32[base + at.firstText + 2 * index + 1] = bytes;
      written += bytes;
    });
    heap32[base + at.operation] = operation;
    heap32[base + at.periodIndex] = words.periodIndex;
    heap32[base + at.startMonthIndex] = words.startMonthIndex;
    heap32[base + at.planPaymentsPerYear] = words.plan.paymentsPerYear;
    heap32[base + at.planCompoundingPerYear] = words.plan.compoundingPerYear;
    heap32[base + at.planRounding] = words.plan.rounding;
    heap32[base + at.planAfter] = words.plan.after;
    heap32[base + at.planHasExtra] = words.plan.hasExtra;
    flags.forEach((flag, index) => {
      heap32[base + at.flags + index] = flag;
    });
    this.#value[0] = value;
    heap32[base + at.moneyValue] = this.#valueWords[0];
    heap32[base + at.moneyValue + 1] = this.#valueWords[1];

    const module = this.#module;
    const status = module._quillaro_run(this.#request);
    const numbersAt = module._quillaro_result_numbers() >> 3;
    const numbers = module.HEAPF64.slice(numbersAt, numbersAt + module._quillaro_result_number_count());
    const textAt = module._quillaro_result_text();
    const whole = this.#decoder.decode(module.HEAPU8.subarray(textAt, textAt + module._quillaro_result_text_size()));
    const endsAt = module._quillaro_result_text_ends() >> 2;
    const ends = module.HEAPU32.slice(endsAt, endsAt + module._quillaro_result_text_count());
    return { status, numbers, texts: new Texts(whole, ends) };
  }
}

function failure(answer) {
  switch (answer.status) {
    case layout.statuses.rejected:
      return { ok: false, reason: 'rejected', field: fieldNames[answer.numbers[0]], message: answer.texts.at(0) };
    case layout.statuses.noSchedule:
      return { ok: false, reason: 'no-schedule', kind: answer.numbers[0] === 0 ? 'invalid-operation' : 'division-by-zero' };
    case layout.statuses.outOfCalendar:
      return { ok: false, reason: 'out-of-calendar', message: answer.texts.at(0) };
    default:
      return { ok: false, reason: 'failed', message: answer.texts.at(0) ?? '' };
  }
}

// A row of a schedule: a view of the answer's doubles and texts, so that a
// schedule of 1,200 rows costs no more objects than are read. The rows of
// one schedule share the doubles, and texts(), which makes every row's
// cells on first use.
class ScheduleRow {
  #numbers;
  #at;
  #texts;
  #cellsAt;
  #cells = undefined;

  // numbers[at] is the row's first number; texts() gives the answer's
  // texts, where its cells start at cellsAt.
  constructor(numbers, at, texts, cellsAt) {
    this.#numbers = numbers;
    this.#at = at;
    this.#texts = texts;
    this.#cellsAt = cellsAt;
  }

  get period() {
    return this.#numbers[this.#at];
  }
  get interest() {
    return this.#numbers[this.#at + 1];
  }
  get principal() {
    return this.#numbers[this.#at + 2];
  }
  get balance() {
    return this.#numbers[this.#at + 3];
  }
  get paymentDate() {
    return { year: this.#numbers[this.#at + 4], month: this.#numbers[this.#at + 5] };
  }
  get cells() {
    this.#cells ??= this.#texts().slice(this.#cellsAt, this.#cellsAt + layout.counts.scheduleColumns);
    return this.#cells;
  }

  toJSON() {
    const { period, interest, principal, balance, paymentDate, cells } = this;
    return { period, interest, principal, balance, paymentDate, cells };
  }
}

// What was paid in one calendar year: its numbers at once, its cells when
// first read.
class YearlyTotal {
  #texts;
  #first;

  constructor(numbers, at, texts, first) {
    this.year = numbers[at];
    this.payments = numbers[at + 1];
    this.interestPaid = numbers[at + 2];
    this.principalPaid = numbers[at + 3];
    this.balanceAtYearEnd = numbers[at + 4];
    this.#texts = texts;
    this.#first = first;
  }

  get cells() {
    return this.#texts().slice(this.#first, this.#first + layout.counts.yearlyColumns);
  }

  toJSON() {
    return { ...this, cells: this.cells };
  }
}

// A schedule from calculate()'s numbers: its own members at once; its rows
// and yearly totals, views of those numbers, made when first read. Its
// texts come from the core the first time any of them is read, in two
// parts: texts.rows() gives the rows' cells, texts.summary() the summary
// lines, the yearly cells and the summary's values.
class Schedule {
  #source;
  #rowCount;
  #yearCount;
  #yearsNumbersAt;
  #yearsAt;
  #summaryValuesAt;
  #rows = null;
  #yearlyTotals = null;

  constructor(answer, labels, texts, csv, figures) {
    const { numbers } = answer;
    const { counts } = layout;
    const head = counts.terms;
    const yearCount = numbers[head + 8];
    const rowCount = (numbers.length - counts.terms - counts.scheduleHead - yearCount * counts.year) / counts.row;
    this.#source = {
      numbers,
      rowsAt: head + counts.scheduleHead,
      rowNumbers: counts.row,
      rowTexts: texts.rows,
      summaryTexts: texts.summary,
    };
    this.#rowCount = rowCount;
    this.#yearCount = yearCount;
    this.#yearsNumbersAt = head + counts.scheduleHead + rowCount * counts.row;
    // Where the summary's texts answer holds each part, after its lines.
    this.#yearsAt = counts.summaryLines;
    this.#summaryValuesAt = this.#yearsAt + yearCount * counts.yearlyColumns;
    this.terms = terms(numbers);
    this.payment = numbers[head];
    this.totalInterest = numbers[head + 1];
    this.totalPrincipal = numbers[head + 2];
    this.totalPeriods = numbers[head + 3];
    this.loanStart = month(numbers, head + 4);
    this.payOff = month(numbers, head + 6);
    this.headings = [...labels.columnHeadings];
    this.summaryLabels = [...labels.summaryLabels];
    this.yearlyHeadings = [...labels.yearlyHeadings];
    this.csv = csv;
    this.reportFigures = figures;
  }

  get rows() {
    if (this.#rows === null) {
      const rows = new Array(this.#rowCount);
      const { numbers, rowsAt, rowNumbers, rowTexts } = this.#source;
      const columns = layout.counts.scheduleColumns;
      for (let row = 0; row < rows.length; ++row)
        rows[row] = new ScheduleRow(numbers, rowsAt + row * rowNumbers, rowTexts, row * columns);
      this.#rows = rows;
    }
    return this.#rows;
  }
  set rows(rows) {
    this.#rows = rows;
  }

  get yearlyTotals() {
    if (this.#yearlyTotals === null) {
      const { counts } = layout;
      const { numbers, summaryTexts } = this.#source;
      const years = new Array(this.#yearCount);
      for (let year = 0; year < years.length; ++year)
        years[year] = new YearlyTotal(
          numbers,
          this.#yearsNumbersAt + year * counts.year,
          summaryTexts,
          this.#yearsAt + year * counts.yearlyColumns,
        );
      this.#yearlyTotals = years;
    }
    return this.#yearlyTotals;
  }
  set yearlyTotals(years) {
    this.#yearlyTotals = years;
  }

  get summary() {
    return this.#source.summaryTexts().slice(0, layout.counts.summaryLines);
  }

  get summaryValues() {
    return this.#source.summaryTexts().slice(this.#summaryValuesAt, this.#summaryValuesAt + layout.counts.summaryLines);
  }

  // Every member, as when all were the object's own.
  toJSON() {
    const { terms, payment, totalInterest, totalPrincipal, totalPeriods, loanStart, payOff, headings } = this;
    const { rows, summary, summaryValues, summaryLabels, yearlyHeadings, yearlyTotals } = this;
    return { terms, payment, totalInterest, totalPrincipal, totalPeriods, loanStart, payOff, headings, rows, summary, summaryValues, summaryLabels, yearlyHeadings, yearlyTotals };
  }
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
  #labels = null;
  #neutral = null;

  constructor(core) {
    this.#core = core;
  }

  // The core's labels are the same for every answer: asked for once.
  #englishLabels() {
    if (this.#labels === null) {
      const { texts } = this.#core.run(layout.operations.labels, kNoEntry, this.#plainFormats());
      const { counts } = layout;
      let at = 0;
      const take = (count) => texts.slice(at, (at += count));
      this.#labels = {
        columnHeadings: take(counts.scheduleColumns),
        yearlyHeadings: take(counts.yearlyColumns),
        entryLabels: take(counts.entryLines),
        summaryLabels: take(counts.summaryLines),
        legendLabels: take(counts.legendItems),
        periodicityNames: take(counts.periodicities),
        planColumnHeadings: take(counts.planColumns),
        planYearlyHeadings: take(counts.planYearColumns),
        planSummaryLabels: take(counts.planSummaryItems),
        planSummaryKeys: take(counts.planSummaryItems),
        planEntryLabels: take(counts.planEntryItems),
        planFrequencyNames: take(Object.keys(layout.planFrequencies).length),
        planRoundingNames: take(Object.keys(layout.planRoundings).length),
        planAfterNames: take(Object.keys(layout.planAfters).length),
        planChartLines: take(counts.planChartLines),
        planReportTitle: take(1),
        planComparisonHeadings: take(2),
        planCompoundingAsPayments: take(1),
        planComparedItems: take(counts.planComparedItems),
      };
    }
    return this.#labels;
  }

  validate(entry, formats) {
    const answer = this.#core.run(layout.operations.validate, entry, formats);
    if (answer.status !== layout.statuses.done) return failure(answer);
    return { ok: true, terms: terms(answer.numbers) };
  }

  calculate(entry, formats) {
    const answer = this.#core.run(layout.operations.calculate, entry, formats);
    if (answer.status !== layout.statuses.done) return failure(answer);
    const saved = { ...entry };
    const savedFormats = { ...formats, monthAbbreviations: [...formats.monthAbbreviations] };
    // Each part's texts from one call into the core, made when first read:
    // the rows' cells, or the summary and the years.
    const textsOf = (operation) => {
      let texts = null;
      return () => {
        if (texts === null) {
          const textsAnswer = this.#core.run(operation, saved, savedFormats);
          // The same entry gave a schedule a moment ago; anything else is the core's failure.
          if (textsAnswer.status !== layout.statuses.done) throw new Error(`the core gave no texts: ${textsAnswer.texts.at(0)}`);
          texts = textsAnswer.texts;
        }
        return texts;
      };
    };
    return {
      ok: true,
      schedule: new Schedule(
        answer,
        this.#englishLabels(),
        { rows: textsOf(layout.operations.scheduleTexts), summary: textsOf(layout.operations.summaryTexts) },
        () => this.csv(saved, savedFormats),
        () => this.reportFigures(saved, savedFormats),
      ),
    };
  }

  csv(entry, formats) {
    const answer = this.#core.run(layout.operations.csv, entry, formats);
    if (answer.status !== layout.statuses.done) return failure(answer);
    return { ok: true, text: answer.texts.at(0), fileName: answer.texts.at(1) };
  }

  reportFigures(entry, formats) {
    const answer = this.#core.run(layout.operations.reportFigures, entry, formats);
    if (answer.status !== layout.statuses.done) return failure(answer);
    const { numbers, texts } = answer;
    const { counts } = layout;
    const cursor = { number: counts.terms, text: counts.entryLines };
    const balanceAxis = axisFrom(numbers, texts, cursor);
    const paymentAxis = axisFrom(numbers, texts, cursor);
    const dateTicks = [];
    const dateCount = numbers[cursor.number++];
    for (let tick = 0; tick < dateCount; ++tick)
      dateTicks.push({ position: numbers[cursor.number++], label: texts.at(cursor.text++) });
    const fileName = texts.at(cursor.text++);
    const take = (count) => texts.slice(cursor.text, (cursor.text += count));
    const entryValues = take(counts.entryLines);
    const { entryLabels, legendLabels } = this.#englishLabels();
    const summaryCount = numbers[cursor.number++];
    const chartSummary = texts.slice(cursor.text, cursor.text + summaryCount);
    const startBalance = numbers[cursor.number++];
    const count = numbers[cursor.number++];
    const seriesAt = cursor.number;
    const figure = (index) => numbers.subarray(seriesAt + index * count, seriesAt + (index + 1) * count);
    return {
      ok: true,
      entryLines: texts.slice(0, counts.entryLines),
      entryValues,
      entryLabels: [...entryLabels],
      balanceAxis,
      paymentAxis,
      dateTicks,
      legendLabels: [...legendLabels],
      chartSummary,
      series: { startBalance, balance: figure(0), interest: figure(1), principal: figure(2), payment: figure(3) },
      fileName,
    };
  }

  /**
   * A lender's plan: the same document as quillaro-schedule --plan --json
   * gives (entry, summary, rows, yearlyTotals), parsed; or the member that
   * the plan refused, as the command line names it.
   */
  plan(entry, formats) {
    const answer = this.#core.run(layout.operations.plan, kNoEntry, formats, { planRequest: this.#planRequest(entry) });
    if (answer.status === layout.statuses.rejected)
      return { ok: false, reason: 'rejected', field: answer.texts.at(1), message: answer.texts.at(0) };
    if (answer.status !== layout.statuses.done) return failure(answer);
    return { ok: true, plan: parseExactJson(answer.texts.at(0)) };
  }

  // The plan's request, its first payment this month where the entry names none.
  #planRequest(entry) {
    return planWords(entry, () => {
      const now = new Date();
      return this.monthText(now.getFullYear(), now.getMonth() + 1);
    });
  }

  // A plan's refusal: the reason and the member, the reason's English
  // pattern and arguments, and for a one-off payment which one of the list.
  #planRefusal(answer) {
    if (answer.status !== layout.statuses.rejected) return failure(answer);
    const { texts, numbers } = answer;
    const refusal = {
      ok: false,
      reason: 'rejected',
      field: texts.at(1),
      message: texts.at(0),
      pattern: texts.at(2),
      arguments: texts.slice(3, 3 + numbers[0]),
    };
    // The extra's or the one-off payment's part at fault: its amount or a month.
    const part = texts.at(3 + numbers[0]);
    if (part !== '') refusal.part = part;
    if (numbers.length > 1) refusal.lump = numbers[1];
    return refusal;
  }

  /**
   * What a page shows of a plan, every text in the regional formats: the
   * entry's parts, the summary's texts and, where there are extras, those
   * of the same loan without them; the chart of both balances; the yearly
   * totals' and the rows' cells as quillaro-schedule --plan --csv writes them.
   */
  planReport(entry, formats) {
    const answer = this.#core.run(layout.operations.planReport, kNoEntry, formats, { planRequest: this.#planRequest(entry) });
    if (answer.status !== layout.statuses.done) return this.#planRefusal(answer);
    const { numbers, texts } = answer;
    const { counts } = layout;
    const labels = this.#englishLabels();
    const cursor = { number: 0, text: 0 };
    const nextNumber = () => numbers[cursor.number++];
    const nextText = () => texts.at(cursor.text++);
    const takeTexts = (count) => texts.slice(cursor.text, (cursor.text += count));
    const itemNames = ['amount', 'term', 'rate', 'frequency', 'compounding', 'firstPayment', 'rounding', 'extra', 'lump', 'after'];
    const entryParts = [];
    const itemCount = nextNumber();
    for (let index = 0; index < itemCount; ++index) {
      const item = nextNumber();
      const argumentCount = nextNumber();
      const pattern = nextText();
      entryParts.push({ item: itemNames[item], label: labels.planEntryLabels[item], pattern, arguments: takeTexts(argumentCount) });
    }
    const summaryOf = (values) => Object.fromEntries(labels.planSummaryKeys.map((key, index) => [key, values[index]]));
    const hasWithout = nextNumber() === 1;
    const summary = summaryOf(takeTexts(counts.planSummaryItems));
    const summaryWithoutExtras = hasWithout ? summaryOf(takeTexts(counts.planSummaryItems)) : null;
    // This plan's labels: savings below zero are named as the extra they are.
    const summaryLabels = summaryOf(takeTexts(counts.planSummaryItems));
    const startBalance = nextNumber();
    const figures = () => {
      const count = nextNumber();
      const list = numbers.slice(cursor.number, cursor.number + count);
      cursor.number += count;
      return list;
    };
    const balance = figures();
    const balanceWithout = figures();
    const balanceAxis = axisFrom(numbers, texts, cursor);
    const dateTicks = [];
    const dateCount = nextNumber();
    for (let tick = 0; tick < dateCount; ++tick) dateTicks.push({ position: nextNumber(), label: nextText() });
    const chartSummary = takeTexts(nextNumber());
    const rowsOf = (count, columns) => Array.from({ length: count }, () => takeTexts(columns));
    const yearlyCells = rowsOf(nextNumber(), counts.planYearColumns);
    const rowCells = rowsOf(nextNumber(), counts.planColumns);
    return {
      ok: true,
      entry: entryParts,
      summary,
      summaryWithoutExtras,
      comparedItems: [...labels.planComparedItems],
      summaryLabels,
      chart: {
        startBalance,
        balance,
        balanceWithout: hasWithout ? balanceWithout : null,
        balanceAxis,
        dateTicks,
        lineLabels: [...labels.planChartLines],
        summary: chartSummary,
      },
      yearlyHeadings: [...labels.planYearlyHeadings],
      yearlyCells,
      headings: [...labels.planColumnHeadings],
      rowCells,
    };
  }

  /** The plan as quillaro-schedule --plan --csv writes it, and the name offered for its file. */
  planCsv(entry, formats) {
    const answer = this.#core.run(layout.operations.planCsv, kNoEntry, formats, { planRequest: this.#planRequest(entry) });
    if (answer.status !== layout.statuses.done) return this.#planRefusal(answer);
    return { ok: true, text: answer.texts.at(0), fileName: answer.texts.at(1) };
  }

  // Formats for the requests whose answer has no regional text: the
  // fallback's, taken as they are rather than chosen for a tag.
  #plainFormats() {
    this.#neutral ??= formatsOf(regionalTable().fallback);
    return this.#neutral;
  }

  labels() {
    // Labels only: the summary's member names are the plan's words, not texts to show.
    const { planSummaryKeys, planComparedItems, ...labels } = this.#englishLabels();
    const copied = Object.fromEntries(Object.entries(labels).map(([name, texts]) => [name, [...texts]]));
    [copied.planReportTitle] = labels.planReportTitle;
    [copied.planCompoundingAsPayments] = labels.planCompoundingAsPayments;
    return copied;
  }

  /** The plan's choices, each word that its entry takes with its English name, in the order a list offers them. */
  planChoices() {
    const labels = this.#englishLabels();
    const byWord = (words, names) => Object.fromEntries(Object.keys(words).map((word, index) => [word, names[index]]));
    return {
      frequency: byWord(layout.planFrequencies, labels.planFrequencyNames),
      rounding: byWord(layout.planRoundings, labels.planRoundingNames),
      afterExtra: byWord(layout.planAfters, labels.planAfterNames),
    };
  }

  /** The start years an entry offers around the given year, as the window offers them. */
  startYears(currentYear) {
    if (!Number.isInteger(currentYear)) throw new TypeError('currentYear must be a whole number');
    const { before, after } = layout.startYears;
    return Array.from({ length: before + after + 1 }, (_, index) => currentYear - before + index);
  }

  formatMoney(value, formats) {
    if (typeof value !== 'number') throw new TypeError('value must be a number');
    return this.#core.run(layout.operations.moneyText, kNoEntry, formats, { value }).texts.at(0);
  }

  /** A month written "YYYY-MM" (the years 1 to 9999), as the command line reads it; null for anything else. */
  readMonth(text) {
    checkText(text, 'text');
    const answer = this.#core.run(layout.operations.readMonth, kNoEntry, this.#plainFormats(), { text });
    if (answer.status !== layout.statuses.done) return null;
    return month(answer.numbers, 0);
  }

  /**
   * The plan's term from two fields as typed, years and months, in the
   * term's grammar ("30", "360m", "5y6m"), and the field a refusal of it
   * points at: a field that holds no number goes alone, as typed.
   */
  planTerm(years, months) {
    checkText(years, 'years');
    checkText(months, 'months');
    const answer = this.#core.run(layout.operations.planTerm, kNoEntry, this.#plainFormats(), { text: years, secondText: months });
    return { term: answer.texts.at(0), field: answer.numbers[0] === 1 ? 'months' : 'years' };
  }

  /** A term as the command line writes it, as its two fields: "5y6m" gives { years: '5', months: '6' }; null for another form. */
  readPlanTerm(text) {
    const fields = this.#readPlanText(layout.operations.readPlanTerm, text);
    return fields && { years: fields[0], months: fields[1] };
  }

  /** A recurring extra as the command line writes it, as its fields: the amount as written and its months ('' where absent); null for another form. */
  readPlanExtra(text) {
    const fields = this.#readPlanText(layout.operations.readPlanExtra, text);
    return fields && { amount: fields[0], firstMonth: fields[1], lastMonth: fields[2] };
  }

  /** A one-off payment AMOUNT@YYYY-MM as its fields: the amount as written and the month; null for another form. */
  readPlanLump(text) {
    const fields = this.#readPlanText(layout.operations.readPlanLump, text);
    return fields && { amount: fields[0], month: fields[1] };
  }

  #readPlanText(operation, text) {
    checkText(text, 'text');
    const answer = this.#core.run(operation, kNoEntry, this.#plainFormats(), { text });
    return answer.status === layout.statuses.done ? answer.texts.slice(0, answer.texts.length) : null;
  }

  /** The month as the command line and readMonth write it: "2026-01". */
  monthText(year, monthNumber) {
    if (!Number.isInteger(year) || year < 1 || year > 9999) throw new TypeError('year must be a whole number from 1 to 9999');
    if (!Number.isInteger(monthNumber) || monthNumber < 1 || monthNumber > 12)
      throw new TypeError('month must be a whole number from 1 to 12');
    const answer = this.#core.run(layout.operations.monthText, kNoEntry, this.#plainFormats(), {
      value: year,
      monthIndex: monthNumber - 1,
    });
    return answer.texts.at(0);
  }
}

async function wasmBytes(source) {
  if (source instanceof WebAssembly.Module || source instanceof ArrayBuffer || ArrayBuffer.isView(source)) return source;
  if (source !== undefined && source !== null && typeof source !== 'string' && !(source instanceof URL))
    throw new TypeError('wasm must be a URL, a path, the bytes or a WebAssembly.Module');
  const url = source ?? new URL(kWasmFile, import.meta.url);
  const isNode = typeof process === 'object' && typeof process.versions?.node === 'string';
  if (isNode && (url instanceof URL ? url.protocol === 'file:' : !/^[a-z]+:/i.test(url))) {
    const { readFile } = await import('node:fs/promises');
    return readFile(url);
  }
  const response = await fetch(url);
  if (!response.ok) throw new Error(`could not load ${url}: ${response.status}`);
  return response;
}

// Compiled while it downloads where the server names it application/wasm;
// from the whole download where it does not.
function instantiate(source, imports) {
  if (source instanceof WebAssembly.Module)
    return WebAssembly.instantiate(source, imports).then((instance) => ({ instance, module: source }));
  if (typeof Response === 'function' && source instanceof Response) {
    if (typeof WebAssembly.instantiateStreaming === 'function')
      return WebAssembly.instantiateStreaming(source.clone(), imports).catch(() =>
        source.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports)),
      );
    return source.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
  }
  return WebAssembly.instantiate(source, imports);
}

function notTheCore(cause) {
  return new Error(`the wasm given is not the Quillaro core: ${cause?.message ?? cause}`, { cause });
}

/**
 * Loads the core. By default its .wasm comes from beside this module; give
 * `wasm` (a URL, the bytes or a compiled WebAssembly.Module) to load it
 * from elsewhere. Rejects, and never hangs, when that is not the core.
 */
export async function loadQuillaro(options = {}) {
  if (typeof options !== 'object' || options === null) throw new TypeError('options must be an object');
  const source = await wasmBytes(options.wasm);
  // Emscripten's loader waits for done(); a failure to instantiate, or a
  // module that is not the core (done() then throws in the loader), would
  // leave it waiting, so it ends the race instead.
  let failed;
  const failure = new Promise((_, reject) => {
    failed = (cause) => reject(notTheCore(cause));
  });
  const module = await Promise.race([
    createQuillaroCore({
      instantiateWasm(imports, done) {
        instantiate(source, imports).then(({ instance, module: compiled }) => {
          try {
            done(instance, compiled);
          } catch (cause) {
            failed(cause);
          }
        }, failed);
        return {};
      },
    }),
    failure,
  ]);
  try {
    return new Quillaro(new Core(module));
  } catch (cause) {
    throw notTheCore(cause);
  }
}
