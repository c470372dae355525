// How the time to refuse one bad one-off payment among many grows with
// their number: plan() in Node, and the page from its Calculate button to
// its reason on display in headless Chromium; medians of five.
//
//   node web/bench/plan_refusal_bench.mjs
//
// Every plan holds N payments of 1 in its first month and, last, one in a
// month without a payment, which is refused. Each size is timed against
// the one half its size in the same run: a refusal that takes time in
// proportion to the payments gives about 2, one that compares each with
// every other about 4.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { startServer } from '../tools/serve.mjs';
import { openBrowser } from '../tests/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const build = process.env.QUILLARO_WEB_BUILD ?? path.resolve(here, '../../build-web');
const { loadQuillaro, regionalFormats } = await import(path.join(build, 'package/index.js'));

const kRepetitions = 5;
const kPackageSizes = [1000, 2000, 4000, 8000];
const kPageSizes = [1000, 2000, 4000, 8000];
const kEntry = { amount: '200000', term: '30y', rate: '6', frequency: 'monthly', firstPayment: '2027-01' };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const lumps = (count) => [...Array.from({ length: count }, () => '1@2027-01'), '1@2099-01'];

// The sizes in turn in every repetition, after one round not counted, so
// that the machine's load falls on all of them alike.
async function timeSizes(sizes, once) {
  const samples = new Map(sizes.map((size) => [size, []]));
  for (let round = -1; round < kRepetitions; ++round)
    for (const size of sizes) {
      const milliseconds = await once(size);
      if (round >= 0) samples.get(size).push(milliseconds);
    }
  return sizes.map((size) => [size, median(samples.get(size))]);
}

function report(title, medians) {
  console.log(`${title} (median of ${kRepetitions}):`);
  medians.forEach(([size, milliseconds], index) => {
    const growth = index === 0 ? '' : `; against ${medians[index - 1][0]}: ${(milliseconds / medians[index - 1][1]).toFixed(2)}`;
    console.log(`  ${String(size).padStart(5)} payments: ${milliseconds.toFixed(1)} ms${growth}`);
  });
}

const quillaro = await loadQuillaro();
const formats = regionalFormats('en-US');
report(
  'plan() refusing the last one-off payment',
  await timeSizes(kPackageSizes, (size) => {
    const entry = { ...kEntry, lumps: lumps(size) };
    const start = process.hrtime.bigint();
    const answer = quillaro.plan(entry, formats);
    const milliseconds = Number(process.hrtime.bigint() - start) / 1e6;
    if (answer.ok || answer.field !== 'lump') throw new Error(`not refused for its payment: ${JSON.stringify(answer)}`);
    return milliseconds;
  }),
);

const server = await startServer(path.join(build, 'site'));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await openBrowser();
try {
  // The plan's form with its one-off payment rows filled in, then from the
  // click on Calculate to the reason on display, after the frame that shows
  // it with the focus on the payment at fault. (An address of thousands of
  // payments is longer than servers take.)
  const page = await browser.context.newPage();
  await page.goto(`${origin}/?plan&amount=200000&term=30y&rate=6&start=2027-01`);
  await page.locator('#plan-rows tbody tr').first().waitFor();
  const refuseInPage = (size) =>
    page.evaluate(async (payments) => {
      const lumps = document.getElementById('plan-lumps');
      lumps.replaceChildren();
      const add = document.getElementById('plan-add-lump');
      // Out of the layout while they are added, since Add focuses each new
      // row, which lays out all the rows before it.
      lumps.style.display = 'none';
      for (const text of payments) {
        add.click();
        const [amount, month] = text.split('@');
        lumps.lastElementChild.querySelector('.lump-amount').value = amount;
        lumps.lastElementChild.querySelector('.lump-month').value = month;
      }
      lumps.style.display = '';
      const message = document.getElementById('plan-message');
      message.textContent = '';
      // The rows laid out and painted, as a user's are when they click.
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      const start = performance.now();
      document.getElementById('plan-calculate').click();
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
      if (message.textContent === '') throw new Error('no reason shown');
      return performance.now() - start;
    }, lumps(size));
  report('the page, from Calculate to its reason on display', await timeSizes(kPageSizes, refuseInPage));
} finally {
  await browser.close();
  server.close();
}
