// The package's CSV against the native quillaro-schedule --csv, byte for
// byte: for every reference entry in four regional formats given field by
// field (glibc's, checked against `locale -k`); for every reference entry in
// a sample of regions across scripts and layouts, and for a few entries in
// every region that the package offers, with the formats that
// regionalFormats() gives; and for the fallback of a tag that no locale of
// the C library fits. The program runs under LC_ALL of the same locale.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { existsSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { entryOf, glibcFormats, loadPackage, nativeSchedule, readTable } from '../support.mjs';

// Loaded before the tests are named: there is one test for each region.
const module = await loadPackage();
const { regionalFormats, regionalLocales } = module;
let quillaro;
before(async () => {
  quillaro = await module.loadQuillaro();
});

const run = promisify(execFile);

// locale: a name for LC_ALL; "de_DE" stands for de_DE.UTF-8.
async function native(locale, entry) {
  const argumentsList = ['--csv', '--start', `${entry.startYear}-${String(entry.startMonth).padStart(2, '0')}`];
  if (entry.periodicity === 'annually') argumentsList.push('--annually');
  argumentsList.push('--', entry.amount, entry.length, entry.interest);
  try {
    const { stdout } = await run(nativeSchedule, argumentsList, {
      env: { LC_ALL: locale.includes('.') ? locale : `${locale}.UTF-8` },
      encoding: 'utf8',
      maxBuffer: 1 << 24,
    });
    return { status: 0, csv: stdout };
  } catch (failure) {
    return { status: failure.code, csv: '' };
  }
}

// The reference amounts are written with "."; each region reads its own mark.
function inRegion(entry, formats) {
  return { ...entry, amount: entry.amount.replaceAll('.', formats.decimalMark) };
}

test('the native program is there', () => {
  assert.ok(existsSync(nativeSchedule), `no ${nativeSchedule}: build quillaro-schedule first`);
});

// The settings that `locale -k` prints for a locale, as the package's
// formats name them.
async function localeSettings(locale) {
  const keywords = ['currency_symbol', 'p_cs_precedes', 'p_sep_by_space', 'n_cs_precedes', 'n_sep_by_space', 'n_sign_posn', 'thousands_sep', 'decimal_point', 'abmon'];
  const { stdout: printed } = await run('locale', ['-k', ...keywords], { env: { LC_ALL: locale }, encoding: 'utf8' });
  const value = (name) => {
    const line = printed.split('\n').find((text) => text.startsWith(`${name}=`)).slice(name.length + 1);
    return line.startsWith('"') ? line.slice(1, -1) : Number(line);
  };
  return {
    decimalMark: value('decimal_point'),
    groupSeparator: value('thousands_sep'),
    currencySymbol: value('currency_symbol'),
    positiveSymbolPrecedes: value('p_cs_precedes'),
    positiveSeparatedBySpace: value('p_sep_by_space'),
    negativeSymbolPrecedes: value('n_cs_precedes'),
    negativeSeparatedBySpace: value('n_sep_by_space'),
    negativeSignPosition: value('n_sign_posn'),
    monthAbbreviations: value('abmon').split(';'),
  };
}

describe('the field-by-field formats are glibc\'s', () => {
  for (const [locale, formats] of Object.entries(glibcFormats)) {
    test(locale, async () => {
      assert.deepEqual(await localeSettings(`${locale}.UTF-8`), formats);
    });
  }
});

// Each entry in the program and in the package; the entries that give no
// schedule natively must give none here.
async function compareCsv(locale, formats, entries) {
  let schedules = 0;
  const regional = entries.map((reference) => inRegion(reference, formats));
  const outputs = [];
  // A few programs at a time: most of the time is their start.
  for (let first = 0; first < regional.length; first += 8)
    outputs.push(...(await Promise.all(regional.slice(first, first + 8).map((entry) => native(locale, entry)))));
  for (const [index, entry] of regional.entries()) {
    const expected = outputs[index];
    const answer = quillaro.csv(entry, formats);
    if (expected.status === 0) {
      assert.equal(answer.ok, true, `${JSON.stringify(entry)}: ${JSON.stringify(answer)}`);
      assert.equal(answer.text, expected.csv, JSON.stringify(entry));
      ++schedules;
    } else {
      assert.equal(answer.ok, false, `${JSON.stringify(entry)} gives no schedule natively`);
    }
  }
  return schedules;
}

