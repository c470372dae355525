// The rows of a schedule are views that cut their texts from the answer's
// one decoded text at ends counted in UTF-16 units, and read their numbers
// from its one array. Each row, and the summary, is held against the same
// schedule's CSV (one text, never cut) and against the money texts of its
// own doubles, in formats whose texts take one to four bytes a character in
// UTF-8.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { glibcFormats, loadPackage, settingsA } from '../support.mjs';

let quillaro;
before(async () => {
  quillaro = await (await loadPackage()).loadQuillaro();
});

// A character beyond the 16-bit range is two UTF-16 units and four bytes.
const kCoin = '\u{1fa99}';
const kFormats = [
  { name: 'en_US', formats: glibcFormats.en_US, why: 'one byte a character: the ends are byte counts' },
  { name: 'fr_FR', formats: glibcFormats.fr_FR, why: 'é in two bytes, the narrow no-break space and € in three' },
  { name: 'ja_JP', formats: glibcFormats.ja_JP, why: 'months and yen sign in three bytes' },
  {
    name: 'four-byte symbol and months',
    formats: { ...settingsA, currencySymbol: kCoin, monthAbbreviations: settingsA.monthAbbreviations.map((name) => `${name}${kCoin}`) },
    why: 'a surrogate pair in every money and date text',
  },
];

// The records of a CSV text: fields split at commas outside quotes.
function csvRecords(text) {
  return text
    .split('\r\n')
    .filter((line) => line.length > 0)
    .map((line) => [...line.matchAll(/"((?:[^"]|"")*)"|([^,]*)/g)].filter((match) => match.index === 0 || line[match.index - 1] === ',').map((match) => (match[1] ?? match[2]).replaceAll('""', '"')));
}

describe('every row of the 1,200-row schedule', () => {
  for (const { name, formats, why } of kFormats) {
    test(`${name}: ${why}`, () => {
      const entry = { amount: '150000', length: '100', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };
      const answer = quillaro.calculate(entry, formats);
      assert.equal(answer.ok, true);
      const { rows, headings, summary } = answer.schedule;
      const [csvHeadings, ...records] = csvRecords(answer.schedule.csv().text);
      assert.deepEqual(headings, csvHeadings);
      assert.equal(rows.length, 1200);
      // The summary lines follow the rows, one field each.
      assert.deepEqual(records.slice(rows.length), summary.map((line) => [line]));
      const wrong = [];
      rows.forEach((row, index) => {
        const money = [row.interest, row.principal, row.balance].map((value) => quillaro.formatMoney(value, formats));
        const monthIndex = 11 + index;
        const date = { year: 2026 + Math.floor(monthIndex / 12), month: (monthIndex % 12) + 1 };
        if (JSON.stringify(row.cells) !== JSON.stringify(records[index])) wrong.push(`row ${index + 1} cells: ${row.cells}`);
        else if (JSON.stringify(money) !== JSON.stringify(row.cells.slice(1, 4))) wrong.push(`row ${index + 1} doubles: ${money}`);
        else if (row.period !== index + 1 || JSON.stringify(row.paymentDate) !== JSON.stringify(date))
          wrong.push(`row ${index + 1}: period ${row.period}, date ${JSON.stringify(row.paymentDate)}`);
      });
      assert.deepEqual(wrong.slice(0, 5), []);
    });
  }
});

test('a row reads the same each time, and JSON gives its plain fields', () => {
  const { schedule } = quillaro.calculate({ amount: '1000', length: '1', interest: '5', startMonth: 1, startYear: 2030 }, settingsA);
  const row = schedule.rows[3];
  assert.equal(row.cells, row.cells);
  assert.deepEqual(JSON.parse(JSON.stringify(row)), {
    period: 4,
    interest: row.interest,
    principal: row.principal,
    balance: row.balance,
    paymentDate: { year: 2030, month: 4 },
    cells: [...row.cells],
  });
});

