// The lender's plan on the page, in headless Chromium, driven as a person
// drives it: typing, adding and removing one-off payments by keyboard,
// Calculate, a rejection, the address and Back, Save CSV, Print; what it
// shows read back from the screen and held against the native
// quillaro-schedule --plan.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { promisify } from 'node:util';

import { startServer } from '../../tools/serve.mjs';
import { openBrowser } from '../browser.mjs';
import { loadPackage, nativeSchedule, siteDirectory } from '../support.mjs';

const run = promisify(execFile);
const require = createRequire(import.meta.url);
const axePath = require.resolve('axe-core/axe.min.js');

// The address of the lender's plan with every choice, and the same plan as
// the command line's arguments.
const kAddress =
  '?plan&amount=200000&term=30y&rate=6.875&freq=monthly&comp=semiannually&round=up' +
  '&extra=100@2027-01..2030-12&lump=5000@2028-06&lump=2000@2029-06&start=2026-12';
const kArguments = [
  '--start', '2026-12', '--compounding', 'semiannually', '--round-up', '--extra', '100@2027-01..2030-12',
  '--lump', '5000@2028-06', '--lump', '2000@2029-06', '--', '200000', '30y', '6.875',
];

let server;
let origin;
let browser;
let quillaro;

before(async () => {
  server = await startServer(siteDirectory);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await openBrowser();
  quillaro = await (await loadPackage()).loadQuillaro();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(query = '', context = browser.context) {
  const page = await context.newPage();
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

// The plan's table and summary as quillaro-schedule --plan prints them:
// the entry's lines, the table, the summary's lines.
async function nativePlan(locale, argumentsList) {
  const { stdout } = await run(nativeSchedule, ['--plan', ...argumentsList], {
    env: { LC_ALL: `${locale}.UTF-8` },
    maxBuffer: 1 << 24,
    encoding: 'utf8',
  });
  const [entry, table, summary] = stdout.split('\n\n');
  return {
    entry: entry.split('\n'),
    rows: table.split('\n').slice(1).map((line) => line.split('\t')),
    summary: summary.split('\n').filter((line) => line.length > 0),
  };
}

const rows = (page) => page.$$eval('#plan-rows tbody tr', (lines) => lines.map((line) => [...line.cells].map((cell) => cell.textContent)));
const summaryTable = (page) =>
  page.$$eval('#plan-summary tbody tr', (lines) => lines.map((line) => [...line.cells].map((cell) => cell.textContent)));
const plan = (page) => page.locator('#plan');
const active = (page) =>
  page.evaluate(() => ({
    id: document.activeElement.id,
    selected: document.activeElement.selectionEnd - document.activeElement.selectionStart,
  }));

describe('the plan from its address', () => {
  test('calculates at once: the rows and summary of quillaro-schedule --plan, the loan without its extras beside', async () => {
    const page = await openPage(kAddress);
    const expected = await nativePlan('en_US', kArguments);
    assert.deepEqual(await rows(page), expected.rows);
    const labelled = (label) => expected.summary.find((line) => line.startsWith(`${label}: `)).slice(label.length + 2);
    const withoutExtras = await nativePlan('en_US', kArguments.filter((word, index) => !['--extra', '--lump'].includes(word) && !['--extra', '--lump'].includes(kArguments[index - 1])));
    const without = (label) => withoutExtras.summary.find((line) => line.startsWith(`${label}: `)).slice(label.length + 2);
    const items = ['Payment', 'Last Payment', 'Payments', 'Total Interest', 'Total Paid', 'Pay-off Date'];
    assert.deepEqual(await summaryTable(page), items.map((label) => [label, labelled(label), without(label)]));
    assert.deepEqual(await page.$$eval('#plan-savings p', (lines) => lines.map((line) => line.textContent)), [
      `Total Extra: ${labelled('Total Extra')}`,
      `Interest Saved: ${labelled('Interest Saved')}`,
      `Payments Saved: ${labelled('Payments Saved')}`,
    ]);
    assert.deepEqual(
      await page.$$eval('#plan-rows thead th', (cells) => cells.map((cell) => cell.textContent)),
      ['Period', 'Payment Date', 'Payment', 'Interest', 'Principal', 'Extra', 'Balance'],
    );
    // The fields hold the address's plan, as if typed.
    const values = await page.$$eval('#plan-entry input, #plan-entry select', (fields) => fields.map((field) => field.value));
    assert.deepEqual(values, [
      '200000', '30', '', '6.875', 'monthly', 'semiannually', '2026-12', 'up', '100', '2027-01', '2030-12', 'reduce-term',
      '5000', '2028-06', '2000', '2029-06',
    ]);
    // The start, the extra's months and each one-off payment's: month
    // fields, which the page's markup leaves untyped.
    assert.deepEqual(
      await page.$$eval('#plan-entry input[data-month]', (fields) => fields.map((field) => field.type)),
      ['month', 'month', 'month', 'month', 'month'],
    );
    // The calculator beside it stays as it first opens.
    assert.equal(await page.getByLabel('Loan amount:', { exact: true }).first().inputValue(), '150000');
    assert.equal(await page.$$eval('#schedule tbody tr', (lines) => lines.length), 0);
    await page.close();
  });

  test('a plan without extras shows no column without them, and a chart of one line', async () => {
    const page = await openPage('?plan&amount=100000&term=60m&rate=4.5&start=2027-01');
    assert.deepEqual((await summaryTable(page))[0], ['Payment', '$1,864.30']);
    assert.equal(await page.locator('#plan-without-heading').isHidden(), true);
    assert.equal(await page.locator('#plan-chart-drawing path.without-extras').count(), 0);
    assert.equal(await page.locator('#plan-savings p').count(), 0);
    await page.close();
  });

  test('the chart has a text alternative of the plan\'s own texts', async () => {
    const page = await openPage(kAddress);
    const chart = page.getByRole('img', { name: 'Balance with and without the extras' });
    assert.ok(await chart.isVisible());
    assert.equal(
      await page.$eval('#plan-chart-description', (element) => element.textContent),
      'The balance of $200,000.00 from Dec, 2026 is paid off in 308 payments, in Jul, 2052. ' +
        'Without the extras it would take 360 payments, until Nov, 2056.',
    );
    assert.equal(await page.locator('#plan-chart-drawing path.with-extras').count(), 1);
    assert.equal(await page.locator('#plan-chart-drawing path.without-extras').count(), 1);
    await page.close();
  });

  test('markup in the address stays text', async () => {
    const page = await openPage('?plan&amount=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&term=1y&rate=5&start=2027-01');
    assert.equal(await page.locator('#plan img').count(), 0);
    assert.equal(await plan(page).getByLabel('Loan amount:').inputValue(), '<img src=x onerror=alert(1)>');
    assert.match(await page.$eval('#plan-message', (element) => element.textContent), /<img src=x onerror=alert\(1\)>/);
    await page.close();
  });

  const unreadable = [
    ['term', 'term=30x', 'The address gives term=30x, which the plan cannot read.'],
    ['freq', 'freq=weekly', 'The address gives freq=weekly, which the plan cannot read.'],
    ['start', 'start=2027-13', 'The address gives start=2027-13, which the plan cannot read.'],
    ['lump', 'lump=5000', 'The address gives lump=5000, which the plan cannot read.'],
    // The command line's grammar: a range has both its months, a year four digits.
    ['extra without its last month', 'extra=100@2027-01..', 'The address gives extra=100@2027-01.., which the plan cannot read.'],
    ['extra without its first month', 'extra=100@..2028-01', 'The address gives extra=100@..2028-01, which the plan cannot read.'],
    ['start of a short year', 'start=27-1', 'The address gives start=27-1, which the plan cannot read.'],
  ];
  for (const [name, parameter, message] of unreadable)
    test(`an address the plan cannot read is named, and nothing shown changes: ${name}`, async () => {
      const page = await openPage(kAddress);
      const before = await rows(page);
      await page.evaluate((query) => {
        window.history.pushState(null, '', query);
        window.dispatchEvent(new PopStateEvent('popstate'));
      }, `?plan&amount=1&${parameter}`);
      assert.equal(await page.$eval('#plan-message', (element) => element.textContent), message);
      assert.deepEqual(await rows(page), before);
      assert.equal(await plan(page).getByLabel('Loan amount:').inputValue(), '200000');
      await page.close();
    });
});

describe('the plan\'s address in one form', () => {
  test('the start of a choice\'s word, as the command line takes it', async () => {
    const page = await openPage('?plan&amount=100000&term=5y&rate=4.5&freq=q&comp=semi&start=2027-01');
    assert.equal(await page.locator('#plan-frequency').inputValue(), 'quarterly');
    assert.equal(await page.locator('#plan-compounding').inputValue(), 'semiannually');
    const expected = await nativePlan('en_US', ['--start', '2027-01', '--frequency', 'q', '--compounding', 'semi', '--', '100000', '5y', '4.5']);
    assert.deepEqual(await rows(page), expected.rows);
    await page.close();
  });

  // A link is shared between regions: its full stops mean the same to every
  // reader, the fields show them with the reader's mark, and the page writes
  // its own links so. Its CSV is the command line's in the reader's region.
  const readers = [
    ['de-DE', 'de_DE', ','],
    ['fr-FR', 'fr_FR', ','],
    ['pl-PL', 'pl_PL', ','],
    ['en-US', 'en_US', '.'],
  ];
  const kShared = '?plan&amount=48250.50&term=30y&rate=6.875&extra=100.5@2027-01..2030-12&lump=5000.25@2028-06&start=2026-12';
  for (const [tag, locale, mark] of readers)
    test(`opened in a ${tag} browser: the same plan, its CSV the command line's there`, async () => {
      const reader = await openBrowser({ locale: tag });
      try {
        const page = await openPage(kShared, reader.context);
        assert.equal(await page.locator('#plan-message').textContent(), '');
        // By id: the page speaks the reader's language.
        assert.equal(await page.locator('#plan-amount').inputValue(), `48250${mark}50`);
        assert.equal(await page.locator('#plan-rate').inputValue(), `6${mark}875`);
        const localArguments = ['--start', '2026-12', '--extra', `100${mark}5@2027-01..2030-12`, '--lump', `5000${mark}25@2028-06`, '--', `48250${mark}50`, '30y', `6${mark}875`];
        const [download] = await Promise.all([
          page.waitForEvent('download'),
          page.locator('#plan-save-csv').click(),
        ]);
        const bytes = await readFile(await download.path());
        const { stdout } = await run(nativeSchedule, ['--plan', '--csv', ...localArguments], {
          env: { LC_ALL: `${locale}.UTF-8` },
          encoding: 'buffer',
          maxBuffer: 1 << 24,
        });
        assert.ok(bytes.equals(stdout), `the downloaded file differs from quillaro-schedule --plan --csv in ${locale}`);
        // Calculated again, its address is written with full stops.
        await page.locator('#plan-rate').fill(`7${mark}125`);
        await plan(page).locator('#plan-calculate').click();
        await page.waitForFunction(() => window.location.search.includes('rate=7.125'));
        assert.match(page.url(), /amount=48250\.50&.*extra=100\.5%402027-01\.\.2030-12&lump=5000\.25%402028-06/);
        await page.close();
      } finally {
        await reader.close();
      }
    });
});

describe('the plan\'s view', () => {
  test('its address shows the plan in the calculator\'s place, and no table without rows; its link leads back', async () => {
    const page = await openPage('?plan&amount=100000&term=5y&rate=4.5&start=2027-01');
    assert.equal(await page.locator('#entry fieldset').isVisible(), false);
    assert.equal(await page.locator('#report').isVisible(), false);
    assert.equal(await page.locator('#plan').isVisible(), true);
    await page.getByRole('link', { name: 'Calculator' }).click();
    await page.waitForFunction(() => document.getElementById('plan') === null);
    assert.equal(await page.getByLabel('Loan amount:').isVisible(), true);
    assert.equal((await active(page)).id, 'amount');
    // The calculator as it first opens: no schedule, so no table.
    assert.equal(await page.locator('#report').isVisible(), false);
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.equal(await page.locator('#schedule').isVisible(), true);
    await page.getByRole('link', { name: "Lender's schedule" }).click();
    await page.locator('#plan').waitFor();
    assert.equal(await page.locator('#report').isVisible(), false);
    await page.goBack();
    await page.waitForFunction(() => document.getElementById('plan') === null);
    assert.equal(await page.locator('#schedule').isVisible(), true);
    await page.close();
  });
});

describe('entering a plan', () => {
  test('by keyboard: the link, typing, one-off payments added and removed, Enter calculates', async () => {
    const page = await openPage();
    await page.getByRole('link', { name: "Lender's schedule" }).focus();
    await page.keyboard.press('Enter');
    assert.deepEqual(await active(page), { id: 'plan-amount', selected: 0 });
    assert.match(page.url(), /\?plan$/);
    await page.keyboard.press('Control+A');
    await page.keyboard.type('20000');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('2');
    await page.keyboard.press('Tab');
    await page.keyboard.type('0');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('6');
    await plan(page).getByLabel('First Payment:').fill('2026-12');

    // Add, by Enter on its button: the new row's amount takes the focus.
    const add = plan(page).getByRole('button', { name: 'Add a one-off payment' });
    await add.focus();
    await page.keyboard.press('Enter');
    assert.match((await active(page)).id, /^plan-lump-amount-/);
    await page.keyboard.type('5000');
    await page.keyboard.press('Tab');
    await page.locator('#plan-lumps li').nth(0).locator('input[type=month]').fill('2027-06');
    await add.focus();
    await page.keyboard.press('Space');
    await page.keyboard.type('777');
    await page.keyboard.press('Tab');
    await page.locator('#plan-lumps li').nth(1).locator('input[type=month]').fill('2027-08');
    // Its Remove button by Space; the focus falls back to the row before.
    await page.locator('#plan-lumps li').nth(1).getByRole('button', { name: 'Remove' }).focus();
    await page.keyboard.press('Space');
    assert.equal(await page.locator('#plan-lumps li').count(), 1);
    assert.equal(await page.evaluate(() => document.activeElement.value), '5000');
    await page.keyboard.press('Enter');

    const expected = await nativePlan('en_US', ['--start', '2026-12', '--lump', '5000@2027-06', '--', '20000', '2y', '6']);
    assert.deepEqual(await rows(page), expected.rows);
    assert.deepEqual(
      await page.$$eval('#plan-entry-lines li', (lines) => lines.map((line) => line.textContent)),
      expected.entry,
    );
    // Months of 0 leave the term in years, as the command line writes it.
    assert.match(page.url(), /\?plan&amount=20000&term=2&rate=6&freq=monthly&lump=5000%402027-06&start=2026-12$/);
    await page.close();
  });

  test('removing the only row gives the focus to Add; an empty row is no payment', async () => {
    const page = await openPage('?plan&amount=20000&term=2y&rate=6&start=2026-12&lump=5000@2027-06');
    await page.locator('#plan-lumps li .lump-remove').click();
    assert.equal(await page.evaluate(() => document.activeElement.id), 'plan-add-lump');
    await page.keyboard.press('Enter');
    await plan(page).getByRole('button', { name: 'Calculate the plan' }).click();
    const expected = await nativePlan('en_US', ['--start', '2026-12', '--', '20000', '2y', '6']);
    assert.deepEqual(await rows(page), expected.rows);
    await page.close();
  });

  // Each refused field: the package's reason quoting what was typed there
  // (null where it quotes months), the focus on that field with its text
  // selected, and the plan on display kept.
  const rejections = [
    ['amount', (page) => plan(page).getByLabel('Loan amount:').fill('12.345'), 'plan-amount', 6, "'12.345'"],
    ['term', (page) => page.locator('#plan-years').fill('x'), 'plan-years', 1, "'x'"],
    ['rate', (page) => plan(page).getByLabel('Annual rate:').fill('101'), 'plan-rate', 3, "'101'"],
    ['extra', (page) => plan(page).getByLabel('Extra payment:').fill('-5'), 'plan-extra', 2, "'-5'"],
    ['second one-off payment', (page) => page.locator('#plan-lumps li').nth(1).locator('.lump-amount').fill('x'), /^plan-lump-amount-/, 1, "'x'"],
    // The field of the part at fault.
    [
      'term typed in months alone',
      async (page) => {
        await page.locator('#plan-years').fill('');
        await page.locator('#plan-months').fill('x');
      },
      'plan-months',
      1,
      "'x'",
    ],
    ['term of no years', (page) => page.locator('#plan-years').fill('0'), 'plan-years', 1, "'0'"],
    ['extra\'s months in the wrong order', (page) => page.locator('#plan-extra-from').fill('2031-01'), 'plan-extra-to', 0, null],
    ['one-off payment in a month without a payment', (page) => page.locator('#plan-lumps li').nth(1).locator('.lump-month').fill('2099-01'), /^plan-lump-month-/, 0, null],
    ['one-off payment without its month', (page) => page.locator('#plan-lumps li').nth(1).locator('.lump-month').fill(''), /^plan-lump-month-/, 0, "''"],
  ];
  for (const [name, change, field, selected, quoted] of rejections)
    test(`a refused ${name}: the reason, the focus on it with its text selected, nothing shown lost`, async () => {
      const page = await openPage(kAddress);
      const shown = await rows(page);
      const address = page.url();
      await change(page);
      await plan(page).getByRole('button', { name: 'Calculate the plan' }).click();
      const focus = await active(page);
      if (typeof field === 'string') assert.equal(focus.id, field);
      else assert.match(focus.id, field);
      assert.equal(focus.selected, selected);
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-invalid')), 'true');
      const message = await page.$eval('#plan-message', (element) => element.textContent);
      assert.notEqual(message, '');
      if (quoted !== null) assert.ok(message.endsWith(`not ${quoted}`), message);
      assert.deepEqual(await rows(page), shown);
      assert.equal(page.url(), address);
      await page.close();
    });

  test('the message is the package\'s reason for the same entry', async () => {
    const page = await openPage('?plan&amount=10000&term=1y&rate=5&start=2027-01&lump=100@2026-01');
    const answer = quillaro.planReport(
      { amount: '10000', term: '1y', rate: '5', firstPayment: '2027-01', frequency: 'monthly', lumps: ['100@2026-01'] },
      (await loadPackage()).regionalFormats('en-US'),
    );
    assert.equal(await page.$eval('#plan-message', (element) => element.textContent), answer.message);
    // Its month is at fault, not its amount.
    assert.match((await active(page)).id, /^plan-lump-month-/);
    await page.close();
  });
});

describe('the plan\'s address', () => {
  test('a new plan is remembered; Back shows the one before, and then the page without the plan', async () => {
    const page = await openPage();
    await page.getByRole('link', { name: "Lender's schedule" }).click();
    await plan(page).getByLabel('Loan amount:').fill('100000');
    await page.locator('#plan-years').fill('5');
    await plan(page).getByLabel('Annual rate:').fill('4.5');
    await plan(page).getByLabel('First Payment:').fill('2027-01');
    await plan(page).getByRole('button', { name: 'Calculate the plan' }).click();
    const first = await rows(page);
    assert.equal(first.length, 60);
    await plan(page).getByLabel('Extra payment:').fill('500');
    await plan(page).getByRole('button', { name: 'Calculate the plan' }).click();
    assert.match(page.url(), /&extra=500&/);
    assert.ok((await rows(page)).length < 60);

    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#plan-rows tbody tr').length === 60);
    assert.deepEqual(await rows(page), first);
    assert.equal(await plan(page).getByLabel('Extra payment:').inputValue(), '');
    await page.goBack(); // ?plan, as the link left it: the plan's defaults, calculated
    await page.goBack(); // the page as it opened
    await page.waitForFunction(() => document.getElementById('plan') === null);
    await page.close();
  });
});

describe('the plan\'s code, held back or refused by the network', () => {
  // The page once its link works, the plan's file not yet answered.
  async function openWithPlanHeld(query = '') {
    const page = await browser.context.newPage();
    let release;
    const held = new Promise((resolve) => {
      release = resolve;
    });
    await page.route('**/quillaro-plan.js', async (route) => {
      await held;
      await route.continue();
    });
    await page.goto(`${origin}/${query}`);
    await page.waitForFunction(() => document.getElementById('plan-link').textContent !== '');
    return { page, release };
  }

  test('its link, followed before the code comes, opens the plan with the focus once it does', async () => {
    const { page, release } = await openWithPlanHeld();
    await page.getByRole('link', { name: "Lender's schedule" }).click();
    assert.match(page.url(), /\?plan$/);
    assert.equal(await page.locator('#plan').count(), 0);
    release();
    await page.locator('#plan').waitFor();
    assert.equal((await active(page)).id, 'plan-amount');
    await page.close();
  });

  test('code that fails to come: Program Error at the link, and the plan at the next try', async () => {
    const page = await browser.context.newPage();
    // No network for the plan's code until the test gives it back: the
    // page's own early ask and the first click fail, whichever of them a
    // busy machine answers first.
    let network = false;
    await page.route('**/quillaro-plan.js', (route) => (network ? route.continue() : route.abort()));
    await page.goto(`${origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const link = page.getByRole('link', { name: "Lender's schedule" });
    await link.click();
    await page.waitForFunction(() => document.getElementById('message').textContent === 'Program Error');
    assert.equal(await page.locator('#plan').count(), 0);
    network = true;
    // Only a new ask can bring the plan now.
    await link.click();
    await page.locator('#plan').waitFor();
    await page.close();
  });

  test('Back before the code comes: the calculator alone, as the address says, with no plan after it', async () => {
    const { page, release } = await openWithPlanHeld('?amount=1000&years=1&rate=5&per=annually&start=2027-01');
    await page.getByRole('link', { name: "Lender's schedule" }).click();
    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length === 1);
    release();
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    assert.equal(await page.locator('#plan').count(), 0);
    await page.close();
  });
});

describe('Save CSV', () => {
  // The region through the address; amounts and rate with its decimal mark.
  const regions = [
    ['en-US', 'en_US', '6.875'],
    ['de-DE', 'de_DE', '6,875'],
    ['fr-FR', 'fr_FR', '6,875'],
    ['ja-JP', 'ja_JP', '6.875'],
  ];
  for (const [region, locale, rate] of regions)
    test(`${region}: the bytes of quillaro-schedule --plan --csv`, async () => {
      const query = kAddress.replace('rate=6.875', `rate=${encodeURIComponent(rate)}`);
      // After an extra, a lower payment: recast=1 is --recast.
      const page = await openPage(`${query}&recast=1&region=${region}`);
      const [download] = await Promise.all([
        page.waitForEvent('download'),
        plan(page).getByRole('button', { name: 'Save the plan as CSV' }).click(),
      ]);
      assert.equal(download.suggestedFilename(), 'quillaro-plan-200000-360m-6.875pct-2026-12.csv');
      const bytes = await readFile(await download.path());
      await page.close();
      const argumentsList = ['--recast', ...kArguments.map((word) => (word === '6.875' ? rate : word))];
      const { stdout } = await run(nativeSchedule, ['--plan', '--csv', ...argumentsList], {
        env: { LC_ALL: `${locale}.UTF-8` },
        encoding: 'buffer',
        maxBuffer: 1 << 24,
      });
      assert.ok(bytes.equals(stdout), `the downloaded file differs from quillaro-schedule --plan --csv in ${locale}`);
    });
});

describe('printing the plan', () => {
  test('its report: title, entry, summaries and chart, then every row under repeated headings', async () => {
    const page = await openPage(kAddress);
    const file = path.join(await mkdtemp(path.join(os.tmpdir(), 'quillaro-plan-print-')), 'plan.pdf');
    await page.pdf({ path: file, format: 'A4' });
    await page.close();
    const { stdout } = await run('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    const pages = stdout.split('\f').filter((text) => text.trim().length > 0);
    const [first, ...rest] = pages;
    for (const text of [
      "Lender's schedule",
      'Loan amount: $200,000.00',
      'Term: 360 months',
      'Annual rate: 6.875%',
      'Compounding: Semiannually',
      'Payment rounding: Up',
      'Extra payment: $100.00 from Jan, 2027 to Dec, 2030',
      'One-off payment: $5,000.00 in Jun, 2028',
      'After an extra: Shorter term',
      'Interest Saved: $55,997.82',
      'Balance with extras',
      'Balance without extras',
    ])
      assert.ok(first.includes(text), `the first page lacks "${text}"`);
    assert.match(first, /Total Interest\s+\$212,355\.22\s+\$268,353\.04/);
    // Nothing of the calculator's report.
    assert.ok(!stdout.includes('Remaining Balance'), 'the calculator\'s table is printed');
    const rowPages = rest.filter((text) => /Period\s+Payment Date\s+Payment\s+Interest/.test(text));
    assert.ok(rowPages.length >= 2, `${rowPages.length} pages of rows`);
    const printedRows = rowPages.join('\n').split('\n').filter((line) => /^\s*\d+\s+[A-Z][a-z]{2}, \d{4}\s+\$/.test(line));
    assert.equal(printedRows.length, 308);
  });
});

describe('for everyone', () => {
  async function audit(page) {
    await page.addScriptTag({ path: axePath });
    return page.evaluate(async () => {
      const result = await window.axe.run(document);
      return result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(' ')}`);
    });
  }

  for (const colorScheme of ['light', 'dark'])
    test(`axe-core finds no violation in the plan, calculated and refused, ${colorScheme}`, async () => {
      const page = await openPage(kAddress);
      await page.emulateMedia({ colorScheme });
      assert.deepEqual(await audit(page), []);
      await plan(page).getByLabel('Annual rate:').fill('x');
      await plan(page).getByRole('button', { name: 'Calculate the plan' }).click();
      assert.deepEqual(await audit(page), []);
      await page.close();
    });

  test('at 320 px wide nothing but the tables scrolls sideways, and every control of the plan is on screen', async () => {
    const page = await openPage(kAddress);
    await page.setViewportSize({ width: 320, height: 640 });
    assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= 320);
    const controls = await page.$$eval('#plan input, #plan select, #plan button', (elements) => elements.map((element) => element.id || element.className));
    assert.ok(controls.length >= 20);
    for (const control of await page.locator('#plan input, #plan select, #plan button').all()) {
      const box = await control.boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 320, `${await control.evaluate((element) => element.outerHTML.slice(0, 60))} at ${box.x}..${box.x + box.width}`);
    }
    await page.close();
  });
});
