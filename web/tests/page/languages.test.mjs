// The page in each of the window's languages, as a browser of that language
// opens it: its labels, headings, captions, messages and chart read back
// from the screen and held against the catalogues in translations/ (read
// here apart from the build), the values against the package's; and an
// axe-core audit in each.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { startServer } from '../../tools/serve.mjs';
import { openBrowser } from '../browser.mjs';
import { loadPackage, readCatalogue, siteDirectory } from '../support.mjs';

const require = createRequire(import.meta.url);
const axePath = require.resolve('axe-core/axe.min.js');

// The browser's language, and the catalogue the page should take for it.
const kLanguages = [
  { browser: 'en-US', catalogue: 'en' },
  { browser: 'de-DE', catalogue: 'de' },
  { browser: 'fr-FR', catalogue: 'fr' },
  { browser: 'es-ES', catalogue: 'es' },
  { browser: 'it-IT', catalogue: 'it' },
  { browser: 'nl-NL', catalogue: 'nl' },
  { browser: 'pl-PL', catalogue: 'pl' },
  { browser: 'pt-BR', catalogue: 'pt-BR' },
];
const kAddress = '?amount=150000&years=10&rate=7&per=monthly&start=2026-12';
const kEntry = { amount: '150000', length: '10', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };

let server;
let origin;
let quillaro;
let regionalFormats;

before(async () => {
  server = await startServer(siteDirectory);
  origin = `http://127.0.0.1:${server.address().port}`;
  const module = await loadPackage();
  regionalFormats = module.regionalFormats;
  quillaro = await module.loadQuillaro();
});

after(() => server?.close());

function arg(template, ...values) {
  return template.replace(/%([1-9])/g, (whole, digit) => values[Number(digit) - 1] ?? whole);
}

describe('the page in the window\'s languages', () => {
  for (const { browser: tag, catalogue: language } of kLanguages) {
    test(`${tag}: its texts are the ${language} catalogue's, its values the package's, and axe-core finds no violation`, async () => {
      const { translate, has } = await readCatalogue(language);
      const core = (source) => translate('CoreTexts', source);
      const window = (source) => translate('quillaro::MainWindow', source);
      const webPage = (source) => translate('WebPage', source);
      const labelled = (label, value) => arg(core('%1: %2'), core(label), value);
      const caption = (label) => arg(core('%1:'), core(label));

      const labels = quillaro.labels();
      // Every label the core gives has its translation (English needs none).
      if (language !== 'en')
        for (const label of Object.values(labels).flat())
          assert.ok(has('CoreTexts', label), `the ${language} catalogue lacks "${label}"`);
      const formats = regionalFormats(tag);
      const { schedule } = quillaro.calculate(kEntry, formats);
      const figures = schedule.reportFigures();

      const browser = await openBrowser({ locale: tag });
      try {
        const page = await browser.context.newPage();
        await page.goto(`${origin}/${kAddress}`);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        const text = (selector) => page.$eval(selector, (element) => element.textContent);
        const texts = (selector) => page.$$eval(selector, (elements) => elements.map((element) => element.textContent));

        assert.equal(await page.evaluate(() => document.documentElement.lang), language);
        assert.equal(await page.title(), arg(window('Quillaro - %1'), 'https://quillaro.example'));
        assert.equal(await text('#entry-group'), window('Loan Parameters'));
        assert.equal(await text('#amount-label'), `${caption(labels.entryLabels[0])} `);
        assert.deepEqual(
          await texts('#length-label, #interest-label, #periodicity-label, #start-label'),
          labels.entryLabels.slice(1).map(caption),
        );
        assert.deepEqual(await texts('#periodicity option'), labels.periodicityNames.map(core));
        assert.equal((await texts('#start-month option'))[4], window('May'));
        assert.equal(await text('#length-unit'), window('years'));
        assert.equal(await text('#calculate'), window('Calculate'));
        assert.deepEqual(await texts('#schedule thead th'), labels.columnHeadings.map(core));
        assert.deepEqual(await texts('#yearly thead th'), labels.yearlyHeadings.map(core));
        assert.equal(await text('#yearly-caption'), translate('ScheduleReport', 'Yearly totals'));
        assert.equal(await text('#save-csv'), webPage('Save CSV'));
        assert.equal(await text('#print'), webPage('Print'));

        assert.deepEqual(
          await texts('#summary p'),
          schedule.summaryLabels.map((label, index) => labelled(label, schedule.summaryValues[index])),
        );
        assert.equal((await texts('#entry-lines li'))[0], labelled(figures.entryLabels[0], figures.entryValues[0]));
        assert.equal(await text('#chart-title'), webPage("Balance, and each payment's interest and principal"));
        assert.equal(
          await text('#chart-description'),
          arg(webPage(
            "Over %1 payments from %2 to %3, the remaining balance falls from %4 after the first payment to %5 after the last. Each payment's interest goes from %6 to %7, and its principal from %8 to %9.",
          ), ...figures.chartSummary),
        );
        const legend = (await texts('#chart-drawing text tspan')).filter((part) => part !== '\u25a0');
        assert.deepEqual(legend, figures.legendLabels.map(core));

        // A rejection speaks the language too.
        await page.locator('#length').fill('x');
        await page.locator('#calculate').click();
        assert.equal(await page.getByRole('alert').textContent(), core('Loan length is not valid.'));

        await page.addScriptTag({ path: axePath });
        const violations = await page.evaluate(async () => {
          const result = await window.axe.run(document);
          return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
        });
        assert.deepEqual(violations, []);
        await page.close();
      } finally {
        await browser.close();
      }
    });
  }
});

