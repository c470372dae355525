// The package in Node against the native core, and against the npm
// `financial` package, all measured in this one run; medians of five.
//
//   node web/bench/package_bench.mjs [BUILD_DIR]   (BUILD_DIR: the native build, default build/)
//
// The native side is the core's own Google Benchmark programs, started from
// here: ValidateAndCompute (quillaro_schedule_bench) and
// BM_ScheduleTexts_Dollars (quillaro_texts_bench), one repetition of each per
// round, which together are the work that calculate() and the reading of
// every text do for the largest schedule (150000, 100 years, 7 %, monthly:
// 1,200 rows), without the way into and out of WebAssembly. calculate()
// alone gives the numbers; the texts are made when first read.
import { execFileSync } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { ipmt, ppmt } from 'financial';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const nativeBuild = path.resolve(process.argv[2] ?? path.join(root, 'build'));
const { loadQuillaro } = await import(path.join(process.env.QUILLARO_WEB_BUILD ?? path.join(root, 'build-web'), 'package/index.js'));

const kRepetitions = 5;
const kMinimumSeconds = 0.3;
const kEntry = { amount: '150000', length: '100', interest: '7', periodicity: 'monthly', startMonth: 12, startYear: 2024 };
const kDollars = {
  decimalMark: '.',
  groupSeparator: ',',
  currencySymbol: '$',
  positiveSymbolPrecedes: 1,
  positiveSeparatedBySpace: 0,
  negativeSymbolPrecedes: 1,
  negativeSeparatedBySpace: 0,
  negativeSignPosition: 0,
  monthAbbreviations: ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'],
};

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Seconds per call, as { cpu, wall }, of one repetition: the call runs for
// at least kMinimumSeconds of CPU time. CPU time, because on a machine shared
// with other builds the wall clock counts their time slices too, unevenly
// between the sides of one ratio; the process's CPU time includes V8's
// helper threads, which only weighs against the package.
function repetition(call) {
  let calls = 0;
  const cpuStart = process.cpuUsage();
  const wallStart = process.hrtime.bigint();
  let cpu = 0;
  do {
    call();
    ++calls;
    const used = process.cpuUsage(cpuStart);
    cpu = (used.user + used.system) / 1e6;
  } while (cpu < kMinimumSeconds);
  return { cpu: cpu / calls, wall: Number(process.hrtime.bigint() - wallStart) / 1e9 / calls };
}

// One repetition of a native Google Benchmark, in seconds per iteration.
function nativeRepetition(program, name) {
  const file = path.join(os.tmpdir(), `quillaro-${name}-${process.pid}.json`);
  execFileSync(
    path.join(nativeBuild, 'bench', program),
    [`--benchmark_filter=^${name}$`, `--benchmark_out=${file}`, '--benchmark_out_format=json'],
    { stdio: 'ignore' },
  );
  const report = JSON.parse(readFileSync(file, 'utf8'));
  rmSync(file);
  const [result] = report.benchmarks;
  const scale = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[result.time_unit];
  return { cpu: result.cpu_time * scale, wall: result.real_time * scale };
}

const quillaro = await loadQuillaro();
const rows = quillaro.calculate(kEntry, kDollars).schedule.rows.length;

const sides = {
  package: () => repetition(() => quillaro.calculate(kEntry, kDollars)),
  // The rows are views that make their texts when read; this reads them
  // all, as a page that shows the whole table does.
  packageReadAll: () =>
    repetition(() => {
      const { schedule } = quillaro.calculate(kEntry, kDollars);
      let length = 0;
      for (const row of schedule.rows) {
        length += row.period + row.interest + row.principal + row.balance + row.paymentDate.month;
        for (const cell of row.cells) length += cell.length;
      }
      return length;
    }),
  // ValidateAndCompute and the texts together are what calculate() does.
  native: () => {
    const schedule = nativeRepetition('quillaro_schedule_bench', 'ValidateAndCompute');
    const texts = nativeRepetition('quillaro_texts_bench', 'BM_ScheduleTexts_Dollars');
    return { cpu: schedule.cpu + texts.cpu, wall: schedule.wall + texts.wall };
  },
  // financial: each row's interest and principal, the only numbers it gives.
  financial: () =>
    repetition(() => {
      let sum = 0;
      for (let period = 1; period <= rows; ++period)
        sum += ipmt(0.07 / 12, period, rows, -150000) + ppmt(0.07 / 12, period, rows, -150000);
      return sum;
    }),
};

// The repetitions of every side in turn, so that a change in the machine's
// load falls on all of them alike, after a first round of each that is not
// counted: in its first calls V8 runs code not yet optimised and compiles it
// on its helper threads, CPU time of the side's own, where the native
// programs run compiled code from their first iteration. A warm-up of
// calculate() alone left the texts' code to the first counted round, which
// then came out at one and a half to two times the others.
const samples = Object.fromEntries(Object.keys(sides).map((side) => [side, []]));
for (let round = -1; round < kRepetitions; ++round)
  for (const [side, run] of Object.entries(sides)) {
    const sample = run();
    if (round >= 0) samples[side].push(sample);
  }
const medians = Object.fromEntries(
  Object.entries(samples).map(([side, runs]) => [
    side,
    { cpu: median(runs.map((run) => run.cpu)), wall: median(runs.map((run) => run.wall)) },
  ]),
);
const { package: packageSeconds, packageReadAll: readAllSeconds, native: nativeSeconds, financial: financialSeconds } = medians;

const microseconds = ({ cpu, wall }) => `${(cpu * 1e6).toFixed(1)} µs CPU (${(wall * 1e6).toFixed(1)} µs wall)`;
const ratio = (side, base) => `${(side.cpu / base.cpu).toFixed(2)} (wall clock: ${(side.wall / base.wall).toFixed(2)})`;
console.log(`The ${rows}-row schedule (median of ${kRepetitions}):`);
console.log(`  quillaro package in Node, calculate(): the numbers         ${microseconds(packageSeconds)}`);
console.log(`  the same, and every row's numbers and texts read          ${microseconds(readAllSeconds)}`);
console.log(`  native core, validate + compute + texts                   ${microseconds(nativeSeconds)}`);
console.log(`  npm financial, ipmt + ppmt of every row (doubles only)     ${microseconds(financialSeconds)}`);
console.log(`Ratio package / native core:                  ${ratio(packageSeconds, nativeSeconds)}`);
console.log(`Ratio package, every row read / native core:  ${ratio(readAllSeconds, nativeSeconds)}`);
console.log(`Ratio package / financial:                    ${ratio(packageSeconds, financialSeconds)}`);
