// The package in Node against the native core, and against the npm
// `financial` package, all measured in this one run; medians of five.
//
//   node web/bench/package_bench.mjs [BUILD_DIR]   (BUILD_DIR: the native build, default build/)
//
// The native side is the core's own Google Benchmark programs, started from
// here: ValidateAndCompute (quillaro_schedule_bench) and
// BM_ScheduleTexts_Dollars (quillaro_texts_bench), whose medians together are
// the work that calculate() does for the largest schedule (150000, 100 years,
// 7 %, monthly: 1,200 rows), without the way into and out of WebAssembly.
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

// Seconds per call: each repetition runs the call for at least
// kMinimumSeconds, after a warm-up that lets V8 optimise it.
function measure(call) {
  for (let warm = 0; warm < 20; ++warm) call();
  const repetitions = [];
  for (let repetition = 0; repetition < kRepetitions; ++repetition) {
    let calls = 0;
    const start = process.hrtime.bigint();
    let elapsed = 0;
    do {
      call();
      ++calls;
      elapsed = Number(process.hrtime.bigint() - start) / 1e9;
    } while (elapsed < kMinimumSeconds);
    repetitions.push(elapsed / calls);
  }
  return median(repetitions);
}

// The median of a native Google Benchmark, in seconds per iteration.
function nativeMedian(program, name) {
  const file = path.join(os.tmpdir(), `quillaro-${name}-${process.pid}.json`);
  execFileSync(
    path.join(nativeBuild, 'bench', program),
    [`--benchmark_filter=^${name}$`, `--benchmark_repetitions=${kRepetitions}`, `--benchmark_out=${file}`, '--benchmark_out_format=json'],
    { stdio: 'ignore' },
  );
  const report = JSON.parse(readFileSync(file, 'utf8'));
  rmSync(file);
  const result = report.benchmarks.find((entry) => entry.aggregate_name === 'median');
  const scale = { ns: 1e-9, us: 1e-6, ms: 1e-3, s: 1 }[result.time_unit];
  return result.real_time * scale;
}

const quillaro = await loadQuillaro();
const rows = quillaro.calculate(kEntry, kDollars).schedule.rows.length;

const packageSeconds = measure(() => quillaro.calculate(kEntry, kDollars));
const nativeSeconds =
  nativeMedian('quillaro_schedule_bench', 'ValidateAndCompute') + nativeMedian('quillaro_texts_bench', 'BM_ScheduleTexts_Dollars');
// financial: each row's interest and principal, the only numbers it gives.
const financialSeconds = measure(() => {
  let sum = 0;
  for (let period = 1; period <= rows; ++period) sum += ipmt(0.07 / 12, period, rows, -150000) + ppmt(0.07 / 12, period, rows, -150000);
  return sum;
});

const microseconds = (seconds) => `${(seconds * 1e6).toFixed(1)} µs`;
console.log(`The ${rows}-row schedule (median of ${kRepetitions}):`);
console.log(`  quillaro package in Node, calculate(): numbers and texts   ${microseconds(packageSeconds)}`);
console.log(`  native core, validate + compute + texts                   ${microseconds(nativeSeconds)}`);
console.log(`  npm financial, ipmt + ppmt of every row (doubles only)     ${microseconds(financialSeconds)}`);
console.log(`Ratio package / native core: ${(packageSeconds / nativeSeconds).toFixed(2)}`);
console.log(`Ratio package / financial:   ${(packageSeconds / financialSeconds).toFixed(2)}`);