const referenceEntries = readTable('reference_entries.tsv');
const entries = referenceEntries.map(entryOf);

describe('CSV equals quillaro-schedule --csv', () => {
  for (const [locale, formats] of Object.entries(glibcFormats)) {
    test(`${locale}: every reference entry`, async () => {
      const schedules = await compareCsv(locale, formats, entries);
      assert.ok(schedules >= 60, `only ${schedules} schedules compared`);
    });
  }
});

// The glibc locale name that a tag of regionalLocales() stands for, made
// here on its own: sr-Latn-RS is sr_RS.UTF-8@latin, ca-ES-valencia is
// ca_ES.UTF-8@valencia.
const kScriptModifiers = { Latn: 'latin', Cyrl: 'cyrillic', Deva: 'devanagari' };
function glibcName(tag) {
  const [language, ...subtags] = tag.split('-');
  const script = subtags.find((subtag) => /^[A-Z][a-z]{3}$/.test(subtag));
  const region = subtags.find((subtag) => /^[A-Z]{2}$/.test(subtag));
  const modifier = subtags.find((subtag) => subtag.length >= 5) ?? kScriptModifiers[script];
  return `${language}${region ? `_${region}` : ''}.UTF-8${modifier ? `@${modifier}` : ''}`;
}

// Regions across scripts, separators, symbol places and sign positions.
const kSampleRegions = [
  'fr-FR', 'en-GB', 'it-IT', 'zh-CN', 'ja-JP', 'fi-FI', 'de-CH', 'pt-PT', 'da-DK', 'nb-NO', 'es-MX', 'sv-SE',
  'tr-TR', 'he-IL', 'th-TH', 'fa-IR', 'sw-KE', 'ar-SA', 'hi-IN', 'ru-RU', 'ko-KR', 'sr-Latn-RS',
];
// Only the amount reads a regional format, and it is read first: an entry
// refused for its length or interest is refused alike in every region.
const regionalEntries = referenceEntries
  .filter((record) => !['rejected Length', 'rejected Interest'].includes(record[7]))
  .map(entryOf);

describe('CSV of regionalFormats() equals quillaro-schedule --csv', () => {
  for (const tag of kSampleRegions) {
    test(`${tag}: every reference entry that gives a schedule or is refused for its amount`, async () => {
      const formats = regionalFormats(tag);
      assert.equal(formats.locale, tag);
      const schedules = await compareCsv(glibcName(tag), formats, regionalEntries);
      assert.ok(schedules >= 60, `only ${schedules} schedules compared`);
    });
  }
});

// A balance that ends below zero, in large amounts and small (the negative
// layouts, the group separator), and a monthly schedule of more than a year
// (every month name).
const kFewEntryIds = ['6', '43', '129'];
const few = referenceEntries.filter((record) => kFewEntryIds.includes(record[0])).map(entryOf);

describe('every region offered is a UTF-8 locale of the C library, read as the program reads it', () => {

  test('the regions are those of `locale -a` whose character set is UTF-8', async () => {
    const { stdout } = await run(
      'sh',
      ['-c', 'for name in $(locale -a); do printf "%s %s\\n" "$name" "$(LC_ALL=$name locale charmap)"; done'],
      { encoding: 'utf8', maxBuffer: 1 << 24 },
    );
    const utf8 = new Set();
    for (const line of stdout.split('\n')) {
      const [name, charmap] = line.split(' ');
      const base = name?.replace(/\.[^@]*/, '');
      if (charmap === 'UTF-8' && !['C', 'POSIX'].includes(base)) {
        const [languageAndTerritory, modifier] = base.split('@');
        utf8.add(`${languageAndTerritory}.UTF-8${modifier ? `@${modifier}` : ''}`);
      }
    }
    assert.deepEqual(new Set(regionalLocales().map(glibcName)), utf8);
  });

  for (const tag of regionalLocales()) {
    test(tag, async () => {
      const formats = regionalFormats(tag);
      assert.equal(formats.locale, tag);
      const { locale, ...fields } = formats;
      assert.deepEqual(fields, await localeSettings(glibcName(tag)));
      assert.ok((await compareCsv(glibcName(tag), formats, few)) === few.length, 'an entry gave no schedule');
    });
  }
});

