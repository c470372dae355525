// Each schedule's yearly totals as the package hands them over: the core's
// doubles bit for bit, in the right fields and years, and texts that are the
// native quillaro-schedule's for the same amounts.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { glibcFormats, hexFloat, loadPackage, nativeSchedule, settingsA } from '../support.mjs';

const run = promisify(execFile);

let quillaro;
before(async () => {
  quillaro = await (await loadPackage()).loadQuillaro();
});

function scheduleOf(entry, formats = settingsA) {
  const answer = quillaro.calculate(entry, formats);
  assert.equal(answer.ok, true, JSON.stringify(answer));
  return answer.schedule;
}

const bits = (value) => Buffer.from(new Float64Array([value]).buffer).toString('hex');

// Equal as doubles, -0 and +0 told apart; the message shows the bits.
function assertSameDouble(actual, expected, what) {
  assert.ok(Object.is(actual, expected), `${what}: ${actual} (${bits(actual)}) is not ${expected} (${bits(expected)})`);
}

const kDecemberCentury = { amount: '150000', length: '100', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2024 };
const kAnnualDecade = { amount: '150000', length: '10', interest: '7', periodicity: 'annually', startMonth: 1, startYear: 2024 };
const kNothingLent = { amount: '0', length: '5', interest: '5', periodicity: 'monthly', startMonth: 1, startYear: 2024 };
const kReferenceEntry = { amount: '150000', length: '10', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };

// Expected values from a separate model in exact rational arithmetic over the
// rows' doubles (each step's sum rounded to 64 bits, then to 53); those of
// the longer loans are the core's own tests' (tests/core/yearly_totals_test.cpp).
const kYearCases = [
  {
    name: 'reference entry, first full year',
    entry: kReferenceEntry,
    years: 11,
    index: 1,
    expected: [2027, 12, '0x1.3b8902cb87d0cp+13', '0x1.519332fbeecb0p+13', '0x1.0e2d7c888c755p+17'],
    why: 'the year after a December start',
  },
  {
    name: 'reference entry, last year',
    entry: kReferenceEntry,
    years: 11,
    index: -1,
    expected: [2036, 11, '0x1.46f564b71c41ep+9', '0x1.211fed805d7abp+14', '0x1.bp-34'],
    why: 'eleven payments, ending on the residue of the last row',
  },
  {
    name: 'December start, first year',
    entry: kDecemberCentury,
    years: 101,
    index: 0,
    expected: [2024, 1, '0x1.b58p+9', '0x1.a14e0f33918p-1', '0x1.24f797ac7c332p+17'],
    why: 'a year of one payment, at the head of the years',
  },
  {
    name: 'December start, a full year',
    entry: kDecemberCentury,
    years: 101,
    index: 1,
    expected: [2025, 12, '0x1.481cf80558a4cp+13', '0x1.451a76041a6p+3', '0x1.24f28342a422ep+17'],
    why: 'twelve payments summed: interest and principal not swapped',
  },
  {
    name: 'December start, last year',
    entry: kDecemberCentury,
    years: 101,
    index: -1,
    expected: [2124, 11, '0x1.48d620542fe95p+8', '0x1.22c90867fb5dbp+13', '0x1.54598p-24'],
    why: 'behind 1,200 rows: the years start where the rows end',
  },
  {
    name: 'annual payments, last year',
    entry: kAnnualDecade,
    years: 10,
    index: -1,
    expected: [2033, 1, '0x1.5d4a64ecaabeap+10', '0x1.37ddda1c73e17p+14', '-0x1.cp-36'],
    why: 'a negative residue crosses as it is',
  },
  {
    name: 'nothing lent, last year',
    entry: kNothingLent,
    years: 5,
    index: -1,
    expected: [2028, 12, '0x0p+0', '0x0p+0', '0x0p+0'],
    why: 'an amount of 0 still has its years, each of +0',
  },
];