// The chart draws the core's figures: each payment's principal from the
// bottom of its column and its interest up to the payment itself (the
// core's extended sum, not a sum made here), on the payment axis's scale.
test('the chart\'s columns reach the core\'s principal and payment of every row', async () => {
  const { schedule } = quillaro.calculate(kEntry, regionalFormats('en-US'));
  const figures = schedule.reportFigures();
  const browser = await openBrowser();
  try {
    const page = await browser.context.newPage();
    await page.goto(`${origin}/${kAddress}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const drawn = await page.evaluate(() => {
      const frame = document.querySelectorAll('#chart-drawing rect.frame')[1];
      const columns = (name) =>
        [...document.querySelector(`#chart-drawing path.${name}`).getAttribute('d').matchAll(/M[^,]+,([^V]+)V([^h]+)h/g)].map(
          (match) => ({ from: Number(match[1]), to: Number(match[2]) }),
        );
      return {
        top: Number(frame.getAttribute('y')),
        height: Number(frame.getAttribute('height')),
        principal: columns('principal'),
        interest: columns('interest'),
      };
    });
    const { top: axisTop } = figures.paymentAxis;
    const y = (amount) => drawn.top + drawn.height - (drawn.height * Math.min(Math.max(amount, 0), axisTop)) / axisTop;
    assert.equal(drawn.principal.length, figures.series.payment.length);
    assert.equal(drawn.interest.length, figures.series.payment.length);
    figures.series.payment.forEach((payment, index) => {
      const principalTop = y(figures.series.principal[index]);
      assert.equal(drawn.principal[index].from, y(0), `row ${index + 1}`);
      assert.equal(drawn.principal[index].to, principalTop, `row ${index + 1}`);
      assert.equal(drawn.interest[index].from, principalTop, `row ${index + 1}`);
      assert.equal(drawn.interest[index].to, y(payment), `row ${index + 1}`);
    });
    await page.close();
  } finally {
    await browser.close();
  }
});

// The lender's plan in each language: its labels, choices, headings, the
// entry composed from the core's parts, the summaries and the chart's text
// alternative, from the catalogues and the package; and axe-core.
const kPlanAddress = '?plan&amount=200000&term=30y&rate=7&extra=100@2027-01..2030-12&lump=5000@2028-06&start=2026-12';
const kPlanEntry = {
  amount: '200000',
  term: '30y',
  rate: '7',
  frequency: 'monthly',
  extra: '100@2027-01..2030-12',
  lumps: ['5000@2028-06'],
  firstPayment: '2026-12',
};

