// The page in headless Chromium, driven as a person drives it: by labels,
// roles and keys; what it shows is read back from the screen's elements and
// held against the package and against the native quillaro-schedule.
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

let server;
let origin;
let browser;
let quillaro;
let regionalFormats;
let regionalLocales;

before(async () => {
  server = await startServer(siteDirectory);
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await openBrowser();
  const module = await loadPackage();
  regionalFormats = module.regionalFormats;
  regionalLocales = module.regionalLocales;
  quillaro = await module.loadQuillaro();
});

after(async () => {
  await browser?.close();
  server?.close();
});

async function openPage(query = '', context = browser.context) {
  const page = await context.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return { page, requests };
}

async function tableRows(page) {
  return page.$$eval('#schedule tbody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

async function summary(page) {
  return page.$$eval('#summary p', (lines) => lines.map((line) => line.textContent));
}

async function nativeLines(locale, argumentsList) {
  const { stdout } = await run(nativeSchedule, argumentsList, { env: { LC_ALL: `${locale}.UTF-8` }, maxBuffer: 1 << 24 });
  const [table, lines] = stdout.split('\n\n');
  return {
    rows: table.split('\n').slice(1).map((line) => line.split('\t')),
    summary: lines.split('\n').filter((line) => line.length > 0),
  };
}

function currentStart() {
  const today = new Date();
  return { year: today.getFullYear(), month: today.getMonth() + 1 };
}

function startArgument({ year, month }) {
  return `${year}-${String(month).padStart(2, '0')}`;
}

describe('opening the page', () => {
  test('shows the entry with its defaults, the amount focused and selected, and asks only for its own files', async () => {
    const { page, requests } = await openPage();
    assert.equal(await page.getByLabel('Loan amount:').inputValue(), '150000');
    assert.equal(await page.getByLabel('Loan length:').inputValue(), '10');
    assert.equal(await page.getByLabel('Annual interest:').inputValue(), '7');
    assert.equal(await page.getByLabel('Pay periodicity:').inputValue(), 'monthly');
    const { year, month } = currentStart();
    const years = await page.$$eval('#start-year option', (options) => options.map((option) => option.textContent));
    assert.equal(years.length, 31);
    assert.equal(years[0], String(year - 20));
    assert.equal(years.at(-1), String(year + 10));
    assert.equal(await page.getByRole('combobox', { name: 'Loan Start: Start year' }).inputValue(), String(year));
    assert.equal(await page.$eval('#start-month', (list) => list.selectedIndex + 1), month);
    const focus = await page.evaluate(() => ({
      id: document.activeElement.id,
      selected: document.activeElement.selectionEnd - document.activeElement.selectionStart,
    }));
    assert.deepEqual(focus, { id: 'amount', selected: 6 });
    assert.deepEqual(await tableRows(page), []);
    assert.deepEqual(
      requests.map((url) => new URL(url).pathname).sort(),
      // The plan's code too, asked for once the page is on display.
      ['/', '/page.css', '/quillaro-core.wasm', '/quillaro-page.js', '/quillaro-plan.js'],
    );
    await page.close();
  });
});

describe('calculating', () => {
  test('a click shows the very texts of quillaro-schedule in en_US, table and summary', async () => {
    const { page } = await openPage();
    await page.getByRole('button', { name: 'Calculate' }).click();
    const start = currentStart();
    const expected = await nativeLines('en_US', ['--start', startArgument(start), '150000', '10', '7']);
    assert.deepEqual(await tableRows(page), expected.rows);
    assert.deepEqual(await summary(page), expected.summary);
    assert.deepEqual(
      await page.$$eval('#schedule thead th', (cells) => cells.map((cell) => cell.textContent)),
      ['Period', 'Interest Paid', 'Principal Paid', 'Remaining Balance', 'Payment Date'],
    );
    assert.equal(await page.$eval('#schedule caption', (caption) => caption.textContent), 'Schedule');
    await page.close();
  });

  test('the keyboard alone: typing, Tab, the lists and Enter on Calculate', async () => {
    const { page } = await openPage();
    await page.keyboard.type('250000');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('30');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('5');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowDown'); // Annually
    await page.keyboard.press('Tab');
    await page.keyboard.press('Home'); // January
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Calculate');
    await page.keyboard.press('Enter');
    const year = currentStart().year;
    const expected = await nativeLines('en_US', ['--annually', '--start', `${year}-01`, '250000', '30', '5']);
    assert.deepEqual(await tableRows(page), expected.rows);
    assert.deepEqual(await summary(page), expected.summary);
    await page.close();
  });

  test('the largest schedule, 1,200 rows, is all there and its last row can be scrolled to', async () => {
    const { page } = await openPage('?amount=150000&years=100&rate=7&per=monthly&start=2026-12');
    const rows = await tableRows(page);
    assert.equal(rows.length, 1200);
    const last = page.locator('#schedule tbody tr').last();
    await last.scrollIntoViewIfNeeded();
    assert.ok(await last.isVisible());
    assert.equal(await last.locator('td').first().textContent(), '1200');
    await page.close();
  });
});

// A long schedule's first rows are written with the rest of its texts, its
// other rows in tasks after: each case acts within one task of the page, so
// that none of those tasks has run before it looks.
describe('a long schedule, written in parts', () => {
  // In the page: the entry's length and periodicity set and calculated, as
  // typing and a click would; then what the schedule's room holds.
  const kCalculateAndLook = `
    window.calculateAndLook = (steps) => {
      for (const [length, periodicity] of steps) {
        document.getElementById('length').value = length;
        document.getElementById('periodicity').value = periodicity;
        document.getElementById('calculate').click();
      }
      return {
        rows: document.querySelectorAll('#schedule tbody tr').length,
        busy: document.getElementById('schedule-room').hasAttribute('aria-busy'),
      };
    };`;
  async function openLongSchedulePage() {
    const { page } = await openPage();
    await page.addScriptTag({ content: kCalculateAndLook });
    return page;
  }
  const rowsOfEntry = (length, periodicity) => {
    const { year, month } = currentStart();
    return quillaro
      .calculate({ amount: '150000', length, interest: '7', periodicity, startMonth: month, startYear: year }, regionalFormats('en-US'))
      .schedule.rows.map((row) => row.cells);
  };
  const notBusy = (page) => page.waitForFunction(() => !document.getElementById('schedule-room').hasAttribute('aria-busy'));
  // Three turns of the page's task queue: later than any part that a
  // calculation before them had to write.
  const laterTasks = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(() => setTimeout(() => setTimeout(resolve)))));

  test('its first rows at once, the room busy until the others follow in their order', async () => {
    const page = await openLongSchedulePage();
    const first = await page.evaluate(() => window.calculateAndLook([['100', 'monthly']]));
    assert.equal(first.busy, true);
    assert.ok(first.rows > 0 && first.rows < 1200, `${first.rows} rows at first`);
    await notBusy(page);
    assert.deepEqual(await tableRows(page), rowsOfEntry('100', 'monthly'));
    await page.close();
  });

  test('a calculation while the rows of the last are still to come shows its own rows alone', async () => {
    const page = await openLongSchedulePage();
    const shown = await page.evaluate(() => window.calculateAndLook([['100', 'monthly'], ['2', 'annually']]));
    assert.deepEqual(shown, { rows: 2, busy: false });
    await laterTasks(page);
    assert.deepEqual(await tableRows(page), rowsOfEntry('2', 'annually'));
    await page.close();
  });

  test('printed while rows are still to come: every row, from the button or the browser', async () => {
    const page = await openLongSchedulePage();
    const printed = await page.evaluate(() => {
      window.calculateAndLook([['100', 'monthly']]);
      // What window.print() and the browser's own Print do first.
      window.dispatchEvent(new Event('beforeprint'));
      return window.calculateAndLook([]);
    });
    assert.deepEqual(printed, { rows: 1200, busy: false });
    assert.deepEqual(await tableRows(page), rowsOfEntry('100', 'monthly'));
    await page.close();
  });
});

