// The package under input that a careless or hostile caller gives: every
// refusal names its cause, and no call leaves the instance corrupted or a
// promise unsettled.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { loadPackage } from '../support.mjs';

const pkg = await loadPackage();
const { loadQuillaro, regionalFormats } = pkg;
const formats = regionalFormats('en-US');
const kEntry = { amount: '150000', length: '10', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };
const kMostBytes = 1 << 24;

const unhandled = [];
const onUnhandled = (reason) => unhandled.push(reason);
process.on('unhandledRejection', onUnhandled);
after(() => {
  process.off('unhandledRejection', onUnhandled);
  assert.deepEqual(unhandled, [], 'a promise was rejected with no one to hear it');
});

let quillaro;
let fresh;
before(async () => {
  quillaro = await loadQuillaro();
  fresh = await loadQuillaro();
});

// The instance answers as a fresh one does: the whole CSV of an entry.
function assertStillWhole(instance) {
  assert.deepEqual(instance.csv(kEntry, formats), fresh.csv(kEntry, formats));
}

describe('texts longer than the core reads', () => {
  const cases = [
    ['an amount one byte over', { amount: 'a'.repeat(kMostBytes + 1) }, /^amount is longer than the core reads/],
    // Within the limit in UTF-16 units, over it in UTF-8.
    ['a length over in UTF-8 only', { length: '\u20ac'.repeat(kMostBytes / 3 + 1) }, /^length is longer/],
    ['a start year over', { startYear: '1'.repeat(kMostBytes + 1) }, /^startYear is longer/],
  ];
  for (const [name, change, message] of cases) {
    test(`${name}: a RangeError naming it, the instance unharmed`, () => {
      assert.throws(() => quillaro.calculate({ ...kEntry, ...change }, formats), (error) => {
        assert.ok(error instanceof RangeError);
        assert.match(error.message, message);
        return true;
      });
      assertStillWhole(quillaro);
    });
  }

  test('a format text over the limit is named too', () => {
    const months = [...formats.monthAbbreviations];
    months[3] = 'x'.repeat(kMostBytes + 1);
    assert.throws(() => quillaro.csv(kEntry, { ...formats, monthAbbreviations: months }), /monthAbbreviations\[3\] is longer/);
    assertStillWhole(quillaro);
  });

  test('every entry text at the limit: the core answers, and again afterwards', () => {
    const long = '9'.repeat(kMostBytes);
    const one = `${'0'.repeat(kMostBytes - 1)}1`;
    const answer = quillaro.validate({ ...kEntry, amount: one, length: long, interest: long, startYear: long }, formats);
    assert.deepEqual(answer, { ok: false, reason: 'rejected', field: 'length', message: 'Loan length is not valid.' });
    assertStillWhole(quillaro);
  });
});

describe('a plan among the loans', () => {
  const kPlan = { amount: '100000', term: '1y', rate: '5', firstPayment: '2027-01', extra: '10', lumps: ['500@2027-06'] };

  const cases = [
    ['a term one byte over', { term: 'a'.repeat(kMostBytes + 1) }, /^term is longer than the core reads/],
    ['a first payment over in UTF-8 only', { firstPayment: '\u20ac'.repeat(kMostBytes / 3 + 1) }, /^firstPayment is longer/],
    // Each within the limit, over it together.
    ['one-off payments over together', { lumps: ['1'.repeat(kMostBytes / 2), '1'.repeat(kMostBytes / 2)] }, /^lumps is longer/],
  ];
  for (const [name, change, message] of cases)
    test(`${name}: a RangeError naming it, the instance unharmed`, () => {
      assert.throws(() => quillaro.plan({ ...kPlan, ...change }, formats), (error) => {
        assert.ok(error instanceof RangeError);
        assert.match(error.message, message);
        return true;
      });
      assertStillWhole(quillaro);
      assert.deepEqual(quillaro.plan(kPlan, formats), fresh.plan(kPlan, formats));
    });

  test('a loan after a plan, and a plan after a loan, answer as on a fresh instance', () => {
    const planned = quillaro.plan(
      { ...kPlan, frequency: 'quarterly', rounding: 'up', afterExtra: 'recast', lumps: ['500@2027-07'] },
      formats,
    );
    assert.equal(planned.ok, true);
    assertStillWhole(quillaro);
    assert.deepEqual(quillaro.plan(kPlan, formats), fresh.plan(kPlan, formats));
  });
});

