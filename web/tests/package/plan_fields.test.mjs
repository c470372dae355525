// The plan's grammars for a front's fields, through the core: the term
// from its years and months fields, and a term, an extra or a one-off
// payment as the command line writes them, cut into the fields a form has.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { loadPackage } from '../support.mjs';

let quillaro;
let usFormats;
before(async () => {
  const pack = await loadPackage();
  quillaro = await pack.loadQuillaro();
  usFormats = pack.regionalFormats('en-US');
});

describe('planTerm: two fields as the term', () => {
  const cases = [
    ['30', '', '30', 'years'],
    ['5', '6', '5y6m', 'years'],
    ['', '6', '6m', 'months'],
    ['0', '6', '6m', 'months'],
    ['30', '0', '30', 'years'],
    // A field that holds no number goes alone, as typed.
    ['1.5', '6', '1.5', 'years'],
    ['5', 'x', 'x', 'months'],
    ['', '', '', 'years'],
  ];
  for (const [years, months, term, field] of cases)
    test(`${JSON.stringify(years)} and ${JSON.stringify(months)}`, () => {
      assert.deepEqual(quillaro.planTerm(years, months), { term, field });
    });

  test('wants two strings', () => {
    assert.throws(() => quillaro.planTerm(5, ''), /^TypeError: years must be a string$/);
    assert.throws(() => quillaro.planTerm('5', 6), /^TypeError: months must be a string$/);
  });
});

describe('readPlanTerm: a term as its fields', () => {
  const entry = { amount: '100000', rate: '5', firstPayment: '2027-01' };
  const cases = [
    ['30', { years: '30', months: '' }],
    ['30y', { years: '30', months: '' }],
    ['360m', { years: '', months: '360' }],
    ['5y6m', { years: '5', months: '6' }],
    ['0030y', { years: '0030', months: '' }],
    // The form only: the plan refuses a term of no months.
    ['0y', { years: '0', months: '' }],
    ['12345', null],
    ['1.5y', null],
    ['5y6', null],
    ['y6m', null],
    ['', null],
  ];
  for (const [text, fields] of cases)
    test(JSON.stringify(text), () => {
      assert.deepEqual(quillaro.readPlanTerm(text), fields);
      // Its fields written back are the same term to the plan.
      if (fields !== null && text !== '0y')
        assert.deepEqual(
          quillaro.plan({ ...entry, term: quillaro.planTerm(fields.years, fields.months).term }, usFormats),
          quillaro.plan({ ...entry, term: text }, usFormats),
        );
    });
});

describe('readPlanExtra and readPlanLump: the fields of a payment', () => {
  const extras = [
    ['100', { amount: '100', firstMonth: '', lastMonth: '' }],
    ['100@2027-01', { amount: '100', firstMonth: '2027-01', lastMonth: '' }],
    ['100.50@2027-01..2028-06', { amount: '100.50', firstMonth: '2027-01', lastMonth: '2028-06' }],
    // Cut at the last @, as the command line cuts it; the amount is the plan's to judge.
    ['1@2@2027-01', { amount: '1@2', firstMonth: '2027-01', lastMonth: '' }],
    ['@2027-01', { amount: '', firstMonth: '2027-01', lastMonth: '' }],
    ['100@27-01', null],
    ['100@2027-01..', null],
    ['100@..2028-01', null],
    ['100@2027-13', null],
  ];
  for (const [text, fields] of extras)
    test(`extra ${JSON.stringify(text)}`, () => {
      assert.deepEqual(quillaro.readPlanExtra(text), fields);
    });

  const lumps = [
    ['5000@2028-06', { amount: '5000', month: '2028-06' }],
    ['@2028-06', { amount: '', month: '2028-06' }],
    ['5000', null],
    ['5000@', null],
    ['5000@2028-06..2028-07', null],
  ];
  for (const [text, fields] of lumps)
    test(`one-off payment ${JSON.stringify(text)}`, () => {
      assert.deepEqual(quillaro.readPlanLump(text), fields);
    });

  test('want a string', () => {
    for (const read of ['readPlanTerm', 'readPlanExtra', 'readPlanLump'])
      assert.throws(() => quillaro[read](100), /^TypeError: text must be a string$/, read);
  });
});
