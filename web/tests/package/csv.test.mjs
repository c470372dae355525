// The package's CSV against the native quillaro-schedule --csv, byte for
// byte, for every reference entry in four regional formats: those of glibc
// given field by field to the package, the glibc locale to the program. The
// formats that Intl gives for en-US and de-DE must do the same.
import assert from 'node:assert/strict';
import { execFile, execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { existsSync } from 'node:fs';
import { before, describe, test } from 'node:test';

import { entryOf, glibcFormats, loadPackage, nativeSchedule, readTable } from '../support.mjs';

let quillaro;
let regionalFormats;
before(async () => {
  const module = await loadPackage();
  regionalFormats = module.regionalFormats;
  quillaro = await module.loadQuillaro();
});

const run = promisify(execFile);

async function native(locale, entry) {
  const argumentsList = ['--csv', '--start', `${entry.startYear}-${String(entry.startMonth).padStart(2, '0')}`];
  if (entry.periodicity === 'annually') argumentsList.push('--annually');
  argumentsList.push('--', entry.amount, entry.length, entry.interest);
  try {
    const { stdout } = await run(nativeSchedule, argumentsList, {
      env: { LC_ALL: `${locale}.UTF-8` },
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

describe('the field-by-field formats are glibc\'s', () => {
  for (const [locale, formats] of Object.entries(glibcFormats)) {
    test(locale, () => {
      const keywords = ['currency_symbol', 'p_cs_precedes', 'p_sep_by_space', 'n_cs_precedes', 'n_sep_by_space', 'n_sign_posn', 'thousands_sep', 'decimal_point', 'abmon'];
      const printed = execFileSync('locale', ['-k', ...keywords], { env: { LC_ALL: `${locale}.UTF-8` } }).toString('utf8');
      const value = (name) => {
        const line = printed.split('\n').find((text) => text.startsWith(`${name}=`)).slice(name.length + 1);
        return line.startsWith('"') ? line.slice(1, -1) : Number(line);
      };
      assert.deepEqual(
        {
          decimalMark: value('decimal_point'),
          groupSeparator: value('thousands_sep'),
          currencySymbol: value('currency_symbol'),
          positiveSymbolPrecedes: value('p_cs_precedes'),
          positiveSeparatedBySpace: value('p_sep_by_space'),
          negativeSymbolPrecedes: value('n_cs_precedes'),
          negativeSeparatedBySpace: value('n_sep_by_space'),
          negativeSignPosition: value('n_sign_posn'),
          monthAbbreviations: value('abmon').split(';'),
        },
        formats,
      );
    });
  }
});

describe('CSV equals quillaro-schedule --csv', () => {
  const entries = readTable('reference_entries.tsv').map(entryOf);
  for (const [locale, formats] of Object.entries(glibcFormats)) {
    test(`${locale}: every reference entry`, async () => {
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
      assert.ok(schedules >= 60, `only ${schedules} schedules compared`);
    });
  }
});

describe('formats from Intl give the native texts', () => {
  const entry = { amount: '150000', length: '10', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };
  const cases = [
    { tag: 'en-US', locale: 'en_US', entry },
    { tag: 'de-DE', locale: 'de_DE', entry },
    { tag: 'en-US', locale: 'en_US', entry: { ...entry, amount: '1234567.89', length: '100', interest: '3' } },
    { tag: 'de-DE', locale: 'de_DE', entry: { ...entry, amount: '1234567,89', periodicity: 'annually', length: '30' } },
  ];
  for (const { tag, locale, entry: typed } of cases) {
    test(`${tag}: ${typed.amount} over ${typed.length} years`, async () => {
      const answer = quillaro.csv(typed, regionalFormats(tag));
      assert.equal(answer.ok, true);
      assert.equal(answer.text, (await native(locale, typed)).csv);
    });
  }
});