describe('members that are not the caller\'s own', () => {
  const kPlan = { amount: '100000', term: '1y', rate: '5', firstPayment: '2027-01' };
  // A member on Object.prototype is seen by every object literal; none of
  // them is read, for a plan, a loan or the formats.
  const inherited = [
    ['extra', '250'],
    ['lumps', ['500@2027-06']],
    ['frequency', 'quarterly'],
    ['interest', '9'],
    ['decimalMark', ','],
  ];
  for (const [name, value] of inherited)
    test(`Object.prototype.${name} changes no answer`, () => {
      const plan = quillaro.plan(kPlan, formats);
      const loan = quillaro.calculate(kEntry, formats).schedule.summary;
      Object.prototype[name] = value;
      try {
        assert.deepEqual(quillaro.plan(kPlan, { ...formats }), plan);
        assert.deepEqual(quillaro.calculate({ ...kEntry }, { ...formats }).schedule.summary, loan);
      } finally {
        delete Object.prototype[name];
      }
    });

  test('a hole in the one-off payments is named by its own index', () => {
    // eslint-disable-next-line no-sparse-arrays
    assert.throws(() => quillaro.plan({ ...kPlan, lumps: [, , 'x@2027-03'] }, formats), /^TypeError: lumps\[0\] must be a string/);
    const refused = quillaro.planReport({ ...kPlan, lumps: ['1@2027-02', '1@2027-03', 'x@2027-03'] }, formats);
    assert.equal(refused.lump, 2);
  });
});

describe('loadQuillaro with what is not the core', () => {
  const emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
  const cases = [
    ['the empty module', emptyModule],
    ['the empty module compiled', new WebAssembly.Module(emptyModule)],
    ['bytes that are no wasm', new TextEncoder().encode('<!doctype html>')],
  ];
  for (const [name, wasm] of cases) {
    test(`${name}: rejects, saying so`, { timeout: 20000 }, async () => {
      await assert.rejects(loadQuillaro({ wasm }), /^Error: the wasm given is not the Quillaro core/);
    });
  }

  const wrongTypes = [
    ['null options', null, /^TypeError: options must be an object/],
    ['a number for the wasm', { wasm: 5 }, /^TypeError: wasm must be/],
    ['an object for the wasm', { wasm: {} }, /^TypeError: wasm must be/],
  ];
  for (const [name, options, message] of wrongTypes) {
    test(`${name}: a TypeError`, async () => {
      await assert.rejects(loadQuillaro(options), message);
    });
  }

  test('a failed load leaves other instances whole', () => {
    assertStillWhole(quillaro);
  });
});

describe('the entry and the formats checked like any argument', () => {
  const typeErrors = [
    ['calculate(null)', () => quillaro.calculate(null, formats), /entry must be an object/],
    ['validate(undefined)', () => quillaro.validate(undefined, formats), /entry must be an object/],
    ['csv of a string', () => quillaro.csv('150000', formats), /entry must be an object/],
    ['a start year that is an object', () => quillaro.validate({ ...kEntry, startYear: {} }, formats), /startYear must be/],
    ['an amount that is a number', () => quillaro.validate({ ...kEntry, amount: 150000 }, formats), /amount must be a string/],
    ['a flag of 2**32 + 1', () => quillaro.csv(kEntry, { ...formats, negativeSignPosition: 2 ** 32 + 1 }), /negativeSignPosition must be a whole number that fits in 32 bits/],
    ['a flag of -(2**31) - 1', () => quillaro.csv(kEntry, { ...formats, positiveSymbolPrecedes: -(2 ** 31) - 1 }), /positiveSymbolPrecedes/],
  ];
  for (const [name, call, message] of typeErrors) {
    test(`${name}: a TypeError naming it`, () => {
      assert.throws(call, (error) => error instanceof TypeError && message.test(error.message));
    });
  }

  const startYearRejection = { ok: false, reason: 'rejected', field: 'startYear', message: 'Start year is not valid.' };
  for (const startYear of [2026.5, NaN, Infinity, 'abc', '', -1, 0, 10000, '1e3']) {
    test(`start year ${JSON.stringify(String(startYear))}: the start year's rejection`, () => {
      assert.deepEqual(quillaro.validate({ ...kEntry, startYear }, formats), startYearRejection);
      assert.deepEqual(quillaro.calculate({ ...kEntry, startYear }, formats), startYearRejection);
    });
  }

  test('the fields come first, in the entry order', () => {
    assert.equal(quillaro.validate({ ...kEntry, interest: 'x', startYear: 'x' }, formats).field, 'interest');
  });

  test('the first and last years of the calendar are years', () => {
    assert.equal(quillaro.validate({ ...kEntry, startYear: 1 }, formats).ok, true);
    assert.equal(quillaro.validate({ ...kEntry, startYear: '9999', length: '0' }, formats).ok, true);
  });

  test('a NUL in an entry text is that field\'s rejection', () => {
    assert.deepEqual(quillaro.calculate({ ...kEntry, amount: '150000\0' }, formats), {
      ok: false,
      reason: 'rejected',
      field: 'amount',
      message: 'Loan amount is not valid.',
    });
    assert.equal(quillaro.calculate({ ...kEntry, length: '\0' }, formats).field, 'length');
  });
});

test('the suggested file name takes at most 255 bytes', () => {
  const answer = quillaro.csv({ ...kEntry, amount: `150000${'0'.repeat(300)}e-300` }, formats);
  assert.equal(answer.ok, true);
  assert.equal(answer.fileName.length, 255);
  assert.match(answer.fileName, /^quillaro-1500000+-10y-7pct-2026-12\.csv$/);
});