describe('the yearly doubles are the core\'s', () => {
  for (const { name, entry, years, index, expected, why } of kYearCases) {
    test(`${name}: ${why}`, () => {
      const { yearlyTotals } = scheduleOf(entry);
      assert.equal(yearlyTotals.length, years);
      const year = yearlyTotals.at(index);
      const [calendarYear, payments, interestPaid, principalPaid, balanceAtYearEnd] = expected;
      assert.equal(year.year, calendarYear);
      assert.equal(year.payments, payments);
      assertSameDouble(year.interestPaid, hexFloat(interestPaid), 'interestPaid');
      assertSameDouble(year.principalPaid, hexFloat(principalPaid), 'principalPaid');
      assertSameDouble(year.balanceAtYearEnd, hexFloat(balanceAtYearEnd), 'balanceAtYearEnd');
    });
  }
});

// The rows of quillaro-schedule for the entry, as tab-separated cells.
async function nativeRows(locale, entry) {
  const start = `${entry.startYear}-${String(entry.startMonth).padStart(2, '0')}`;
  const { stdout } = await run(nativeSchedule, ['--start', start, entry.amount, entry.length, entry.interest], {
    env: { LC_ALL: `${locale}.UTF-8` },
    encoding: 'utf8',
    maxBuffer: 1 << 24,
  });
  const [table, lines] = stdout.split('\n\n');
  return {
    rows: table.split('\n').slice(1).map((line) => line.split('\t')),
    summary: lines.split('\n').filter((line) => line.length > 0),
  };
}

describe('150000 over 10 years at 7 %, monthly from December 2026', () => {
  const kEntry = kReferenceEntry;

  test('eleven calendar years: one payment in the first, eleven in the last, each ending on its last row', () => {
    const { rows, yearlyTotals, yearlyHeadings } = scheduleOf(kEntry);
    assert.deepEqual(yearlyHeadings, ['Year', 'Payments', 'Interest Paid', 'Principal Paid', 'Balance at Year End']);
    assert.deepEqual(
      yearlyTotals.map(({ year, payments }) => [year, payments]),
      [[2026, 1], ...Array.from({ length: 9 }, (_, index) => [2027 + index, 12]), [2036, 11]],
    );
    // A year of one payment is that payment's row: 0 + x is x exactly.
    const [first] = yearlyTotals;
    assertSameDouble(first.interestPaid, rows[0].interest, 'first year interest');
    assertSameDouble(first.principalPaid, rows[0].principal, 'first year principal');
    assertSameDouble(first.interestPaid, 875, 'a month of 7 % on 150000');
    let lastRow = -1;
    for (const year of yearlyTotals) {
      lastRow += year.payments;
      assertSameDouble(year.balanceAtYearEnd, rows[lastRow].balance, `${year.year} balance`);
    }
    assert.equal(lastRow, rows.length - 1);
    assertSameDouble(yearlyTotals.at(-1).balanceAtYearEnd, rows.at(-1).balance, 'last balance');
  });

  for (const locale of ['en_US', 'de_DE', 'ja_JP']) {
    test(`${locale}: the texts are the native program's for the same amounts`, async () => {
      const formats = glibcFormats[locale];
      const { yearlyTotals } = scheduleOf(kEntry, formats);
      const native = await nativeRows(locale, kEntry);
      let lastRow = -1;
      for (const year of yearlyTotals) {
        lastRow += year.payments;
        assert.deepEqual(year.cells, [
          String(year.year),
          String(year.payments),
          quillaro.formatMoney(year.interestPaid, formats),
          quillaro.formatMoney(year.principalPaid, formats),
          native.rows[lastRow][3],
        ]);
      }
      // The first year is the first row, so its amounts are that row's cells.
      assert.deepEqual(yearlyTotals[0].cells.slice(2), native.rows[0].slice(1, 4));
    });
  }
});

test('a loan within one calendar year: its one year holds the schedule\'s totals, in the summary\'s texts', async () => {
  const entry = { amount: '150000', length: '1', interest: '7', periodicity: 'monthly', startMonth: 1, startYear: 2030 };
  const schedule = scheduleOf(entry, glibcFormats.en_US);
  assert.equal(schedule.yearlyTotals.length, 1);
  const [year] = schedule.yearlyTotals;
  assert.equal(year.payments, 12);
  assertSameDouble(year.interestPaid, schedule.totalInterest, 'interest');
  assertSameDouble(year.principalPaid, schedule.totalPrincipal, 'principal');
  const { summary } = await nativeRows('en_US', entry);
  assert.equal(`Total Interest: ${year.cells[2]}`, summary[0]);
  assert.equal(`Total Principal: ${year.cells[3]}`, summary[1]);
});
