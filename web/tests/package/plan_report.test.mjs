// What a page shows of a plan (planReport) and its CSV (planCsv): the CSV
// byte for byte that of quillaro-schedule --plan --csv in four regions; the
// report's cells, summaries and balances the very ones of plan()'s document,
// the same loan without its extras beside them; and which one-off payment a
// refusal points at.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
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

function planArguments(entry) {
  const list = ['--plan', '--csv', '--start', entry.firstPayment];
  if (entry.frequency !== undefined) list.push('--frequency', entry.frequency);
  if (entry.compounding !== undefined) list.push('--compounding', entry.compounding);
  if (entry.rounding === 'up') list.push('--round-up');
  if (entry.extra !== undefined) list.push('--extra', entry.extra);
  for (const lump of entry.lumps ?? []) list.push('--lump', lump);
  if (entry.afterExtra === 'recast') list.push('--recast');
  list.push('--', entry.amount, entry.term, entry.rate);
  return list;
}

// Written with "."; each region gets its own decimal mark in amounts and rates.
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

const kEntries = [
  { amount: '100000', term: '60m', rate: '4.5', firstPayment: '2027-01' },
  {
    amount: '200000',
    term: '30y',
    rate: '6.875',
    compounding: 'semiannually',
    rounding: 'up',
    extra: '100@2027-01..2030-12',
    lumps: ['5000@2028-06', '2000@2029-06'],
    afterExtra: 'recast',
    firstPayment: '2026-12',
  },
  { amount: '1234.56', term: '5y6m', rate: '7.25', frequency: 'quarterly', lumps: ['999999@2028-01'], firstPayment: '2027-01' },
  { amount: '12000', term: '2y', rate: '0', extra: '10', firstPayment: '2027-01' },
];

describe('planCsv() equals quillaro-schedule --plan --csv', () => {
  for (const locale of ['en_US', 'de_DE', 'fr_FR', 'ja_JP'])
    test(locale, async () => {
      const formats = glibcFormats[locale];
      for (const written of kEntries) {
        const entry = inRegion(written, formats.decimalMark);
        const answer = quillaro.planCsv(entry, formats);
        assert.equal(answer.ok, true, JSON.stringify(entry));
        const { stdout } = await run(nativeSchedule, planArguments(entry), {
          env: { LC_ALL: `${locale}.UTF-8` },
          encoding: 'buffer',
          maxBuffer: 1 << 26,
        });
        assert.ok(Buffer.from(answer.text, 'utf8').equals(stdout), `${locale} ${JSON.stringify(entry)}`);
      }
    });

  test('its file is named after the entry in plain digits', () => {
    const answer = quillaro.planCsv({ amount: '1234,5', term: '5y6m', rate: '6,875', firstPayment: '2027-03' }, glibcFormats.de_DE);
    assert.equal(answer.fileName, 'quillaro-plan-1234.5-66m-6.875pct-2027-03.csv');
  });
});