describe('yearly totals', () => {
  async function yearlyRows(page) {
    return page.$$eval('#yearly tbody tr', (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
  }

  test('a table after the chart and before the rows: the package\'s yearly texts under their headings', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const entry = { amount: '150000', length: '10', interest: '7', startMonth: 12, startYear: 2026 };
    const expected = quillaro.calculate(entry, regionalFormats('en-US')).schedule;
    const shown = await yearlyRows(page);
    assert.deepEqual(shown, expected.yearlyTotals.map((year) => year.cells));
    assert.equal(shown.length, 11);
    assert.deepEqual(shown[0], ['2026', '1', '$875.00', '$866.63', '$149,133.37']);
    // The last year ends on the last row's balance.
    assert.equal(shown.at(-1)[4], (await tableRows(page)).at(-1)[3]);
    assert.equal(await page.$eval('#yearly caption', (caption) => caption.textContent), 'Yearly totals');
    assert.deepEqual(
      await page.$$eval('#yearly thead th', (cells) => cells.map((cell) => cell.textContent)),
      expected.yearlyHeadings,
    );
    assert.ok(await page.getByRole('table', { name: 'Yearly totals' }).isVisible());
    const order = await page.evaluate(() => {
      const yearly = document.getElementById('yearly');
      const follows = (first, second) => Boolean(first.compareDocumentPosition(second) & Node.DOCUMENT_POSITION_FOLLOWING);
      return { afterChart: follows(document.getElementById('chart'), yearly), beforeRows: follows(yearly, document.getElementById('schedule')) };
    });
    assert.deepEqual(order, { afterChart: true, beforeRows: true });
    await page.close();
  });

  test('each calculation writes its own years, and going back to the page without an entry empties them', async () => {
    const { page } = await openPage();
    const { year } = currentStart();
    await page.getByLabel('Loan length:').fill('100');
    await page.getByRole('button', { name: 'Calculate' }).click();
    const century = await yearlyRows(page);
    assert.equal(century[0][0], String(year));
    assert.equal(century.at(-1)[0], String(year + (century.length - 1)));
    assert.equal(century.reduce((payments, row) => payments + Number(row[1]), 0), 1200);
    await page.getByLabel('Loan length:').fill('2');
    await page.getByLabel('Pay periodicity:').selectOption('annually');
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.deepEqual(
      (await yearlyRows(page)).map((row) => row.slice(0, 2)),
      [[String(year), '1'], [String(year + 1), '1']],
    );
    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#yearly tbody tr').length > 2);
    assert.deepEqual(await yearlyRows(page), century);
    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length === 0);
    assert.deepEqual(await yearlyRows(page), []);
    await page.close();
  });

  test('printed on the first page, after the chart; the rows still start the next page', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const file = path.join(await mkdtemp(path.join(os.tmpdir(), 'quillaro-print-')), 'report.pdf');
    await page.pdf({ path: file, format: 'A4' });
    await page.close();
    const { stdout } = await run('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    const [first, second] = stdout.split('\f');
    assert.match(first, /Yearly totals/);
    assert.match(first, /Year\s+Payments\s+Interest Paid\s+Principal Paid\s+Balance at Year End/);
    assert.match(first, /\n\s*2026\s+1\s+\$875\.00\s+\$866\.63\s+\$149,133\.37\n/);
    assert.match(first, /\n\s*2036\s+11\s+\$653\.92\s+\$18,503\.98\s+\$0\.00\n/);
    assert.ok(first.indexOf('Interest Paid and Principal Paid') < first.indexOf('Yearly totals'), 'the chart comes first');
    assert.match(second, /^\s*Schedule\s*\n\s*Period\s+Interest Paid/);
  });
});

