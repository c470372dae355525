// What the web tests share: where the built package, page and data are, the
// reference tables, and regional formats given field by field.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repositoryRoot = path.resolve(here, '../..');
export const buildDirectory = process.env.QUILLARO_WEB_BUILD ?? path.join(repositoryRoot, 'build-web');
export const packageDirectory = path.join(buildDirectory, 'package');
export const siteDirectory = path.join(buildDirectory, 'site');
export const testData = path.join(repositoryRoot, 'tests/data');
export const nativeSchedule = process.env.QUILLARO_NATIVE_SCHEDULE || path.join(repositoryRoot, 'build/cli/quillaro-schedule');

export async function loadPackage() {
  return import(path.join(packageDirectory, 'index.js'));
}

// Rows of a tab-separated table, its "#" header line left out.
export function readTable(name) {
  return readFileSync(path.join(testData, name), 'utf8')
    .split('\n')
    .filter((line) => line.length > 0 && !line.startsWith('#'))
    .map((line) => line.split('\t'));
}

// A C99 hexadecimal floating-point literal such as -0x1.9472e749ba5e4p+21,
// read exactly (the tables hold doubles only).
export function hexFloat(text) {
  const match = /^([+-]?)0x([0-9a-f]+)(?:\.([0-9a-f]*))?p([+-]?\d+)$/i.exec(text.trim());
  if (!match) throw new Error(`not a hexadecimal float: ${text}`);
  const [, sign, whole, fraction = '', exponent] = match;
  const significand = BigInt(`0x${whole}${fraction}`);
  let power = Number(exponent) - 4 * fraction.length;
  let value = Number(significand);
  // Two steps, so that a subnormal result is not lost to an underflowing power.
  while (power < -1000) {
    value *= 2 ** -1000;
    power += 1000;
  }
  value *= 2 ** power;
  return sign === '-' ? -value : value;
}

const kEnglishMonths = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

// The core tests' settings A and B.
export const settingsA = {
  decimalMark: '.',
  groupSeparator: ',',
  currencySymbol: '$',
  // layouts 0 "$n" and 0 "($n)"
  positiveSymbolPrecedes: 1,
  positiveSeparatedBySpace: 0,
  negativeSymbolPrecedes: 1,
  negativeSeparatedBySpace: 0,
  negativeSignPosition: 0,
  monthAbbreviations: kEnglishMonths,
};
export const settingsB = {
  decimalMark: ',',
  groupSeparator: '.',
  currencySymbol: '€',
  // layouts 3 "n $" and 8 "-n $"
  positiveSymbolPrecedes: 0,
  positiveSeparatedBySpace: 1,
  negativeSymbolPrecedes: 0,
  negativeSeparatedBySpace: 1,
  negativeSignPosition: 1,
  monthAbbreviations: kEnglishMonths,
};

// glibc's settings for the four reference locales, field by field, as
// `locale -k` prints them (the test of these tables checks that).
export const glibcFormats = {
  en_US: {
    decimalMark: '.',
    groupSeparator: ',',
    currencySymbol: '$',
    positiveSymbolPrecedes: 1,
    positiveSeparatedBySpace: 0,
    negativeSymbolPrecedes: 1,
    negativeSeparatedBySpace: 0,
    negativeSignPosition: 1,
    monthAbbreviations: kEnglishMonths,
  },
  de_DE: {
    decimalMark: ',',
    groupSeparator: '.',
    currencySymbol: '€',
    positiveSymbolPrecedes: 0,
    positiveSeparatedBySpace: 1,
    negativeSymbolPrecedes: 0,
    negativeSeparatedBySpace: 1,
    negativeSignPosition: 1,
    monthAbbreviations: ['Jan', 'Feb', 'Mär', 'Apr', 'Mai', 'Jun', 'Jul', 'Aug', 'Sep', 'Okt', 'Nov', 'Dez'],
  },
  fr_FR: {
    decimalMark: ',',
    groupSeparator: '\u202f',
    currencySymbol: '€',
    positiveSymbolPrecedes: 0,
    positiveSeparatedBySpace: 1,
    negativeSymbolPrecedes: 0,
    negativeSeparatedBySpace: 1,
    negativeSignPosition: 1,
    monthAbbreviations: ['janv.', 'févr.', 'mars', 'avril', 'mai', 'juin', 'juil.', 'août', 'sept.', 'oct.', 'nov.', 'déc.'],
  },
  ja_JP: {
    decimalMark: '.',
    groupSeparator: ',',
    currencySymbol: '\uffe5',
    positiveSymbolPrecedes: 1,
    positiveSeparatedBySpace: 0,
    negativeSymbolPrecedes: 1,
    negativeSeparatedBySpace: 0,
    negativeSignPosition: 4,
    monthAbbreviations: [' 1月', ' 2月', ' 3月', ' 4月', ' 5月', ' 6月', ' 7月', ' 8月', ' 9月', '10月', '11月', '12月'],
  },
};

// An entry of the reference table as the package takes it.
export function entryOf(record) {
  const [, amount, length, interest, periodIndex, startMonthIndex, startYear] = record;
  return {
    amount,
    length,
    interest,
    periodicity: periodIndex === '1' ? 'annually' : 'monthly',
    startMonth: Number(startMonthIndex) + 1,
    startYear,
  };
}

// A catalogue of translations/ as the tests read it, apart from the build:
// translate(context, source) gives the finished translation, or the source
// when there is none (English); plural(context, source) the list of forms.
export async function readCatalogue(language) {
  const { XMLParser } = await import('fast-xml-parser');
  const parser = new XMLParser({
    ignoreAttributes: false,
    attributeNamePrefix: '',
    textNodeName: 'text',
    trimValues: false,
    parseTagValue: false,
    isArray: (name) => ['context', 'message', 'numerusform'].includes(name),
  });
  const file = path.join(repositoryRoot, 'translations', `quillaro_${language.replace('-', '_')}.ts`);
  const document = parser.parse(readFileSync(file, 'utf8'));
  const textOf = (node) => (typeof node === 'string' ? node : node?.text ?? '');
  const entries = new Map();
  for (const context of document.TS.context ?? [])
    for (const message of context.message ?? []) {
      const translation = message.translation;
      if (typeof translation === 'object' && translation.type === 'unfinished') continue;
      entries.set(
        `${textOf(context.name)}\u0004${textOf(message.source)}`,
        translation?.numerusform ? translation.numerusform.map(textOf) : textOf(translation),
      );
    }
  return {
    translate: (context, source) => {
      const translation = entries.get(`${context}\u0004${source}`);
      return typeof translation === 'string' && translation !== '' ? translation : source;
    },
    plural: (context, source) => entries.get(`${context}\u0004${source}`),
    has: (context, source) => entries.has(`${context}\u0004${source}`),
  };
}
