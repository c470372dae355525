// The page opened from the file system (file:///…/index.html), where Chromium
// runs no module script and fetches no .wasm: it calculates all the same,
// and asks for nothing but its own files.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';

import { openBrowser } from '../browser.mjs';
import { loadPackage, nativeSchedule, siteDirectory } from '../support.mjs';

const run = promisify(execFile);
const pageAddress = pathToFileURL(path.join(siteDirectory, 'index.html')).href;

let browser;
let quillaro;
let regionalFormats;

before(async () => {
  browser = await openBrowser();
  const module = await loadPackage();
  regionalFormats = module.regionalFormats;
  quillaro = await module.loadQuillaro();
});

after(async () => {
  await browser?.close();
});

// The page with every request it makes and every error it reports; before
// is run in it ahead of the page's own script.
async function openFromFile(query = '', before = undefined) {
  const page = await browser.context.newPage();
  if (before !== undefined) await page.addInitScript(before);
  const requests = [];
  const errors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(`${pageAddress}${query}`);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return { page, requests, errors };
}

const cellsOf = (page, table) =>
  page.$$eval(`#${table} tbody tr`, (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));

test('typed and calculated: the table of quillaro-schedule, the yearly totals, and only file:// requests for its own files', async () => {
  const { page, requests, errors } = await openFromFile();
  await page.getByLabel('Loan amount:').fill('200000');
  await page.getByLabel('Loan length:').fill('15');
  await page.getByLabel('Annual interest:').fill('6');
  await page.locator('#start-month').selectOption({ index: 2 });
  const year = Number(await page.locator('#start-year').inputValue());
  await page.getByRole('button', { name: 'Calculate' }).click();
  await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length > 0);

  const { stdout } = await run(nativeSchedule, ['--start', `${year}-03`, '200000', '15', '6'], {
    env: { LC_ALL: 'en_US.UTF-8' },
    encoding: 'utf8',
  });
  const [table, lines] = stdout.split('\n\n');
  assert.deepEqual(await cellsOf(page, 'schedule'), table.split('\n').slice(1).map((line) => line.split('\t')));
  assert.deepEqual(
    await page.$$eval('#summary p', (shown) => shown.map((line) => line.textContent)),
    lines.split('\n').filter((line) => line.length > 0),
  );
  const expected = quillaro.calculate(
    { amount: '200000', length: '15', interest: '6', startMonth: 3, startYear: year },
    regionalFormats('en-US'),
  ).schedule;
  assert.deepEqual(await cellsOf(page, 'yearly'), expected.yearlyTotals.map((total) => total.cells));
  assert.equal(await page.getByRole('alert').textContent(), '');

  assert.deepEqual(
    requests.filter((url) => new URL(url).protocol !== 'file:'),
    [],
    'a request other than to a file',
  );
  assert.deepEqual(
    requests.map((url) => path.basename(new URL(url).pathname)).sort(),
    ['index.html', 'page.css', 'quillaro-page-classic.js'],
  );
  assert.deepEqual(errors, []);
  await page.close();
});

test('the entry in the address works from the file system too: opened with one, a new one remembered, Back', async () => {
  const { page, requests, errors } = await openFromFile('?amount=120000&years=5&rate=4&per=annually&start=2030-03');
  const first = await cellsOf(page, 'schedule');
  assert.equal(first.length, 5);
  assert.equal(first[0][4], 'Mar, 2030');
  await page.getByLabel('Loan length:').fill('8');
  await page.getByRole('button', { name: 'Calculate' }).click();
  assert.equal((await cellsOf(page, 'schedule')).length, 8);
  assert.equal(await page.getByRole('alert').textContent(), '');
  assert.equal(new URL(page.url()).searchParams.get('years'), '8');
  await page.goBack();
  await page.waitForFunction(() => document.querySelectorAll('#schedule tbody tr').length === 5);
  assert.deepEqual(await cellsOf(page, 'schedule'), first);
  assert.ok(requests.every((url) => new URL(url).protocol === 'file:'), requests.join(' '));
  assert.deepEqual(errors, []);
  await page.close();
});

// The page decodes its wasm with Uint8Array.fromBase64 and compiles it on its
// main thread; browsers without the one or refusing the other get the same
// schedule by the slower ways. Each fixture says in the page whether it took.
for (const [browserKind, before, took] of [
  [
    'without Uint8Array.fromBase64',
    () => {
      delete Uint8Array.fromBase64;
    },
    () => typeof Uint8Array.fromBase64 === 'undefined',
  ],
  [
    'refusing to compile wasm on the main thread',
    () => {
      const compiled = WebAssembly.Module;
      window.quillaroRefusedCompiles = 0;
      function refusing() {
        window.quillaroRefusedCompiles += 1;
        throw new RangeError('WebAssembly.Module is disallowed on the main thread');
      }
      // The loader still tells a compiled module from bytes.
      refusing.prototype = compiled.prototype;
      WebAssembly.Module = refusing;
    },
    () => window.quillaroRefusedCompiles > 0,
  ],
]) {
  test(`a browser ${browserKind} shows the same schedule from the file system`, async () => {
    const { page, errors } = await openFromFile('?amount=120000&years=5&rate=4&per=annually&start=2030-03', before);
    assert.equal(await page.evaluate(took), true, 'the fixture did not take');
    const expected = quillaro.calculate(
      { amount: '120000', length: '5', interest: '4', periodicity: 'annually', startMonth: 3, startYear: 2030 },
      regionalFormats('en-US'),
    ).schedule;
    assert.deepEqual(await cellsOf(page, 'schedule'), expected.rows.map((row) => row.cells));
    assert.deepEqual(await cellsOf(page, 'yearly'), expected.yearlyTotals.map((total) => total.cells));
    assert.equal(await page.getByRole('alert').textContent(), '');
    assert.deepEqual(errors, []);
    await page.close();
  });
}