describe('rejections', () => {
  const cases = [
    { name: 'a malformed amount', fill: { amount: '150 000' }, field: 'amount', message: 'Loan amount is not valid.' },
    { name: 'a length above 100', fill: { length: '101' }, field: 'length', message: 'Loan length is not valid.' },
    { name: 'a negative interest', fill: { interest: '-1' }, field: 'interest', message: 'Annual interest is not valid.' },
    {
      name: 'all three wrong: only the amount is named',
      fill: { amount: 'x', length: 'y', interest: 'z' },
      field: 'amount',
      message: 'Loan amount is not valid.',
    },
  ];
  const labels = { amount: 'Loan amount:', length: 'Loan length:', interest: 'Annual interest:' };

  for (const { name, fill, field, message } of cases) {
    test(`${name}: named in an alert, focused with its text selected, the schedule kept`, async () => {
      const { page } = await openPage();
      await page.getByRole('button', { name: 'Calculate' }).click();
      const before = await tableRows(page);
      for (const [key, text] of Object.entries(fill)) await page.getByLabel(labels[key]).fill(text);
      await page.getByRole('button', { name: 'Calculate' }).click();
      assert.equal(await page.getByRole('alert').textContent(), message);
      const focus = await page.evaluate(() => ({
        id: document.activeElement.id,
        start: document.activeElement.selectionStart,
        end: document.activeElement.selectionEnd,
        length: document.activeElement.value.length,
        invalid: document.activeElement.getAttribute('aria-invalid'),
      }));
      assert.deepEqual(focus, { id: field, start: 0, end: focus.length, length: focus.length, invalid: 'true' });
      assert.deepEqual(await tableRows(page), before);
      await page.close();
    });
  }

  test('an interest of 0 gives "Program Error", the schedule kept and the focus where it was', async () => {
    const { page } = await openPage();
    await page.getByRole('button', { name: 'Calculate' }).click();
    const before = await tableRows(page);
    await page.getByLabel('Annual interest:').fill('0');
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.equal(await page.getByRole('alert').textContent(), 'Program Error');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'calculate');
    assert.deepEqual(await tableRows(page), before);
    await page.close();
  });
});

