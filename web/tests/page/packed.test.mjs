// What `npm pack` makes of the package works as installed: imported by name
// in Node 20, and as an ES module in the browser, its wasm found beside it.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdir, mkdtemp, readdir, rm, writeFile } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { promisify } from 'node:util';

import { startServer } from '../../tools/serve.mjs';
import { openBrowser } from '../browser.mjs';
import { packageDirectory } from '../support.mjs';

const run = promisify(execFile);
let folder;
let installed;

const kEntry = { amount: '150000', length: '10', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2026 };
const kSummary = [
  'Total Interest: $58,995.26',
  'Total Principal: $150,000.00',
  'Total Periods: 120',
  'Payment Per Period: $1,741.63',
  'Loan Start: Dec, 2026',
  'Pay-off Date: Nov, 2036',
];

before(async () => {
  folder = await mkdtemp(path.join(os.tmpdir(), 'quillaro-pack-'));
  const { stdout } = await run('npm', ['pack', '--silent', '--pack-destination', folder], { cwd: packageDirectory });
  const tarball = path.join(folder, stdout.trim().split('\n').at(-1));
  installed = path.join(folder, 'project/node_modules/quillaro');
  await mkdir(installed, { recursive: true });
  await run('tar', ['-xzf', tarball, '-C', installed, '--strip-components=1']);
});

after(async () => {
  await rm(folder, { recursive: true, force: true });
});

test('the tarball holds the module, its declarations, the loader, the wasm, the regional formats and the README', async () => {
  assert.deepEqual((await readdir(installed)).sort(), [
    'README.md',
    'index.d.ts',
    'index.js',
    'package.json',
    'quillaro-core.mjs',
    'quillaro-core.wasm',
    'regional-formats.js',
  ]);
});

test('imported by name in Node', async () => {
  const script = path.join(folder, 'project/use.mjs');
  await writeFile(
    script,
    `import { loadQuillaro, regionalFormats } from 'quillaro';
const quillaro = await loadQuillaro();
console.log(JSON.stringify(quillaro.calculate(${JSON.stringify(kEntry)}, regionalFormats('en-US')).schedule.summary));`,
  );
  const { stdout } = await run(process.execPath, [script], { cwd: path.dirname(script) });
  assert.deepEqual(JSON.parse(stdout), kSummary);
});

test('imported as an ES module in Chromium', async () => {
  const server = await startServer(path.join(folder, 'project'));
  const browser = await openBrowser();
  try {
    const page = await browser.context.newPage();
    const origin = `http://127.0.0.1:${server.address().port}`;
    await page.goto(`${origin}/node_modules/quillaro/package.json`);
    const summary = await page.evaluate(
      async ({ url, entry }) => {
        const { loadQuillaro, regionalFormats } = await import(url);
        const quillaro = await loadQuillaro();
        return quillaro.calculate(entry, regionalFormats('en-US')).schedule.summary;
      },
      { url: `${origin}/node_modules/quillaro/index.js`, entry: kEntry },
    );
    assert.deepEqual(summary, kSummary);
  } finally {
    await browser.close();
    server.close();
  }
});
