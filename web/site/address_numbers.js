// Numbers in the page's addresses in one form, whatever the reader's region:
// digits with a full stop, as the command line reads them under the C
// locale, so that a shared link means the same to every reader. The fields
// hold them with the region's decimal mark.

// A field's number as the address writes it: the region's mark made a full
// stop. Only a plain number is changed; what the page cannot read stays as
// it is, for the reader's refusal to quote.
export function addressNumber(text, decimalMark) {
  if (decimalMark === '.' || !isPlainNumber(text, decimalMark)) return text;
  return text.replace(decimalMark, '.');
}

// An address's number as the field holds it. A full stop is the decimal
// mark; a comma without one is read as the region's mark where that is a
// comma, as the page wrote its links before.
export function fieldNumber(text, decimalMark) {
  if (decimalMark === '.' || !isPlainNumber(text, '.')) return text;
  return text.replace('.', decimalMark);
}

function isPlainNumber(text, mark) {
  const at = text.indexOf(mark);
  const digits = at < 0 ? text : text.slice(0, at) + text.slice(at + mark.length);
  return /^[0-9]+$/.test(digits);
}
