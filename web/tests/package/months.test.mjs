// The package reads and writes a month "YYYY-MM" as quillaro-schedule's
// --start does, through the core's one grammar: the same texts accepted,
// the same refused, the same month written back.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { before, test } from 'node:test';

import { loadPackage, nativeSchedule } from '../support.mjs';

const run = promisify(execFile);
let quillaro;
before(async () => {
  quillaro = await (await loadPackage()).loadQuillaro();
});

// The program's entry's start for --start text (one payment, so that the
// last month of the calendar gives a schedule), or null when it refuses it.
async function programStart(text) {
  try {
    const { stdout } = await run(nativeSchedule, ['--json', '--annually', `--start=${text}`, '1000', '1', '1'], {
      env: { LC_ALL: 'C.UTF-8' },
      encoding: 'utf8',
    });
    return JSON.parse(stdout).entry.start;
  } catch (failure) {
    assert.equal(failure.code, 2, `--start=${text}: ${failure.stderr}`);
    return null;
  }
}

const kMonths = [
  ['plain', '2026-12', { year: 2026, month: 12 }, '2026-12'],
  ['an early year in four digits', '0007-03', { year: 7, month: 3 }, '0007-03'],
  ['first month of the calendar', '0001-01', { year: 1, month: 1 }, '0001-01'],
  ['last year of the calendar', '9999-12', { year: 9999, month: 12 }, '9999-12'],
  // Four year digits and two month digits only: '27-1' is no year 27.
  ['short year and month', '27-1', null],
  ['short year', '7-03', null],
  ['short month', '2027-1', null],
  ['year 0', '0000-06', null],
  ['past the calendar', '10000-01', null],
  ['a year too large to hold', '99999999999999999999-01', null],
  ['month 13', '2026-13', null],
  ['month 0', '2026-00', null],
  ['three month digits', '2026-001', null],
  ['a full-width digit', '\uff12026-01', null],
  ['a sign', '+2026-01', null],
  ['a day', '2026-01-05', null],
  ['no dash', '202601', null],
  ['empty', '', null],
];

for (const [name, text, read, written] of kMonths) {
  test(`${name}: ${JSON.stringify(text)}`, async () => {
    assert.deepEqual(quillaro.readMonth(text), read);
    const start = await programStart(text);
    if (read === null) {
      assert.equal(start, null, 'the program accepts what the package refuses');
    } else {
      assert.equal(quillaro.monthText(read.year, read.month), written);
      assert.equal(start, written, 'the program reads another month');
    }
  });
}

test('monthText refuses what is not a month of the calendar', () => {
  for (const [year, month] of [[0, 1], [10000, 1], [2026.5, 1], [2026, 0], [2026, 13], [2026, 1.5], [NaN, 1], ['2026', 1]])
    assert.throws(() => quillaro.monthText(year, month), TypeError, `${year}-${month}`);
});

test('readMonth wants a string', () => {
  assert.throws(() => quillaro.readMonth(202601), TypeError);
});
