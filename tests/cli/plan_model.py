#!/usr/bin/env python3
"""An independent exact model of the lender's plan, held against
quillaro-schedule --plan over many random plans of every option.

The model works in Python's integers and fractions only: a rational rate is
a Fraction; a root rate (compounding that the payments do not divide) is
bracketed between two rationals whose powers enclose it, and the bracket is
narrowed until it decides each rounding. The program's JSON Lines are read
with the json module (numbers as Decimal, so that a cent is never a float)
and every member of every row, year and summary is compared.

usage: plan_model.py QUILLARO_SCHEDULE [PLANS [SEED]]
"""

import csv
import io
import json
import os
import random
import subprocess
import sys
from decimal import Decimal
from fractions import Fraction
from math import gcd

LARGEST = 99999999999999
FREQUENCIES = {12: "monthly", 4: "quarterly", 2: "semiannually", 1: "annually"}


def integer_root(value, degree):
    """floor(value ** (1/degree)) for a non-negative integer."""
    if value < 2:
        return value
    low, high = 0, 1 << (value.bit_length() // degree + 1)
    while high - low > 1:
        middle = (low + high) // 2
        if middle ** degree <= value:
            low = middle
        else:
            high = middle
    return low


class Rate:
    """1 + i = base ** (1 / degree), base a Fraction; degree 1 when rational."""

    def __init__(self, ten_thousandths, compounding, payments):
        per_compounding = 1 + Fraction(ten_thousandths, 100 * 10000 * compounding)
        common = gcd(compounding, payments)
        base = per_compounding ** (compounding // common)
        degree = payments // common
        if degree > 1:
            num_root = integer_root(base.numerator, degree)
            den_root = integer_root(base.denominator, degree)
            if num_root ** degree == base.numerator and den_root ** degree == base.denominator:
                base, degree = Fraction(num_root, den_root), 1
        self.base = base
        self.degree = degree
        self.zero = ten_thousandths == 0

    def factor_brackets(self):
        """Ever narrower (low, high) integer pairs over 2^bits enclosing 1 + i."""
        if self.degree == 1:
            yield (self.base.numerator, self.base.denominator), None
            return
        bits = 64
        while True:
            scaled = self.base.numerator * (1 << (bits * self.degree)) // self.base.denominator
            low = integer_root(scaled, self.degree)
            yield (low, 1 << bits), (low + 1, 1 << bits)
            bits *= 2

    def interest(self, balance):
        """balance * i rounded half up, decided exactly."""
        if self.zero:
            return 0
        if self.degree == 1:
            value = balance * (self.base - 1)
            return (2 * value.numerator + value.denominator) // (2 * value.denominator)
        # i = q - 1 with q^degree = base: compare q with 1 + h / balance.
        guess = int(balance * (float(self.base) ** (1.0 / self.degree) - 1))
        candidate = max(guess - 2, 0)

        def reaches(half_cents):  # balance * i >= half_cents / 2
            threshold = 1 + Fraction(half_cents, 2 * balance)
            return self.base >= threshold ** self.degree

        while reaches(2 * candidate + 1):
            candidate += 1
        while candidate > 0 and not reaches(2 * candidate - 1):
            candidate -= 1
        return candidate

    def payment(self, balance, periods, round_up):
        if self.zero:
            return -(-balance // periods) if round_up else (2 * balance + periods) // (2 * periods)

        def at_least(num, den, strictly):
            """Whether P >= num/den (or P > num/den when strictly)."""
            for low, high in self.factor_brackets():
                def compare(pair):
                    x, y = pair  # 1 + i = x / y; P = b (x - y) x^k / (y (x^k - y^k))
                    lhs = den * balance * (x - y) * x ** periods
                    rhs = num * y * (x ** periods - y ** periods)
                    return (lhs > rhs) - (lhs < rhs)
                if high is None:
                    sign = compare(low)
                    return sign > 0 if strictly else sign >= 0
                # P rises with the rate: the bracket's ends bound it.
                if compare(low) > 0:
                    return True
                if compare(high) < 0:
                    return False

        approximate_rate = float(self.base) ** (1.0 / self.degree) - 1
        guess = balance * approximate_rate / (1 - (1 + approximate_rate) ** -periods)
        payment = max(int(guess), 0)
        if round_up:
            payment = max(payment, 1)
            while at_least(payment, 1, True):
                payment += 1
            while payment > 1 and not at_least(payment - 1, 1, True):
                payment -= 1
            return payment
        while at_least(2 * payment + 1, 2, False):
            payment += 1
        while payment > 0 and not at_least(2 * payment - 1, 2, False):
            payment -= 1
        return payment


def month_index(text):
    year, month = text.split("-")
    return int(year) * 12 + int(month) - 1


def month_text(index):
    return "%04d-%02d" % (index // 12, index % 12 + 1)


def run_plan(plan, rate, payment, with_extras):
    rows = []
    balance = plan["amount"]
    current = payment
    step = 12 // plan["frequency"]
    n = plan["periods"]
    for k in range(1, n + 1):
        month = plan["first"] + (k - 1) * step
        interest = rate.interest(balance)
        if k == n or balance + interest <= current:
            rows.append((k, month, balance + interest, interest, balance, 0, 0))
            break
        principal = current - interest
        due = 0
        if with_extras:
            extra = plan.get("extra")
            if extra and extra[1] <= month <= extra[2]:
                due += extra[0]
            due += sum(amount for amount, at in plan["lumps"] if at == month)
        extra_paid = min(due, balance - principal)
        balance -= principal + extra_paid
        rows.append((k, month, current, interest, principal, extra_paid, balance))
        if balance == 0:
            break
        if plan["recast"] and extra_paid > 0:
            current = rate.payment(balance, n - k, plan["round_up"])
    return rows


def model(plan):
    rate = Rate(plan["rate"], plan["compounding"], plan["frequency"])
    payment = rate.payment(plan["amount"], plan["periods"], plan["round_up"])
    rows = run_plan(plan, rate, payment, True)
    summary = {
        "payments": len(rows),
        "payment": payment,
        "lastPayment": rows[-1][2],
        "totalInterest": sum(r[3] for r in rows),
        "totalExtra": sum(r[5] for r in rows),
        "totalPaid": sum(r[2] + r[5] for r in rows),
        "firstPayment": month_text(rows[0][1]),
        "payOff": month_text(rows[-1][1]),
        "interestSaved": 0,
        "paymentsSaved": 0,
    }
    if plan.get("extra") or plan["lumps"]:
        plain = run_plan(plan, rate, payment, False)
        summary["interestSaved"] = sum(r[3] for r in plain) - summary["totalInterest"]
        summary["paymentsSaved"] = len(plain) - len(rows)
    years = []
    for row in rows:
        year = row[1] // 12
        if not years or years[-1][0] != year:
            years.append([year, 0, 0, 0, 0, 0, 0])
        totals = years[-1]
        totals[1] += 1
        totals[2] += row[2] + row[5]
        totals[3] += row[3]
        totals[4] += row[4]
        totals[5] += row[5]
        totals[6] = row[6]
    return summary, rows, years


def money_text(cents):
    """en_US: "$1,864.30", "-$3.20"."""
    sign = "-" if cents < 0 else ""
    whole, part = divmod(abs(cents), 100)
    return "%s$%s.%02d" % (sign, "{:,}".format(whole), part)


def decimal_text(value, decimals):
    whole, part = divmod(value, 10 ** decimals)
    if part == 0:
        return str(whole)
    return ("%d.%0*d" % (whole, decimals, part)).rstrip("0")


def random_plan(rng):
    frequency = rng.choice([12, 12, 4, 2, 1])
    compounding = rng.choice([frequency, frequency, 12, 4, 2, 1])
    step = 12 // frequency
    longest = 1200 // step if rng.random() < 0.1 else min(1200 // step, rng.choice([12, 60, 120, 360]) // step)
    periods = rng.randint(1, max(longest, 1))
    roll = rng.random()
    if roll < 0.05:
        rate = 0
    elif roll < 0.1:
        rate = 1000000
    elif roll < 0.2:
        rate = rng.randint(1, 1000000)
    else:
        # whole percents, eighths, hundredths, and any ten-thousandth, to 20 %
        rate = rng.choice([rng.randint(1, 20) * 10000, rng.randint(1, 160) * 1250,
                           rng.randint(1, 2000) * 100, rng.randint(1, 200000)])
    roll = rng.random()
    if roll < 0.05:
        amount = rng.randint(1, 100)
    elif roll < 0.1:
        amount = LARGEST - rng.randint(0, 10)
    else:
        amount = int(10 ** rng.uniform(3, 10))
    first = rng.randint(1990, 2100) * 12 + rng.randint(0, 11)
    plan = {
        "amount": amount, "months": periods * step, "periods": periods, "rate": rate,
        "frequency": frequency, "compounding": compounding, "first": first,
        "round_up": rng.random() < 0.3, "recast": rng.random() < 0.3, "lumps": [], "extra": None,
    }
    last = first + (periods - 1) * step
    words = [decimal_text(amount, 2), "%dm" % plan["months"], decimal_text(rate, 4),
             "--frequency", FREQUENCIES[frequency], "--start", month_text(first)]
    if compounding != frequency or rng.random() < 0.2:
        words += ["--compounding", FREQUENCIES[compounding]]
    if plan["round_up"]:
        words.append("--round-up")
    if plan["recast"]:
        words.append("--recast")
    if rng.random() < 0.4:
        extra = max(1, int(amount * rng.uniform(0.0001, 0.05)))
        spelled = decimal_text(extra, 2)
        extra_first, extra_last = first, last
        form = rng.random()
        if form < 0.3:
            extra_first = rng.randint(first - 12, last)
            spelled += "@" + month_text(extra_first)
        elif form < 0.6:
            extra_first = rng.randint(first - 12, last)
            # The span holds a payment; one that holds none is refused.
            extra_last = rng.randint(max(extra_first, first), last + 12)
            spelled += "@%s..%s" % (month_text(extra_first), month_text(extra_last))
        plan["extra"] = (extra, extra_first, extra_last)
        words += ["--extra", spelled]
    for _ in range(rng.choice([0, 0, 1, 2, 3])):
        lump = max(1, int(amount * rng.uniform(0.001, 0.5)))
        at = first + rng.randint(0, periods - 1) * step
        # The one-off payments of a month add up to at most the largest amount.
        if lump + sum(amount for amount, month in plan["lumps"] if month == at) > LARGEST:
            continue
        plan["lumps"].append((lump, at))
        words += ["--lump", "%s@%s" % (decimal_text(lump, 2), month_text(at))]
    return plan, " ".join(words)


def cents(value):
    assert isinstance(value, (int, Decimal)), value
    scaled = Decimal(value) * 100
    assert scaled == scaled.to_integral_value(), value
    return int(scaled)


def check_money(record, key, expected, where):
    if cents(record[key]) != expected or record[key + "Text"] != money_text(expected):
        raise AssertionError("%s: %s is %r / %r, the model says %d" %
                             (where, key, record[key], record[key + "Text"], expected))


def compare(line_number, line, plan, record):
    where = "line %d (%s)" % (line_number, line)
    if "error" in record:
        raise AssertionError("%s: refused: %s" % (where, record["error"]))
    summary, rows, years = model(plan)
    got = record["summary"]
    for key in ("payments", "paymentsSaved"):
        if got[key] != summary[key]:
            raise AssertionError("%s: %s is %r, the model says %r" % (where, key, got[key], summary[key]))
    for key in ("firstPayment", "payOff"):
        if got[key] != summary[key]:
            raise AssertionError("%s: %s is %r, the model says %r" % (where, key, got[key], summary[key]))
    for key in ("payment", "lastPayment", "totalInterest", "totalExtra", "totalPaid", "interestSaved"):
        check_money(got, key, summary[key], where)
    if len(record["rows"]) != len(rows):
        raise AssertionError("%s: %d rows, the model has %d" % (where, len(record["rows"]), len(rows)))
    for got_row, row in zip(record["rows"], rows):
        at = "%s, period %d" % (where, row[0])
        if got_row["period"] != row[0] or got_row["month"] != month_text(row[1]):
            raise AssertionError("%s: period/month %r %r" % (at, got_row["period"], got_row["month"]))
        for key, value in zip(("payment", "interest", "principal", "extra", "balance"), row[2:]):
            check_money(got_row, key, value, at)
    if len(record["yearlyTotals"]) != len(years):
        raise AssertionError("%s: %d years, the model has %d" % (where, len(record["yearlyTotals"]), len(years)))
    for got_year, year in zip(record["yearlyTotals"], years):
        at = "%s, year %d" % (where, year[0])
        if got_year["year"] != year[0] or got_year["payments"] != year[1]:
            raise AssertionError("%s: year/payments %r %r" % (at, got_year["year"], got_year["payments"]))
        for key, value in zip(("paid", "interest", "principal", "extra", "balance"), year[2:]):
            check_money(got_year, key, value, at)
    entry = record["entry"]
    if (cents(entry["amount"]) != plan["amount"] or entry["termMonths"] != plan["months"]
            or entry["frequency"] != FREQUENCIES[plan["frequency"]]
            or entry["compounding"] != FREQUENCIES[plan["compounding"]]
            or entry["rounding"] != ("up" if plan["round_up"] else "half-up")
            or Decimal(entry["rate"]) * 10000 != plan["rate"]):
        raise AssertionError("%s: entry %r" % (where, entry))


def run_program(arguments, text_input=None):
    environment = dict(os.environ, LC_ALL="en_US.UTF-8")
    return subprocess.run(arguments, input=text_input, capture_output=True, text=True, env=environment, check=False)


SUMMARY_KEYS = ["payments", "payment", "lastPayment", "totalInterest", "totalExtra", "totalPaid",
                "firstPayment", "payOff", "interestSaved", "paymentsSaved"]
SUMMARY_LABELS = ["Payments", "Payment", "Last Payment", "Total Interest", "Total Extra", "Total Paid",
                  "First Payment", "Pay-off Date", "Interest Saved", "Payments Saved"]
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def month_words(text):
    index = month_index(text)
    return "%s, %04d" % (MONTHS[index % 12], index // 12)


def summary_texts(summary):
    texts = []
    for key in SUMMARY_KEYS:
        value = summary[key]
        if key in ("payments", "paymentsSaved"):
            texts.append(str(value))
        elif key in ("firstPayment", "payOff"):
            texts.append(month_words(value))
        else:
            texts.append(money_text(value))
    return texts


def check_readers(program, plans):
    """--csv, --json and the batch's CSV, each read back by Python's own readers."""
    for plan, line in plans:
        words = line.split()
        summary, rows, _ = model(plan)
        table = list(csv.reader(io.StringIO(run_program([program, "--plan", "--csv"] + words).stdout, newline="")))
        expected = [["Period", "Payment Date", "Payment", "Interest", "Principal", "Extra", "Balance"]]
        expected += [[str(r[0]), month_words(month_text(r[1]))] + [money_text(v) for v in r[2:]] for r in rows]
        expected += [[]] + [["%s: %s" % pair] for pair in zip(SUMMARY_LABELS, summary_texts(summary))]
        if table != expected:
            raise AssertionError("--csv of %s: %r" % (line, table[:3]))
        document = json.loads(run_program([program, "--plan", "--json"] + words).stdout, parse_float=Decimal)
        compare(0, line, plan, document)
    result = run_program([program, "--plan", "--csv", "--batch", "-"],
                         "\n".join(line for _, line in plans) + "\nnot a plan\n")
    records = list(csv.reader(io.StringIO(result.stdout, newline="")))
    # The summary's first payment is the entry's: its heading stands once,
    # so that DictReader and pandas keep every field.
    heading = ["Line", "Loan amount", "Term", "Annual rate", "Payment frequency", "Compounding", "First Payment"]
    summary_columns = [index for index, label in enumerate(SUMMARY_LABELS) if label != "First Payment"]
    if result.returncode != 1 or records[0] != heading + [SUMMARY_LABELS[i] for i in summary_columns] + ["Error"] \
            or len(set(records[0])) != len(records[0]):
        raise AssertionError("batch CSV: exit %d, heading %r" % (result.returncode, records[0]))
    for number, ((plan, line), record) in enumerate(zip(plans, records[1:]), start=1):
        summary, _, _ = model(plan)
        texts = summary_texts(summary)
        if record[0] != str(number) or record[1] != money_text(plan["amount"]) \
                or record[6] != month_words(month_text(plan["first"])) \
                or record[7:16] != [texts[i] for i in summary_columns] or record[16] != "":
            raise AssertionError("batch CSV record of %s: %r" % (line, record))
    rejected = records[len(plans) + 1]
    if rejected[0] != str(len(plans) + 1) or not rejected[-1] or any(rejected[1:-1]) or len(records) != len(plans) + 2:
        raise AssertionError("batch CSV rejection: %r" % rejected)


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 600
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else random.SystemRandom().randrange(1 << 32)
    print("seed", seed, "plans", count)
    rng = random.Random(seed)
    plans = [random_plan(rng) for _ in range(count)]
    result = run_program([program, "--plan", "--rows", "--batch", "-"], "\n".join(line for _, line in plans) + "\n")
    if result.returncode != 0:
        raise SystemExit("exit status %d: %s" % (result.returncode, result.stdout[:2000] + result.stderr))
    records = [json.loads(text, parse_float=Decimal) for text in result.stdout.splitlines()]
    if len(records) != len(plans):
        raise SystemExit("%d records for %d plans" % (len(records), len(plans)))
    covered = set()
    for number, ((plan, line), record) in enumerate(zip(plans, records), start=1):
        if record["line"] != number:
            raise SystemExit("record %d names line %r" % (number, record["line"]))
        compare(number, line, plan, record)
        covered.add((plan["frequency"], plan["compounding"], plan["round_up"], plan["recast"],
                     plan["extra"] is not None, bool(plan["lumps"])))
    print("agreed on", len(plans), "plans,", len(covered), "combinations of options")
    check_readers(program, plans[:25])
    print("CSV and JSON read back")


if __name__ == "__main__":
    main()