describe('regionalFormats()', () => {
  test('sw-KE: the Kenyan shilling as glibc writes it', () => {
    assert.equal(regionalFormats('sw-KE').currencySymbol, 'Ksh');
  });

  test('fa-IR: the Gregorian months as glibc writes them, not the Persian calendar\'s', () => {
    assert.deepEqual(regionalFormats('fa-IR').monthAbbreviations, [
      'ژانویه', 'فوریه', 'مارس', 'آوریل', 'مه', 'ژوئن', 'ژوئیه', 'اوت', 'سپتامبر', 'اكتبر', 'نوامبر', 'دسامبر',
    ]);
  });

  // A tag chooses the closest locale that the C library has.
  const kChoices = [
    ['sw-KE', 'sw-KE', 'the locale itself'],
    ['EN-gb', 'en-GB', 'in any case'],
    ['de', 'de-DE', 'a language alone: its main region'],
    ['pt', 'pt-BR', 'a language alone: its main region'],
    ['zh', 'zh-CN', 'a language alone: its main script and region'],
    ['de-US', 'de-DE', 'a region without that language: the language\'s main region'],
    ['de-CH-1996', 'de-CH', 'a variant the C library lacks'],
    ['sr', 'sr-RS', 'Serbian in its main script, Cyrillic'],
    ['sr-Latn', 'sr-Latn-RS', 'a script: the @latin locale'],
    ['uz-Cyrl', 'uz-Cyrl-UZ', 'a script: the @cyrillic locale'],
    ['uz', 'uz-UZ', 'Uzbek in its main script, Latin'],
    ['zh-Hant', 'zh-TW', 'a script: its main region'],
    ['zh-HK', 'zh-HK', 'the locale itself'],
    ['ca-ES-valencia', 'ca-ES-valencia', 'a variant: the @valencia locale'],
    ['ca-ES', 'ca-ES', 'no variant: the locale without one'],
    ['fa-AF', 'fa-IR', 'a region without that language'],
    ['es-419', 'es-ES', 'a region that is no country'],
    ['en-US-u-nu-arab', 'en-US', 'extensions do not matter'],
    ['tl', 'tl-PH', 'the language code as written, where Intl gives another (fil)'],
    ['iw', 'he-IL', 'a language code that Intl replaces'],
    ['no', 'nb-NO', 'a language that no locale has: its region\'s main language there'],
    ['gsw-CH', 'de-CH', 'a language that no locale has: its region\'s main language there'],
  ];
  for (const [tag, expected, why] of kChoices) {
    test(`${tag} chooses ${expected}: ${why}`, () => {
      assert.equal(regionalFormats(tag).locale, expected);
    });
  }

  // A tag that no locale fits gives what the program writes under a locale
  // the system lacks.
  for (const tag of ['tlh', 'und', 'xx-YY', 'not a tag', '']) {
    test(`${JSON.stringify(tag)}: the fallback`, async () => {
      const formats = regionalFormats(tag);
      assert.equal(formats.locale, 'und');
      assert.equal(formats.currencySymbol, '');
      assert.equal(await compareCsv('xx_YY.UTF-8', formats, few), few.length);
    });
  }

  test('each answer is a copy of its own', () => {
    const first = regionalFormats('de-DE');
    first.monthAbbreviations[0] = 'changed';
    first.currencySymbol = 'changed';
    assert.equal(regionalFormats('de-DE').monthAbbreviations[0], 'Jan');
    assert.equal(regionalFormats('de-DE').currencySymbol, '€');
  });
});