describe('regional formats', () => {
  test('a browser in German shows the values of quillaro-schedule in de_DE, under German labels', async () => {
    const german = await openBrowser({ locale: 'de-DE' });
    try {
      const { page } = await openPage('', german.context);
      await page.getByLabel('Kreditbetrag:').fill('150000,50');
      await page.getByRole('button', { name: 'Berechnen' }).click();
      const expected = await nativeLines('de_DE', ['--start', startArgument(currentStart()), '150000,50', '10', '7']);
      assert.deepEqual(await tableRows(page), expected.rows);
      const values = expected.summary.map((line) => line.slice(line.indexOf(': ') + 2));
      assert.deepEqual(await summary(page), [
        `Zinsen gesamt: ${values[0]}`,
        `Tilgung gesamt: ${values[1]}`,
        `Anzahl Raten: ${values[2]}`,
        `Rate je Periode: ${values[3]}`,
        `Erste Rate: ${values[4]}`,
        `Letzte Rate: ${values[5]}`,
      ]);
      assert.equal(await page.locator('#amount-unit').textContent(), '€');
      await page.close();
    } finally {
      await german.close();
    }
  });

  test('the region chosen on the page overrides the browser, and goes into the address', async () => {
    const { page } = await openPage();
    await page.getByLabel('Regional formats:').selectOption('ja-JP');
    await page.getByRole('button', { name: 'Calculate' }).click();
    const entry = { amount: '150000', length: '10', interest: '7', startMonth: currentStart().month, startYear: currentStart().year };
    const expected = quillaro.calculate(entry, regionalFormats('ja-JP')).schedule;
    assert.deepEqual(await tableRows(page), expected.rows.map((row) => row.cells));
    assert.match(expected.summary[3], /￥/u);
    assert.equal(new URL(page.url()).searchParams.get('region'), 'ja-JP');
    await page.close();
  });

  test('the regions offered are the C library locales that the package holds', async () => {
    const { page } = await openPage();
    const offered = await page.$$eval('#region option', (options) => options.map((option) => option.value));
    assert.equal(offered[0], '');
    assert.deepEqual(offered.slice(1).sort(), regionalLocales().sort());
    await page.close();
  });

  test('the unit beside the amount is the chosen region\'s currency symbol, from the address too', async () => {
    const { page } = await openPage('?region=ja-JP');
    const unit = () => page.locator('#amount-unit').textContent();
    assert.equal(await unit(), '￥');
    for (const [tag, symbol] of [['sw-KE', 'Ksh'], ['de-CH', 'CHF'], ['zh-CN', '￥'], ['', '$']]) {
      await page.getByLabel('Regional formats:').selectOption(tag);
      assert.equal(await unit(), symbol, tag);
    }
    await page.close();
  });

  test('a browser in a language that no locale fits gets the fallback: no currency symbol', async () => {
    const klingon = await openBrowser({ locale: 'tlh' });
    try {
      const { page } = await openPage('', klingon.context);
      assert.equal(await page.locator('#amount-unit').textContent(), '');
      assert.match(await page.locator('#region option').first().textContent(), /\(und\)$/);
      await page.getByRole('button', { name: 'Calculate' }).click();
      // What the program writes under a locale that the system lacks.
      const expected = await nativeLines('xx_YY', ['--start', startArgument(currentStart()), '150000', '10', '7']);
      assert.deepEqual(await tableRows(page), expected.rows);
      assert.deepEqual(await summary(page), expected.summary);
      await page.close();
    } finally {
      await klingon.close();
    }
  });
});

