// This build's replacement for the floating-point std::to_chars that
// Emscripten's libc++ lacks, held against V8's own exact conversion
// (Number.prototype.toExponential) over many doubles. The two round a true
// tie differently (to even here, as to_chars does; away from zero in V8), so
// ties are checked on their own. The conversion is reached through a module
// of the tests' own (tests/wasm/scientific_probe.cpp), built from the same
// core library as the package's.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { before, test } from 'node:test';

import { buildDirectory } from '../support.mjs';

const probePath = process.env.QUILLARO_SCIENTIFIC_PROBE || path.join(buildDirectory, 'tests/quillaro-scientific-probe.cjs');

// The scientific form with the given digits after the point, or null.
let scientificText;
before(async () => {
  const createScientificProbe = createRequire(import.meta.url)(probePath);
  const probe = await createScientificProbe();
  const decoder = new TextDecoder();
  const size = 1100;
  const out = probe._malloc(size);
  scientificText = (value, precision) => {
    const length = probe._quillaro_scientific(value, precision, out, size);
    return length < 0 ? null : decoder.decode(probe.HEAPU8.subarray(out, out + length));
  };
});

// V8 writes "1.5e+3", "1.5e-7" and "0e+0" for -0; to_chars gives at least
// two exponent digits and keeps the sign of a zero.
function reference(value, precision) {
  const text = value.toExponential(precision).replace(/e([+-])(\d)$/, 'e$10$2');
  return Object.is(value, -0) ? `-${text}` : text;
}

// Whether the value's exact decimal expansion stops one digit after the
// precision, on a 5: a tie, which V8 rounds away from zero and to_chars to
// even. Worked out with BigInt, apart from both conversions.
function isTie(value, precision) {
  const view = new DataView(new ArrayBuffer(8));
  view.setFloat64(0, Math.abs(value));
  const bits = view.getBigUint64(0);
  const field = Number(bits >> 52n);
  const fraction = bits & ((1n << 52n) - 1n);
  const significand = field === 0 ? fraction : fraction | (1n << 52n);
  const exponent = (field === 0 ? 1 : field) - 1075;
  const digits = (exponent >= 0 ? significand << BigInt(exponent) : significand * 5n ** BigInt(-exponent))
    .toString()
    .replace(/0+$/, '');
  return digits.length === precision + 2 && digits.endsWith('5');
}

// The reference, with a tie rounded to even as to_chars does.
function expected(value, precision) {
  const text = reference(value, precision);
  if (!isTie(value, precision)) return text;
  const [mantissa, exponent] = text.split('e');
  const last = Number(mantissa.at(-1));
  if (last % 2 === 0) return text;
  // V8 rounded up to an odd digit; to even is one below, with no carry.
  return `${mantissa.slice(0, -1)}${last - 1}e${exponent}`;
}

// A seeded generator, so that a failure can be replayed.
function* randomBits(seed, count) {
  let state = BigInt(seed);
  for (let index = 0; index < count; ++index) {
    state = (state * 6364136223846793005n + 1442695040888963407n) & 0xffffffffffffffffn;
    yield state;
  }
}

function doubleOf(bits) {
  const view = new DataView(new ArrayBuffer(8));
  view.setBigUint64(0, bits);
  return view.getFloat64(0);
}

test('agrees with V8 on 200,000 doubles of every magnitude (18 significant digits)', () => {
  const seed = 20240611;
  const wrong = [];
  for (const bits of randomBits(seed, 200000)) {
    const value = doubleOf(bits);
    if (!Number.isFinite(value)) continue;
    const ours = scientificText(value, 17);
    if (ours !== expected(value, 17)) wrong.push(`${value}: ${ours} vs ${expected(value, 17)}`);
  }
  assert.deepEqual(wrong.slice(0, 10), [], `seed ${seed}`);
});

test('agrees with V8 on cent amounts, schedule-sized values and their neighbours', () => {
  const wrong = [];
  for (let cents = 0; cents < 300000; cents += 7) {
    for (const value of [cents / 100, (cents * 1013) / 100, -(cents / 100) * 3.7]) {
      const ours = scientificText(value, 17);
      if (ours !== expected(value, 17)) wrong.push(`${value}: ${ours}`);
    }
  }
  assert.deepEqual(wrong.slice(0, 10), []);
});

test('agrees with V8 at other precisions', () => {
  const wrong = [];
  for (const bits of randomBits(7, 5000)) {
    const value = doubleOf(bits);
    if (!Number.isFinite(value)) continue;
    for (const precision of [0, 1, 5, 16, 20, 40]) {
      const ours = scientificText(value, precision);
      if (ours !== expected(value, precision)) wrong.push(`${value} (${precision}): ${ours} vs ${expected(value, precision)}`);
    }
  }
  assert.deepEqual(wrong.slice(0, 10), []);
});

// Values from about 2^-23 to 2^73 take a short way through 64-bit integers
// (binary exponents -60 to 11); both its borders, and each side of them.
test('agrees with V8 on doubles in and around the short way through 64-bit integers', () => {
  const wrong = [];
  let field = 1000;
  for (const bits of randomBits(11, 40000)) {
    // The binary exponent (field - 1075) runs through -75 to 20 in turn.
    field = field === 1095 ? 1000 : field + 1;
    const value = doubleOf((bits & ((1n << 52n) - 1n)) | (BigInt(field) << 52n) | (bits & (1n << 63n)));
    for (const precision of [0, 1, 17, 20, 40]) {
      const ours = scientificText(value, precision);
      if (ours !== expected(value, precision)) wrong.push(`${value} (${precision}): ${ours} vs ${expected(value, precision)}`);
    }
  }
  assert.deepEqual(wrong.slice(0, 10), []);
});

const kEdgeCases = [
  { name: 'zero', value: 0, text: '0.00000000000000000e+00' },
  { name: 'negative zero keeps its sign', value: -0, text: '-0.00000000000000000e+00' },
  { name: 'least subnormal', value: 5e-324, text: '4.94065645841246544e-324' },
  { name: 'greatest double', value: 1.7976931348623157e308, text: '1.79769313486231571e+308' },
  { name: 'carry through every digit', value: 9.999999999999999e22, text: '9.99999999999999916e+22' },
  // 1000000000000000.125 has 19 significant digits and ends in 5: a tie.
  { name: 'tie rounds to the even digit 2', value: 1000000000000000.125, text: '1.00000000000000012e+15' },
  { name: 'tie rounds to the even digit 8', value: 1000000000000000.375, text: '1.00000000000000038e+15' },
  { name: 'infinity', value: Infinity, text: 'inf' },
  { name: 'negative infinity', value: -Infinity, text: '-inf' },
];

for (const { name, value, text } of kEdgeCases) {
  test(`edge: ${name}`, () => {
    assert.equal(scientificText(value, 17), text);
  });
}

test('a precision beyond 1,000 digits is refused', () => {
  assert.equal(scientificText(1, 1001), null);
});
