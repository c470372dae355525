// The lender's plan through the package: the published worked examples; the
// whole document equal to quillaro-schedule --plan --json's, parsed, for
// entries that take every option, in several regions (the program under
// LC_ALL of the same locale); refusals equal to the command line's records;
// and the package's own refusals and type errors.
import assert from 'node:assert/strict';
import { execFile, spawnSync } from 'node:child_process';
import { promisify } from 'node:util';
import { before, describe, test } from 'node:test';

import { glibcFormats, loadPackage, nativeSchedule } from '../support.mjs';

const { loadQuillaro } = await loadPackage();
let quillaro;
before(async () => {
  quillaro = await loadQuillaro();
});

const run = promisify(execFile);
const usFormats = glibcFormats.en_US;

// The command line's options for an entry of the package.
function planArguments(entry) {
  const list = ['--plan', '--json'];
  if (entry.frequency !== undefined) list.push('--frequency', entry.frequency);
  if (entry.compounding !== undefined) list.push('--compounding', entry.compounding);
  if (entry.firstPayment !== undefined) list.push('--start', entry.firstPayment);
  if (entry.rounding === 'up') list.push('--round-up');
  if (entry.extra !== undefined) list.push('--extra', entry.extra);
  for (const lump of entry.lumps ?? []) list.push('--lump', lump);
  if (entry.afterExtra === 'recast') list.push('--recast');
  list.push('--', entry.amount, entry.term, entry.rate);
  return list;
}

