// A long table's rows written in parts: the first part at once, each later
// part in a task of its own, so that the browser can lay out and paint the
// page without waiting for rows far below what its screen shows. The page
// reads the cells from texts that the core made all at once, before the
// first row is written: only the elements of the later rows wait. While
// rows are still to come, the table's room says so to assistive technology
// (aria-busy).

// A table of up to this many rows is written in one go: the default entry's
// 120 among them.
const kWholeTable = 150;
// A longer one gets these at once, many times what its scrolled room shows,
// and the rest after: the browser lays out every row written before its
// first paint, which the 360 rows of a 30-year mortgage put some 25 ms
// later than these, and 400 rows some 40 ms.
const kFirstPart = 100;
// The rows of each later part: a task of a few milliseconds.
const kLaterPart = 400;

// An element of the page holding one text: a table's cell, a list's line.
export function cell(tag, text) {
  const element = document.createElement(tag);
  element.textContent = text;
  return element;
}

// Rows from..to as table rows, the cells of row i from cellsAt(i).
function rowsOf(from, to, cellsAt) {
  const rows = document.createDocumentFragment();
  for (let index = from; index < to; ++index) {
    const line = document.createElement('tr');
    for (const text of cellsAt(index)) line.append(cell('td', text));
    rows.append(line);
  }
  return rows;
}

// A short table's rows, all at once, in place of the body's.
export function writeRows(body, rowsOfCells) {
  body.replaceChildren(rowsOf(0, rowsOfCells.length, (index) => rowsOfCells[index]));
}

export class RowsInParts {
  #body;
  #room;
  // The rows still to come: { count, cellsAt, next, timer, written, settle }.
  #pending = null;

  // body: the table's tbody; room: the element that holds the table.
  constructor(body, room) {
    this.#body = body;
    this.#room = room;
  }

  // count rows in place of the body's, the cells of row i from cellsAt(i):
  // the first part is on the page when this returns. A failure to read
  // the first part's cells leaves the body as it was.
  write(count, cellsAt) {
    const firstCount = count > kWholeTable ? kFirstPart : count;
    const first = rowsOf(0, firstCount, cellsAt);
    this.#stop();
    this.#body.replaceChildren(first);
    if (count > firstCount) {
      let settle;
      const written = new Promise((resolve) => {
        settle = resolve;
      });
      this.#pending = { count, cellsAt, next: firstCount, timer: 0, written, settle };
      this.#room.setAttribute('aria-busy', 'true');
      this.#schedule();
    }
  }

  // The rows still to come, written now: before the page is printed.
  finish() {
    while (this.#pending !== null) this.#writePart();
  }

  // No rows, and none to come.
  clear() {
    this.#stop();
    this.#body.replaceChildren();
  }

  // Settles once the last write's rows are all there, or once they will
  // never be (another write, or clear()).
  get written() {
    return this.#pending?.written ?? Promise.resolve();
  }

  #schedule() {
    this.#pending.timer = setTimeout(() => {
      try {
        this.#writePart();
      } catch (error) {
        // Not left busy, nor with a promise that never settles.
        this.#stop();
        throw error;
      }
      if (this.#pending !== null) this.#schedule();
    });
  }

  #writePart() {
    const pending = this.#pending;
    const to = Math.min(pending.count, pending.next + kLaterPart);
    this.#body.append(rowsOf(pending.next, to, pending.cellsAt));
    pending.next = to;
    if (to === pending.count) this.#stop();
  }

  #stop() {
    if (this.#pending === null) return;
    clearTimeout(this.#pending.timer);
    this.#pending.settle();
    this.#pending = null;
    this.#room.removeAttribute('aria-busy');
  }
}
