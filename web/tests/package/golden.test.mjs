// The package against the reference vectors: every entry's outcome and the
// schedule's doubles bit for bit, every text of the schedules that the
// tables spell out, and the money texts under two sets of formats.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { entryOf, hexFloat, loadPackage, readTable, settingsA, settingsB } from '../support.mjs';

let quillaro;
before(async () => {
  quillaro = await (await loadPackage()).loadQuillaro();
});

const kFailureKinds = { InvalidOperation: 'invalid-operation', DivisionByZero: 'division-by-zero' };

describe('reference entries', () => {
  for (const record of readTable('reference_entries.tsv')) {
    const [id, , , , , , , result, payment, totalInterest, totalPrincipal, lastBalance, periods] = record;
    test(`entry ${id}: ${result}`, () => {
      const answer = quillaro.calculate(entryOf(record), settingsA);
      if (result.startsWith('rejected ')) {
        assert.equal(answer.ok, false);
        assert.equal(answer.reason, 'rejected');
        assert.equal(answer.field, result.slice('rejected '.length).toLowerCase());
        return;
      }
      if (result in kFailureKinds) {
        assert.deepEqual(answer, { ok: false, reason: 'no-schedule', kind: kFailureKinds[result] });
        return;
      }
      assert.equal(result, 'schedule');
      assert.equal(answer.ok, true, JSON.stringify(answer));
      const { schedule } = answer;
      // Exact equality of doubles (===: the table writes every zero unsigned).
      const same = (actual, hex, name) => assert.ok(actual === hexFloat(hex), `${name}: ${actual}, expected ${hex}`);
      same(schedule.payment, payment, 'payment');
      same(schedule.totalInterest, totalInterest, 'total interest');
      same(schedule.totalPrincipal, totalPrincipal, 'total principal');
      same(schedule.rows.at(-1).balance, lastBalance, 'last balance');
      assert.equal(schedule.totalPeriods, Number(periods));
      assert.equal(schedule.rows.length, Number(periods));
    });
  }
});

describe('reference schedule texts under settings A', () => {
  const entries = new Map(readTable('reference_entries.tsv').map((record) => [record[0], record]));
  const expected = new Map();
  for (const [id, row, ...texts] of readTable('schedule_texts.tsv')) {
    if (!expected.has(id)) expected.set(id, { rows: [], summary: [] });
    if (row.startsWith('S')) expected.get(id).summary[Number(row.slice(1)) - 1] = texts[0];
    else expected.get(id).rows[Number(row) - 1] = texts;
  }
  for (const [id, { rows, summary }] of expected) {
    test(`entry ${id}`, () => {
      const answer = quillaro.calculate(entryOf(entries.get(id)), settingsA);
      assert.equal(answer.ok, true);
      assert.deepEqual(
        answer.schedule.rows.map((row) => row.cells),
        rows,
      );
      assert.deepEqual(answer.schedule.summary, summary);
    });
  }
});

test('money texts of the reference table under settings A and B', () => {
  const wrong = [];
  for (const [hex, , underA, underB] of readTable('money_texts.tsv')) {
    const value = hexFloat(hex);
    const textA = quillaro.formatMoney(value, settingsA);
    const textB = quillaro.formatMoney(value, settingsB);
    if (textA !== underA || textB !== underB) wrong.push(`${hex}: ${textA} | ${textB}, expected ${underA} | ${underB}`);
  }
  assert.deepEqual(wrong, []);
});
