// What the page loads, and how soon it shows a schedule, in headless
// Chromium; medians of five.
//
//   node web/bench/page_bench.mjs
//
// Size: the module, the stylesheet and the wasm (and index.html), as they
// are and gzip-compressed; and what the page opened from the file system
// reads instead of the module and the wasm, its classic script. Time: from
// navigation to the first schedule on display, for an address that holds an
// entry, against the same page saved with that schedule already rendered
// into it (no script, nothing preloaded for one) and loaded from the same
// server in the same run. Both are watched from outside (a script this
// benchmark adds before the page's own) for the time their schedule table
// gets its first row: the live page writes it in one task with the
// schedule's other texts and its first rows (a long schedule's other rows
// follow in tasks after); the saved page's parser reads it. The saved
// page's DOMContentLoaded is no measure of that: after the rows, its parser
// now and then stands still for tens of milliseconds, which put it at about
// 25 ms in one load and at 60 to 120 ms in the next. A second line gives
// the time that first row was first painted, as Element Timing reports it
// (in steps of a few milliseconds): the browser's layout and paint of the
// whole page come on top of both sides there. A third line gives the same
// first row for both opened from the file system, where the page is its
// classic script with the wasm inside.
import { readFile, writeFile, rm } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { startServer } from '../tools/serve.mjs';
import { openBrowser } from '../tests/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.join(process.env.QUILLARO_WEB_BUILD ?? path.resolve(here, '../../build-web'), 'site');
const kRepetitions = 5;
const kSaved = 'bench-rendered.html';

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function sizes(title, names) {
  console.log(title);
  let total = 0;
  let totalCompressed = 0;
  for (const name of names) {
    const bytes = await readFile(path.join(site, name));
    const compressed = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    totalCompressed += compressed;
    console.log(`  ${name.padEnd(24)} ${String(bytes.length).padStart(8)} bytes, gzip ${String(compressed).padStart(7)}`);
  }
  console.log(`  ${'together'.padEnd(24)} ${String(total).padStart(8)} bytes, gzip ${String(totalCompressed).padStart(7)}`);
}
await sizes('What the page loads:', ['index.html', 'page.css', 'quillaro-page.js', 'quillaro-core.wasm']);
await sizes('What it loads after its first schedule, for the lender\'s plan:', ['quillaro-plan.js']);
await sizes('What it loads opened from the file system:', ['index.html', 'page.css', 'quillaro-page-classic.js']);

const server = await startServer(site);
const origin = `http://127.0.0.1:${server.address().port}`;
const folder = pathToFileURL(site).href;
const browser = await openBrowser();

// A new page at address: the time its schedule table got its first row,
// and the time that row was first painted (Element Timing, which the
// watcher asks for on the row's cells before any paint).
async function openTimed(address) {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    new MutationObserver((_, observer) => {
      const row = document.querySelector('#schedule tbody tr');
      if (row === null) return;
      window.quillaroScheduleShown = performance.now();
      for (const cell of row.children) cell.setAttribute('elementtiming', 'quillaro-first-row');
      observer.disconnect();
    }).observe(document, { childList: true, subtree: true });
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries())
        if (entry.identifier === 'quillaro-first-row') window.quillaroSchedulePainted ??= entry.renderTime;
    }).observe({ type: 'element', buffered: true });
  });
  await page.goto(address);
  await page.waitForFunction(() => window.quillaroScheduleShown !== undefined && window.quillaroSchedulePainted !== undefined);
  const [time, painted] = await page.evaluate(() => [window.quillaroScheduleShown, window.quillaroSchedulePainted]);
  return { page, time, painted };
}

// The live page and the saved one, each opened in turn kRepetitions times,
// after a first round of both, not counted: the browser's caches and the
// compiled code then stand as for every round after it, on both sides.
async function rounds(liveAddress, savedAddress) {
  const times = { live: [], saved: [], livePainted: [], savedPainted: [] };
  for (let repetition = -1; repetition < kRepetitions; ++repetition) {
    const live = await openTimed(liveAddress);
    // Closed once its work is done: pages of one origin may share a
    // renderer, where what is left of its work would weigh on the next.
    await live.page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    await live.page.close();
    const saved = await openTimed(savedAddress);
    await saved.page.close();
    if (repetition < 0) continue;
    times.live.push(live.time);
    times.saved.push(saved.time);
    times.livePainted.push(live.painted);
    times.savedPainted.push(saved.painted);
  }
  return times;
}

try {
  for (const [label, query] of [
    ['10 years monthly, 120 rows', '?amount=150000&years=10&rate=7&per=monthly&start=2026-12'],
    ['100 years monthly, 1,200 rows', '?amount=150000&years=100&rate=7&per=monthly&start=2026-12'],
  ]) {
    // The rendered page, saved without its script.
    const page = await browser.context.newPage();
    await page.goto(`${origin}/${query}`);
    await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
    const html = await page.evaluate(() => {
      // Without the script, and without the downloads that only the script
      // uses: the module and the wasm that the head preloads.
      document.querySelectorAll('script, link[rel=modulepreload], link[rel=preload]').forEach((element) => element.remove());
      return `<!doctype html>\n${document.documentElement.outerHTML}`;
    });
    await page.close();
    await writeFile(path.join(site, kSaved), html);

    const served = await rounds(`${origin}/${query}`, `${origin}/${kSaved}`);
    const fromFile = await rounds(`${folder}/index.html${query}`, `${folder}/${kSaved}`);
    console.log(`Navigation to the schedule on display, ${label} (median of ${kRepetitions}):`);
    const line = (title, live, saved) => {
      const liveMedian = median(live);
      const savedMedian = median(saved);
      console.log(`  ${title}: ${liveMedian.toFixed(1)} ms; already rendered: ${savedMedian.toFixed(1)} ms; ratio ${(liveMedian / savedMedian).toFixed(2)}`);
    };
    line('the page, calculating', served.live, served.saved);
    line('its first row first painted', served.livePainted, served.savedPainted);
    line('opened from the file system', fromFile.live, fromFile.saved);
  }
} finally {
  await rm(path.join(site, kSaved), { force: true });
  await browser.close();
  server.close();
}