describe('Save CSV', () => {
  test('downloads the bytes of quillaro-schedule --csv under the suggested name', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const [download] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: 'Save CSV' }).click()]);
    assert.equal(download.suggestedFilename(), 'quillaro-150000-10y-7pct-2026-12.csv');
    const bytes = await readFile(await download.path());
    const { stdout } = await run(nativeSchedule, ['--csv', '--start', '2026-12', '150000', '10', '7'], {
      env: { LC_ALL: 'en_US.UTF-8' },
      encoding: 'buffer',
    });
    assert.ok(bytes.equals(stdout), 'the downloaded file differs from quillaro-schedule --csv');
    await page.close();
  });
});

describe('the address', () => {
  test('opening an address calculates at once; a new calculation is remembered, and Back shows the previous one', async () => {
    const { page } = await openPage('?amount=120000&years=5&rate=4&per=annually&start=2030-03');
    assert.equal(await page.getByLabel('Pay periodicity:').inputValue(), 'annually');
    const first = await tableRows(page);
    assert.equal(first.length, 5);
    assert.equal(first[0][4], 'Mar, 2030');

    await page.getByLabel('Loan length:').fill('8');
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.equal((await tableRows(page)).length, 8);
    const params = new URL(page.url()).searchParams;
    assert.deepEqual(Object.fromEntries(params), { amount: '120000', years: '8', rate: '4', per: 'annually', start: '2030-03' });

    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length === 5);
    assert.deepEqual(await tableRows(page), first);
    assert.equal(await page.getByLabel('Loan length:').inputValue(), '5');
    await page.close();
  });

  test('going back to the address without an entry shows the page as it opened', async () => {
    const { page } = await openPage();
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.equal((await tableRows(page)).length, 120);
    await page.goBack();
    await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length === 0);
    assert.deepEqual(await summary(page), ['', '', '', '', '', '']);
    await page.close();
  });

  const bad = [
    { name: 'a malformed amount is named, as if typed', query: '?amount=12x&years=10&rate=7', message: 'Loan amount is not valid.', focus: 'amount' },
    { name: 'a length out of range is named', query: '?amount=1000&years=500&rate=7', message: 'Loan length is not valid.', focus: 'length' },
    { name: 'a NUL in the amount is the amount\'s rejection', query: '?amount=150000%00&years=10&rate=7', message: 'Loan amount is not valid.', focus: 'amount' },
    { name: 'an unknown periodicity is named', query: '?amount=1000&years=5&rate=7&per=weekly', message: 'The address gives per=weekly, but per takes monthly or annually.', focus: null },
    { name: 'an empty periodicity is named', query: '?amount=1000&years=5&rate=7&per=', message: 'The address gives per=, but per takes monthly or annually.', focus: null },
    { name: 'month 13 is named', query: '?amount=1000&years=5&rate=7&start=2030-13', message: 'The address gives start=2030-13, but start takes a month written YYYY-MM, in the years 1 to 9999.', focus: null },
    { name: 'a full-width digit in the start is named', query: `?amount=1000&years=5&rate=7&start=${encodeURIComponent('\uff12030-01')}`, message: 'The address gives start=\uff12030-01, but start takes a month written YYYY-MM, in the years 1 to 9999.', focus: null },
    { name: 'a start whose payments run past 9999 is said so', query: '?amount=1000&years=5&rate=7&start=9999-12', message: 'The payments from 9999-12 would run past the year 9999; choose an earlier start.', focus: null },
  ];
  for (const { name, query, message, focus } of bad) {
    test(name, async () => {
      const { page } = await openPage(query);
      assert.equal(await page.getByRole('alert').textContent(), message);
      assert.deepEqual(await tableRows(page), []);
      if (focus) assert.equal(await page.evaluate(() => document.activeElement.id), focus);
      await page.close();
    });
  }

  test('an address the page cannot read changes nothing shown', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const rows = await tableRows(page);
    await page.evaluate(() => {
      window.history.pushState(null, '', '?amount=99&years=1&rate=1&start=2026-1x');
      window.dispatchEvent(new PopStateEvent('popstate'));
    });
    assert.equal(
      await page.getByRole('alert').textContent(),
      'The address gives start=2026-1x, but start takes a month written YYYY-MM, in the years 1 to 9999.',
    );
    assert.equal(await page.getByLabel('Loan amount:').inputValue(), '150000');
    assert.equal(await page.getByLabel('Loan length:').inputValue(), '10');
    assert.deepEqual(await tableRows(page), rows);
    await page.close();
  });

  test('markup in the address stays text', async () => {
    const markup = '<img src=x onerror="document.title=1">';
    const { page } = await openPage(`?amount=${encodeURIComponent(markup)}&years=10&rate=7`);
    assert.equal(await page.getByLabel('Loan amount:').inputValue(), markup);
    assert.equal(await page.$$eval('img', (images) => images.length), 0);
    assert.equal(await page.getByRole('alert').textContent(), 'Loan amount is not valid.');
    await page.close();
  });
});