describe('planReport() shows the plan of plan()', () => {
  const money = (key) => `${key}Text`;
  for (const locale of ['en_US', 'fr_FR'])
    test(`cells, summaries and balances, ${locale}`, () => {
      const formats = glibcFormats[locale];
      for (const written of kEntries) {
        const entry = inRegion(written, formats.decimalMark);
        const report = quillaro.planReport(entry, formats);
        const { plan } = quillaro.plan(entry, formats);
        const name = `${locale} ${JSON.stringify(entry)}`;
        assert.deepEqual(
          report.rowCells,
          plan.rows.map((row) => [
            String(row.period),
            row.monthText,
            row.paymentText,
            row.interestText,
            row.principalText,
            row.extraText,
            row.balanceText,
          ]),
          name,
        );
        assert.equal(report.yearlyCells.length, plan.yearlyTotals.length, name);
        assert.deepEqual(Array.from(report.chart.balance), plan.rows.map((row) => row.balance), name);
        assert.equal(report.chart.startBalance, plan.entry.amount, name);
        for (const key of ['payment', 'lastPayment', 'totalInterest', 'totalPaid', 'interestSaved'])
          assert.equal(report.summary[key], plan.summary[money(key)], `${name} ${key}`);
        assert.equal(report.summary.payOff, plan.summary.payOffText, name);

        const hasExtras = entry.extra !== undefined || entry.lumps !== undefined;
        if (!hasExtras) {
          assert.equal(report.summaryWithoutExtras, null, name);
          assert.equal(report.chart.balanceWithout, null, name);
          continue;
        }
        const { extra, lumps, ...withoutExtras } = entry;
        const without = quillaro.plan(withoutExtras, formats).plan;
        assert.equal(report.summaryWithoutExtras.totalInterest, without.summary.totalInterestText, name);
        assert.equal(report.summaryWithoutExtras.payments, String(without.summary.payments), name);
        assert.equal(report.summaryWithoutExtras.payOff, without.summary.payOffText, name);
        assert.deepEqual(Array.from(report.chart.balanceWithout), without.rows.map((row) => row.balance), name);
      }
    });

  test('the entry as patterns and arguments that compose the command line\'s entry lines', async () => {
    const entry = kEntries[1];
    const report = quillaro.planReport(entry, usFormats);
    const { stdout } = await run(nativeSchedule, planArguments(entry).filter((word) => word !== '--csv'), {
      env: { LC_ALL: 'en_US.UTF-8' },
      encoding: 'utf8',
    });
    const fill = (pattern, values) => pattern.replace(/%([1-9])/g, (whole, digit) => values[Number(digit) - 1]);
    assert.deepEqual(
      report.entry.map((part) => `${part.label}: ${fill(part.pattern, part.arguments)}`),
      stdout.split('\n\n')[0].split('\n'),
    );
    assert.deepEqual(report.entry.find((part) => part.item === 'extra'), {
      item: 'extra',
      label: 'Extra payment',
      pattern: '%1 from %2 to %3',
      arguments: ['$100.00', 'Jan, 2027', 'Dec, 2030'],
    });
    assert.deepEqual(report.comparedItems, ['payment', 'lastPayment', 'payments', 'totalInterest', 'totalPaid', 'payOff']);
    assert.equal(report.summaryLabels.lastPayment, 'Last Payment');
  });

  test('the chart: a money axis up to the amount, date ticks, its text alternative', () => {
    const { chart } = quillaro.planReport(kEntries[1], usFormats);
    assert.equal(chart.balanceAxis.top, 200000);
    assert.equal(chart.balanceAxis.ticks.at(-1).label, '$200,000.00');
    assert.deepEqual(chart.dateTicks[0], { position: 0, label: 'Dec, 2026' });
    assert.deepEqual(chart.lineLabels, ['Balance with extras', 'Balance without extras']);
    assert.deepEqual(chart.summary, ['$200,000.00', 'Dec, 2026', '360', 'Nov, 2056', '360', 'Nov, 2056']);
  });
});

describe('a refused one-off payment is pointed at', () => {
  const entry = { amount: '10000', term: '1y', rate: '5', firstPayment: '2027-01' };
  const cases = [
    // unreadable, refused by its amount, and a month without a payment
    [['100@2027-03', '100@2027-04x'], 1, 'firstMonth'],
    [['-3@2027-03', '100@2027-04'], 0, 'amount'],
    [['100@2027-03', '100@2027-04', '100@2026-01'], 2, 'firstMonth'],
  ];
  for (const [lumps, index, part] of cases)
    test(JSON.stringify(lumps), () => {
      for (const answer of [quillaro.planReport({ ...entry, lumps }, usFormats), quillaro.planCsv({ ...entry, lumps }, usFormats)]) {
        assert.equal(answer.field, 'lump');
        assert.equal(answer.lump, index);
        assert.equal(answer.part, part);
        assert.equal(answer.pattern.replace(/%([1-9])/g, (whole, digit) => answer.arguments[Number(digit) - 1]), answer.message);
        assert.deepEqual(quillaro.plan({ ...entry, lumps }, usFormats), {
          ok: false,
          reason: 'rejected',
          field: 'lump',
          message: answer.message,
        });
      }
    });

  test('another member\'s refusal names no one-off payment, and gives its reason to translate', () => {
    const answer = quillaro.planReport({ ...entry, rate: 'x', lumps: ['100@2027-03'] }, usFormats);
    assert.equal(answer.field, 'rate');
    assert.equal('lump' in answer, false);
    assert.equal(answer.pattern, 'the rate must be a percent from 0 to 100 with at most four decimals, not %1');
    assert.deepEqual(answer.arguments, ["'x'"]);
    const unreadable = quillaro.planReport({ ...entry, extra: '5@20' }, usFormats);
    assert.deepEqual([unreadable.field, unreadable.arguments], ['extra', ["'20'"]]);
    assert.equal(unreadable.message, unreadable.pattern.replace('%1', "'20'"));
  });
});