describe('the lender\'s plan in the window\'s languages', () => {
  for (const { browser: tag, catalogue: language } of kLanguages) {
    test(`${tag}: the plan's texts are the ${language} catalogue's, its values the package's`, async () => {
      const { translate, has } = await readCatalogue(language);
      const core = (source) => translate('CoreTexts', source);
      const webPage = (source) => translate('WebPage', source);
      const labelled = (label, value) => arg(core('%1: %2'), core(label), value);
      const caption = (label) => arg(core('%1:'), core(label));
      const labels = quillaro.labels();
      const choices = quillaro.planChoices();
      const report = quillaro.planReport(kPlanEntry, regionalFormats(tag));
      assert.equal(report.ok, true);

      const browser = await openBrowser({ locale: tag });
      try {
        const page = await browser.context.newPage();
        await page.goto(`${origin}/${kPlanAddress}`);
        await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
        const text = (selector) => page.$eval(selector, (element) => element.textContent);
        const texts = (selector) => page.$$eval(selector, (elements) => elements.map((element) => element.textContent));

        assert.equal(await text('#plan-title'), core("Lender's schedule"));
        // The plan stands in the calculator's place, its link leading back.
        assert.equal(await text('#plan-link'), webPage('Calculator'));
        assert.equal(await text('#plan-entry-group'), webPage('The loan and its extra payments'));
        const [amount, term, rate, frequency, compounding, start, rounding, extra, , after] = labels.planEntryLabels;
        assert.equal(await text('#plan-amount-label'), `${caption(amount)} `);
        assert.deepEqual(
          await texts('#plan-term-label, #plan-rate-label, #plan-frequency-label, #plan-compounding-label, #plan-start-label, #plan-rounding-label, #plan-extra-label, #plan-after-label'),
          [term, rate, frequency, compounding, start, rounding, extra, after].map(caption),
        );
        assert.deepEqual(
          await texts('#plan-extra-from-label, #plan-extra-to-label, #plan-lumps .lump-amount-label, #plan-lumps .lump-month-label'),
          ['Extra from month', 'Extra until month', 'Amount', 'Month'].map((source) => arg(core('%1:'), webPage(source))),
        );
        assert.equal(await text('#plan-months-unit'), webPage('months'));
        assert.deepEqual(await texts('#plan-frequency option'), Object.values(choices.frequency).map(core));
        assert.deepEqual(await texts('#plan-compounding option'), [core(labels.planCompoundingAsPayments), ...Object.values(choices.frequency).map(core)]);
        assert.deepEqual(await texts('#plan-rounding option'), Object.values(choices.rounding).map(core));
        assert.deepEqual(await texts('#plan-after option'), Object.values(choices.afterExtra).map(core));
        assert.deepEqual(await texts('#plan-lumps-group, #plan-add-lump, #plan-lumps .lump-remove, #plan-calculate'), [
          webPage('One-off payments'),
          webPage('Remove'),
          webPage('Add a one-off payment'),
          webPage('Calculate the plan'),
        ]);

        assert.deepEqual(await texts('#plan-with-heading, #plan-without-heading'), labels.planComparisonHeadings.map(core));
        assert.deepEqual(
          await page.$$eval('#plan-summary tbody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent))),
          report.comparedItems.map((key) => [core(report.summaryLabels[key]), report.summary[key], report.summaryWithoutExtras[key]]),
        );
        assert.deepEqual(
          await texts('#plan-savings p'),
          ['totalExtra', 'interestSaved', 'paymentsSaved'].map((key) => labelled(report.summaryLabels[key], report.summary[key])),
        );
        // Each value the core's pattern in the language, filled with the regional texts.
        assert.deepEqual(
          await texts('#plan-entry-lines li'),
          report.entry.map((part) => labelled(part.label, arg(core(part.pattern), ...part.arguments))),
        );
        // The patterns have their translations: the lines are not the English ones.
        if (language !== 'en') for (const pattern of ['%1 months', '%1 month', '%1 from %2 to %3', '%1 in %2']) assert.ok(has('CoreTexts', pattern), pattern);
        assert.deepEqual(await texts('#plan-rows thead th'), labels.planColumnHeadings.map(core));
        assert.deepEqual(await texts('#plan-yearly thead th'), labels.planYearlyHeadings.map(core));
        assert.deepEqual(await texts('#plan-rows tbody tr:first-child td'), report.rowCells[0]);
        assert.equal(await text('#plan-chart-title'), webPage('Balance with and without the extras'));
        const [total, first, payments, payOff, paymentsWithout, payOffWithout] = report.chart.summary;
        assert.equal(
          await text('#plan-chart-description'),
          `${arg(webPage('The balance of %1 from %2 is paid off in %3 payments, in %4.'), total, first, payments, payOff)} ${arg(
            webPage('Without the extras it would take %1 payments, until %2.'),
            paymentsWithout,
            payOffWithout,
          )}`,
        );
        assert.deepEqual(await texts('#plan-chart-drawing > text:not([text-anchor])'), report.chart.lineLabels.map(core));
        assert.deepEqual(await texts('#plan-save-csv, #plan-print'), [webPage('Save the plan as CSV'), webPage('Print the plan')]);

        await page.locator('#plan-rate').fill('x');
        await page.locator('#plan-calculate').click();
        const refused = quillaro.planReport({ ...kPlanEntry, rate: 'x' }, regionalFormats(tag));
        assert.equal(await text('#plan-message'), arg(core(refused.pattern), ...refused.arguments));
        if (language !== 'en') assert.notEqual(await text('#plan-message'), refused.message);

        await page.addScriptTag({ path: axePath });
        const violations = await page.evaluate(async () => {
          const result = await window.axe.run(document);
          return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
        });
        assert.deepEqual(violations, []);
        await page.close();
      } finally {
        await browser.close();
      }
    });
  }
});