describe('printing', () => {
  test('the report: title, entry, summary and chart first, then the table with its headings on every page', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const file = path.join(await mkdtemp(path.join(os.tmpdir(), 'quillaro-print-')), 'report.pdf');
    await page.pdf({ path: file, format: 'A4' });
    await page.close();
    const { stdout } = await run('pdftotext', ['-layout', file, '-'], { encoding: 'utf8' });
    const pages = stdout.split('\f').filter((text) => text.trim().length > 0);
    assert.ok(pages.length >= 3, `${pages.length} pages`);
    const [first, ...rest] = pages;
    for (const text of [
      'Quillaro',
      'Loan amount: $150,000.00',
      'Loan length: 10 years',
      'Annual interest: 7 %',
      'Pay periodicity: Monthly',
      'Loan Start: Dec, 2026',
      'Total Interest: $58,995.26',
      'Payment Per Period: $1,741.63',
      'Pay-off Date: Nov, 2036',
      'Remaining balance',
      'Principal of each payment',
      'Interest of each payment',
      '$150,000.00',
      'Page 1 of',
    ])
      assert.ok(first.includes(text), `the first page lacks "${text}"`);
    assert.ok(!/\n\s*1\s+\$875\.00/.test(first), 'the first page holds table rows');
    rest.forEach((text, index) => {
      assert.match(text, /Period\s+Interest Paid\s+Principal Paid\s+Remaining Balance\s+Payment Date/, `page ${index + 2}`);
      assert.ok(text.includes(`Page ${index + 2} of ${pages.length}`), `page ${index + 2} lacks its number`);
    });
    const rows = rest.join('\n').split('\n').filter((line) => /^\s*\d+\s+\$/.test(line));
    assert.equal(rows.length, 120);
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

  for (const colorScheme of ['light', 'dark']) {
    test(`axe-core finds no violation after a calculation and a rejection, ${colorScheme}`, async () => {
      const { page } = await openPage();
      await page.emulateMedia({ colorScheme });
      await page.getByRole('button', { name: 'Calculate' }).click();
      assert.deepEqual(await audit(page), []);
      await page.getByLabel('Loan length:').fill('x');
      await page.getByRole('button', { name: 'Calculate' }).click();
      assert.deepEqual(await audit(page), []);
      await page.close();
    });
  }

  test('follows the dark scheme', async () => {
    const { page } = await openPage();
    const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
    await page.emulateMedia({ colorScheme: 'light' });
    assert.equal(await background(), 'rgb(255, 255, 255)');
    await page.emulateMedia({ colorScheme: 'dark' });
    assert.notEqual(await background(), 'rgb(255, 255, 255)');
    await page.close();
  });

  test('at 320 px wide nothing but the table scrolls sideways, and every control is on screen', async () => {
    const { page } = await openPage();
    await page.setViewportSize({ width: 320, height: 640 });
    await page.getByRole('button', { name: 'Calculate' }).click();
    assert.ok((await page.evaluate(() => document.documentElement.scrollWidth)) <= 320);
    for (const id of ['amount', 'length', 'interest', 'periodicity', 'start-month', 'start-year', 'calculate', 'save-csv']) {
      const box = await page.locator(`#${id}`).boundingBox();
      assert.ok(box.x >= 0 && box.x + box.width <= 320, `#${id} at ${box.x}..${box.x + box.width}`);
    }
    await page.close();
  });

  test('the chart has a text alternative made of the schedule\'s own texts', async () => {
    const { page } = await openPage('?amount=150000&years=10&rate=7&per=monthly&start=2026-12');
    const chart = page.getByRole('img', { name: "Balance, and each payment's interest and principal" });
    assert.ok(await chart.isVisible());
    const description = await page.$eval('#chart-description', (element) => element.textContent);
    for (const text of ['Dec, 2026', 'Nov, 2036', '$149,133.37', '$875.00', '$866.63']) assert.ok(description.includes(text), text);
    await page.close();
  });
});