describe('an extra\'s part at fault', () => {
  const entry = { amount: '10000', term: '1y', rate: '5', firstPayment: '2027-01' };
  const cases = [
    ['x@2027-03', 'amount'],
    ['10@2027-05..2027-03', 'lastMonth'],
    ['10@2028-01', 'firstMonth'],
    ['10@2026-01..2026-06', 'lastMonth'],
  ];
  for (const [extra, part] of cases)
    test(extra, () => {
      const answer = quillaro.planReport({ ...entry, extra }, usFormats);
      assert.deepEqual([answer.field, answer.part], ['extra', part]);
    });
  test('another member names no part', () => {
    assert.equal('part' in quillaro.planReport({ ...entry, rate: 'x' }, usFormats), false);
  });
});

// Extras that cost more than they save (a recast payment rounded down):
// the labels say so, and the values are their size.
test('savings below zero are labelled as the extra interest and payments they are', () => {
  const entry = { amount: '39.01', term: '35y', rate: '24.412', frequency: 'annually', firstPayment: '2027-01', extra: '0.01', afterExtra: 'recast' };
  const report = quillaro.planReport(entry, usFormats);
  assert.deepEqual(
    [report.summaryLabels.interestSaved, report.summary.interestSaved, report.summaryLabels.paymentsSaved, report.summary.paymentsSaved],
    ['Extra Interest', '$17.99', 'Extra Payments', '2'],
  );
  const plain = quillaro.planReport({ ...entry, afterExtra: 'reduce-term' }, usFormats);
  assert.deepEqual([plain.summaryLabels.interestSaved, plain.summaryLabels.paymentsSaved], ['Interest Saved', 'Payments Saved']);
});

describe('the plan\'s choices by the words its entry takes', () => {
  test('frequencies, roundings and what follows an extra, each word one the plan reads', () => {
    const choices = quillaro.planChoices();
    assert.deepEqual(choices, {
      frequency: { monthly: 'Monthly', quarterly: 'Quarterly', semiannually: 'Semiannually', annually: 'Annually' },
      rounding: { 'half-up': 'Half up', up: 'Up' },
      afterExtra: { 'reduce-term': 'Shorter term', recast: 'Lower payment' },
    });
    const entry = { amount: '1000', term: '1y', rate: '5', firstPayment: '2027-01', extra: '10' };
    for (const frequency of Object.keys(choices.frequency))
      for (const rounding of Object.keys(choices.rounding))
        for (const afterExtra of Object.keys(choices.afterExtra))
          assert.equal(quillaro.planReport({ ...entry, frequency, compounding: frequency, rounding, afterExtra }, usFormats).ok, true);
  });

  test('labels() holds only texts to show: each a string', () => {
    const labels = quillaro.labels();
    assert.equal(labels.planReportTitle, "Lender's schedule");
    assert.deepEqual(labels.planComparisonHeadings, ['With extras', 'Without extras']);
    assert.equal(labels.planCompoundingAsPayments, 'As payments');
    for (const label of Object.values(labels).flat()) assert.equal(typeof label, 'string');
    assert.deepEqual(labels.planFrequencyNames, ['Monthly', 'Quarterly', 'Semiannually', 'Annually']);
  });
});