// The rows and the years are made when first read, once: every read gives
// the same objects, and JSON gives every member of the schedule.
test('a schedule gives the same rows each time, and JSON gives all its members', () => {
  const { schedule } = quillaro.calculate({ amount: '1000', length: '2', interest: '5', startMonth: 11, startYear: 2030 }, settingsA);
  assert.equal(schedule.rows, schedule.rows);
  assert.equal(schedule.yearlyTotals, schedule.yearlyTotals);
  const json = JSON.parse(JSON.stringify(schedule));
  assert.deepEqual(Object.keys(json), [
    'terms', 'payment', 'totalInterest', 'totalPrincipal', 'totalPeriods', 'loanStart', 'payOff', 'headings',
    'rows', 'summary', 'summaryValues', 'summaryLabels', 'yearlyHeadings', 'yearlyTotals',
  ]);
  assert.equal(json.rows.length, 24);
  assert.deepEqual(json.rows[23], JSON.parse(JSON.stringify(schedule.rows[23])));
  assert.deepEqual(json.summary, schedule.summary);
  assert.deepEqual(json.yearlyTotals.map((year) => year.cells), schedule.yearlyTotals.map((year) => year.cells));
  // A caller may put its own list in their place.
  schedule.rows = schedule.rows.slice(0, 2);
  assert.equal(schedule.rows.length, 2);
});

// The texts are made when first read, from the schedule's own entry and
// formats: not from whatever the core answered last, nor from formats that
// the caller changed afterwards.
test('texts read late are the schedule\'s own', () => {
  const entry = { amount: '1000', length: '1', interest: '5', startMonth: 1, startYear: 2030 };
  const formats = { ...settingsA, monthAbbreviations: [...settingsA.monthAbbreviations] };
  const early = quillaro.calculate(entry, formats).schedule;
  const expected = {
    cells: early.rows.map((row) => row.cells),
    summary: early.summary,
    summaryValues: early.summaryValues,
    years: early.yearlyTotals.map((year) => year.cells),
  };
  const late = quillaro.calculate(entry, formats).schedule;
  formats.currencySymbol = 'X';
  formats.monthAbbreviations[0] = 'Y';
  entry.amount = '2000';
  quillaro.calculate({ ...entry, length: '3' }, formats).schedule.rows.forEach((row) => row.cells);
  assert.deepEqual(late.rows.map((row) => row.cells), expected.cells);
  assert.deepEqual(late.summary, expected.summary);
  assert.deepEqual(late.summaryValues, expected.summaryValues);
  assert.deepEqual(late.yearlyTotals.map((year) => year.cells), expected.years);
  assert.deepEqual(JSON.parse(JSON.stringify(late.yearlyTotals[0])), { ...JSON.parse(JSON.stringify(early.yearlyTotals[0])) });
  assert.equal(JSON.parse(JSON.stringify(late.yearlyTotals[0])).cells.length, 5);
});

// The rows' cells and the other texts come from the core in calls of their
// own: whichever is read first, each part is the same.
test('the summary and the years read before the rows are those read after them', () => {
  const entry = { amount: '250000', length: '3', interest: '6', startMonth: 7, startYear: 2027 };
  const rowsFirst = quillaro.calculate(entry, settingsA).schedule;
  const cells = rowsFirst.rows.map((row) => row.cells);
  const summaryFirst = quillaro.calculate(entry, settingsA).schedule;
  const parts = (schedule) => ({
    summary: schedule.summary,
    summaryValues: schedule.summaryValues,
    years: schedule.yearlyTotals.map((year) => year.cells),
  });
  assert.deepEqual(parts(summaryFirst), parts(rowsFirst));
  assert.deepEqual(summaryFirst.rows.map((row) => row.cells), cells);
  assert.equal(summaryFirst.yearlyTotals.length, 4);
  assert.equal(summaryFirst.summaryValues[2], '36');
});