async function nativePlan(locale, entry) {
  const { stdout } = await run(nativeSchedule, planArguments(entry), {
    env: { LC_ALL: `${locale}.UTF-8` },
    encoding: 'utf8',
    maxBuffer: 1 << 26,
  });
  // As the package gives it: a number that no double gives back as written
  // stays the string of its decimal.
  return JSON.parse(stdout.replace(/"(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*/g, (token) => (token[0] === '"' || String(Number(token)) === token ? token : `"${token}"`)));
}

// The entries are written with "."; each region writes its amounts and
// rates with its own mark (months, and the dots of a range, stay).
function inRegion(entry, mark) {
  const amount = (text) => {
    const at = text.indexOf('@');
    return at < 0 ? text.replaceAll('.', mark) : text.slice(0, at).replaceAll('.', mark) + text.slice(at);
  };
  const regional = { ...entry, amount: amount(entry.amount), rate: entry.rate.replaceAll('.', mark) };
  if (entry.extra !== undefined) regional.extra = amount(entry.extra);
  if (entry.lumps !== undefined) regional.lumps = entry.lumps.map(amount);
  return regional;
}

describe('the worked examples', () => {
  const examples = [
    {
      name: '100,000 at 4.5 % over 60 months',
      entry: { amount: '100000', term: '60m', rate: '4.5' },
      summary: { payments: 60, payment: 1864.3, paymentText: '$1,864.30', lastPayment: 1864.43, lastPaymentText: '$1,864.43' },
    },
    {
      name: '300,000 at 5 % over 360 months',
      entry: { amount: '300000', term: '360m', rate: '5' },
      summary: { payment: 1610.46, paymentText: '$1,610.46' },
    },
    {
      name: '180,000 at 4.25 % over 360 months',
      entry: { amount: '180000', term: '360m', rate: '4.25' },
      summary: { payment: 885.49, paymentText: '$885.49' },
    },
    {
      name: '500,000 at 5 % over 25 years, compounded semi-annually, paid monthly',
      entry: { amount: '500000', term: '25y', rate: '5', compounding: 'semiannually' },
      summary: { payment: 2908.02, paymentText: '$2,908.02' },
    },
    {
      name: '200,000 at 5 % over 30 years with 1,000 extra with the first payment',
      entry: { amount: '200000', term: '30y', rate: '5', lumps: ['1000@2027-01'] },
      summary: { payments: 356, paymentsSaved: 4, interestSaved: 3420.12, interestSavedText: '$3,420.12', totalExtra: 1000 },
    },
  ];
  for (const { name, entry, summary } of examples)
    test(name, () => {
      const answer = quillaro.plan({ ...entry, firstPayment: '2027-01' }, usFormats);
      assert.equal(answer.ok, true);
      for (const [key, value] of Object.entries(summary)) assert.equal(answer.plan.summary[key], value, key);
    });

  test('200,000 at 5.25 % over 360 months with 100 extra each month: the first two rows', () => {
    const answer = quillaro.plan(
      { amount: '200000', term: '360m', rate: '5.25', extra: '100', firstPayment: '2027-01' },
      usFormats,
    );
    assert.equal(answer.ok, true);
    // The principal paid in the first period is 329.41: 229.41 of the payment and the extra's 100.
    assert.deepEqual(answer.plan.rows[0], {
      period: 1,
      month: '2027-01',
      monthText: 'Jan, 2027',
      payment: 1104.41,
      paymentText: '$1,104.41',
      interest: 875,
      interestText: '$875.00',
      principal: 229.41,
      principalText: '$229.41',
      extra: 100,
      extraText: '$100.00',
      balance: 199670.59,
      balanceText: '$199,670.59',
    });
    assert.equal(answer.plan.rows[1].interest, 873.56);
    assert.equal(answer.plan.rows[1].interestText, '$873.56');
  });
});

// Every option, with the edges that matter: a rate of 0, a 1-cent loan, an
// amount with an exponent, every term form and frequency, rational and root
// compoundings, rounding up, an extra open-ended, from a month and over a
// range, capped at the balance, lumps in the first and last month and two in
// one month, recast, and the largest amount over 1,200 months at 100 %.
const kEntries = [
  { amount: '100000', term: '60m', rate: '4.5', firstPayment: '2027-01' },
  { amount: '250000.55', term: '15y', rate: '6.875', frequency: 'quarterly', firstPayment: '2026-11' },
  { amount: '80000', term: '10', rate: '3.3333', frequency: 'semiannually', compounding: 'monthly', firstPayment: '2027-03' },
  { amount: '50000', term: '7y', rate: '12.5', frequency: 'annually', compounding: 'semiannually', firstPayment: '2027-12' },
  { amount: '500000', term: '25y', rate: '5', compounding: 'semiannually', firstPayment: '2027-01' },
  { amount: '120000', term: '8y', rate: '7.1234', frequency: 'quarterly', compounding: 'annually', firstPayment: '2027-02' },
  { amount: '1234.56', term: '5y6m', rate: '7.25', rounding: 'up', firstPayment: '2027-01' },
  { amount: '0150000.5', term: '20y', rate: '4.0001', rounding: 'up', extra: '250.5@2028-03', firstPayment: '2027-01' },
  { amount: '200000', term: '360m', rate: '5.25', extra: '100', firstPayment: '2027-01' },
  {
    amount: '200000',
    term: '30y',
    rate: '6.875',
    extra: '75@2027-06..2029-12',
    lumps: ['5000@2028-06', '1000@2028-06', '300@2027-01'],
    firstPayment: '2027-01',
  },
  { amount: '10000', term: '1y', rate: '6.875', extra: '100@2027-03..2027-05', lumps: ['5000@2027-06'], afterExtra: 'recast', rounding: 'up', firstPayment: '2027-01' },
  { amount: '300000', term: '30y', rate: '5', frequency: 'quarterly', lumps: ['20000@2030-04', '500@2056-10'], afterExtra: 'recast', firstPayment: '2027-01' },
  { amount: '5000', term: '2y', rate: '3', lumps: ['999999@2027-05'], firstPayment: '2027-01' },
  { amount: '12000', term: '2y', rate: '0', extra: '10', firstPayment: '2027-01' },
  { amount: '0.01', term: '1y', rate: '5', firstPayment: '9998-01' },
  { amount: '999999999999.99', term: '1200m', rate: '100', firstPayment: '2027-01' },
];

describe('the plan equals quillaro-schedule --plan --json', () => {
  for (const locale of ['en_US', 'de_DE', 'fr_FR'])
    test(locale, async () => {
      const formats = glibcFormats[locale];
      for (const written of kEntries) {
        const entry = inRegion(written, formats.decimalMark);
        const answer = quillaro.plan(entry, formats);
        assert.equal(answer.ok, true, JSON.stringify(entry));
        assert.deepEqual(answer.plan, await nativePlan(locale, entry), JSON.stringify(entry));
      }
    });

  test('an entry that leaves every choice out takes the defaults, the current month first', () => {
    const monthNow = () => {
      const now = new Date();
      return quillaro.monthText(now.getFullYear(), now.getMonth() + 1);
    };
    const first = monthNow();
    const answer = quillaro.plan({ amount: '100000', term: '60m', rate: '4.5' }, usFormats);
    const last = monthNow();
    assert.equal(answer.ok, true);
    assert.ok([first, last].includes(answer.plan.entry.firstPayment), answer.plan.entry.firstPayment);
    const stated = quillaro.plan(
      {
        amount: '100000',
        term: '60m',
        rate: '4.5',
        frequency: 'monthly',
        compounding: 'monthly',
        firstPayment: answer.plan.entry.firstPayment,
        rounding: 'half-up',
        extra: null,
        lumps: [],
        afterExtra: 'reduce-term',
      },
      usFormats,
    );
    assert.deepEqual(answer, stated);
  });
});

test('amounts past what a double holds are given as the exact decimal the command line writes', async () => {
  const entry = { amount: '999999999999.99', term: '1200m', rate: '100', firstPayment: '2027-01' };
  const answer = quillaro.plan(entry, usFormats);
  const { stdout } = await run(nativeSchedule, planArguments(entry), { env: { LC_ALL: 'en_US.UTF-8' }, encoding: 'utf8', maxBuffer: 1 << 26 });
  const written = /"summary":\{.*?"totalPaid":([0-9.]+),/.exec(stdout)[1];
  assert.ok(String(Number(written)) !== written, `${written} fits a double; the case shows nothing`);
  assert.equal(answer.plan.summary.totalPaid, written);
  assert.equal(typeof answer.plan.summary.payment, 'number');
  // Every amount is the command line's, as a number where it is exact, or as its text.
  for (const [key, value] of Object.entries(answer.plan.summary))
    if (typeof value === 'string' && /^[0-9.]+$/.test(value)) assert.ok(stdout.includes(`"${key}":${value},`) || stdout.includes(`"${key}":${value}}`), key);
});

describe('refusals', () => {
  // The plan's own refusals: the command line's records give the same
  // member and reason for the same line.
  const refused = [
    { amount: '0', term: '30y', rate: '5' },
    { amount: 'abc', term: '30y', rate: '5' },
    { amount: '1e999', term: '30y', rate: '5' },
    { amount: '100000', term: '30y', rate: '5', extra: 'x@2027-01' },
    { amount: '100.001', term: '30y', rate: '5' },
    { amount: '100000', term: '1201m', rate: '5' },
    { amount: '100000', term: '7m', rate: '5', frequency: 'quarterly' },
    { amount: '100000', term: '30y', rate: '100.0001' },
    { amount: '100000', term: '30y', rate: '5.12345' },
    { amount: '100000', term: '1y', rate: '5', extra: '0@2027-01' },
    { amount: '100000', term: '1y', rate: '5', extra: '10@2027-05..2027-03' },
    { amount: '100000', term: '1y', rate: '5', lumps: ['100@2026-12'] },
    { amount: '100000', term: '1y', rate: '5', lumps: ['100@2028-01'] },
    { amount: '100000', term: '1y', rate: '5', frequency: 'quarterly', lumps: ['100@2027-02'] },
    { amount: '100000', term: '100y', rate: '5', firstPayment: '9950-01' },
    // One grammar for the amounts: no sign, exponent or grouping.
    { amount: '+5', term: '30y', rate: '5' },
    { amount: '1.5e5', term: '30y', rate: '5' },
    { amount: '1,000', term: '30y', rate: '5' },
    { amount: '100000', term: '1y', rate: '5', extra: '10@2030-01' },
    { amount: '100000', term: '1y', rate: '5', lumps: ['999999999999.99@2027-03', '0.01@2027-03'] },
  ];
  test('as the command line refuses them', async () => {
    const lines = refused.map((entry) => {
      const words = planArguments({ firstPayment: '2027-01', ...entry }).filter((word) => word !== '--json' && word !== '--plan' && word !== '--');
      return words.join(' ');
    });
    const { status, stdout } = spawnSync(nativeSchedule, ['--plan', '--batch', '-'], {
      input: `${lines.join('\n')}\n`,
      env: { LC_ALL: 'en_US.UTF-8' },
      encoding: 'utf8',
    });
    assert.equal(status, 1);
    const records = stdout.trimEnd().split('\n').map((line) => JSON.parse(line));
    assert.equal(records.length, refused.length);
    refused.forEach((entry, index) => {
      const { error, field } = records[index];
      assert.equal(typeof error, 'string', lines[index]);
      assert.deepEqual(quillaro.plan({ firstPayment: '2027-01', ...entry }, usFormats), {
        ok: false,
        reason: 'rejected',
        field,
        message: error,
      });
    });
  });

  // Texts that the command line would refuse as malformed options.
  const unreadable = [
    [{ firstPayment: '2027-13' }, 'firstPayment', "the first payment's month must be written YYYY-MM, in the years 1 to 9999, not '2027-13'"],
    [{ firstPayment: '' }, 'firstPayment', "the first payment's month must be written YYYY-MM, in the years 1 to 9999, not ''"],
    // With its @, the month that cannot be read is quoted alone, and is the part at fault.
    [{ extra: '100@2027' }, 'extra', "the extra payment's first month must be written YYYY-MM, in the years 1 to 9999, not '2027'", 'firstMonth'],
    [{ extra: '100@2027-13..2028-01' }, 'extra', "the extra payment's first month must be written YYYY-MM, in the years 1 to 9999, not '2027-13'", 'firstMonth'],
    [{ extra: '100@2027-01..' }, 'extra', "the extra payment's last month must be written YYYY-MM, in the years 1 to 9999, not ''", 'lastMonth'],
    [{ extra: '1@2@2027-01..2028-1' }, 'extra', "the extra payment's last month must be written YYYY-MM, in the years 1 to 9999, not '2028-1'", 'lastMonth'],
    [{ lumps: ['100@2027-01', '100@'] }, 'lump', "the month of a one-off payment must be written YYYY-MM, in the years 1 to 9999, not ''", 'firstMonth'],
    [{ lumps: ['100@27-01'] }, 'lump', "the month of a one-off payment must be written YYYY-MM, in the years 1 to 9999, not '27-01'", 'firstMonth'],
    [{ lumps: ['100@2027-01', '100'] }, 'lump', "a one-off payment must be written AMOUNT@YYYY-MM, not '100'"],
    [{ lumps: [''] }, 'lump', "a one-off payment must be written AMOUNT@YYYY-MM, not ''"],
  ];
  for (const [change, field, message, part] of unreadable)
    test(`${field} ${JSON.stringify(Object.values(change)[0])}`, () => {
      const entry = { amount: '100000', term: '1y', rate: '5', firstPayment: '2027-01', ...change };
      assert.deepEqual(quillaro.plan(entry, usFormats), { ok: false, reason: 'rejected', field, message });
      if (part !== undefined) assert.equal(quillaro.planReport(entry, usFormats).part, part);
    });

  test('an extra text that is there is read even when empty', () => {
    const answer = quillaro.plan({ amount: '100000', term: '1y', rate: '5', firstPayment: '2027-01', extra: '' }, usFormats);
    assert.equal(answer.ok, false);
    assert.equal(answer.field, 'extra');
  });
});

describe('type errors name the argument', () => {
  const entry = { amount: '100000', term: '1y', rate: '5', firstPayment: '2027-01' };
  const cases = [
    [null, /^entry must be an object$/],
    [{ ...entry, amount: 100000 }, /^amount must be a string$/],
    [{ ...entry, term: 12 }, /^term must be a string$/],
    [{ ...entry, rate: undefined }, /^rate must be a string$/],
    [{ ...entry, firstPayment: 202701 }, /^firstPayment must be a string$/],
    [{ ...entry, frequency: 'weekly' }, /^frequency must be one of 'monthly', 'quarterly', 'semiannually', 'annually'$/],
    [{ ...entry, compounding: 'daily' }, /^compounding must be one of/],
    [{ ...entry, rounding: 'down' }, /^rounding must be one of 'half-up', 'up'$/],
    [{ ...entry, afterExtra: 'shorter' }, /^afterExtra must be one of 'reduce-term', 'recast'$/],
    [{ ...entry, frequency: 'toString' }, /^frequency must be one of/],
    [{ ...entry, extra: 100 }, /^extra must be a string$/],
    [{ ...entry, lumps: '5000@2027-06' }, /^lumps must be an array of texts$/],
    [{ ...entry, lumps: [5000] }, /^lumps\[0\] must be a string$/],
    [{ ...entry, lumps: ['1@2027-01', '5000\0@2027-06'] }, /^lumps\[1\] must not hold a NUL character$/],
  ];
  for (const [value, message] of cases)
    test(String(message), () => {
      assert.throws(() => quillaro.plan(value, usFormats), (error) => error instanceof TypeError && message.test(error.message));
    });

  test('formats', () => {
    assert.throws(() => quillaro.plan(entry, null), { name: 'TypeError', message: 'formats must be an object' });
  });
});
