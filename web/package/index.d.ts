/**
 * The six raw inputs of one calculation, as a person types and picks them.
 * A text may hold any character (one the core cannot read is a rejected
 * field); a text longer than 16 MiB of UTF-8 throws a RangeError naming it,
 * and a value of the wrong type a TypeError, before the core is asked.
 */
export interface LoanEntry {
  /** The loan amount as typed, with the regional decimal mark: "150000", "1.5e5", "150000,00". */
  amount: string;
  /** The length in whole years, 0 to 100 (also "$64", "0x64"). */
  length: string;
  /** The annual interest in whole percent, 0 to 100. */
  interest: string;
  /** "monthly" (the default) or "annually". */
  periodicity?: 'monthly' | 'annually';
  /** The month of the first payment, 1 to 12. */
  startMonth: number;
  /** Its year, 1 to 9999; any other number or text is a rejected `startYear`. */
  startYear: number | string;
}

/**
 * Regional formats, field by field: the numbers are those of the C library's
 * monetary settings (P_CS_PRECEDES and so on), which the core turns into its
 * currency layouts. A separator of more than one character falls back to
 * "." or ","; an empty one writes nothing.
 */
export interface RegionalFormats {
  /**
   * For formats made by regionalFormats(): the BCP 47 tag of the C library
   * locale they come from (sr-Latn-RS for sr_RS.UTF-8@latin), or "und" for
   * the fallback.
   */
  locale?: string;
  decimalMark: string;
  groupSeparator: string;
  currencySymbol: string;
  /** 1 when the symbol stands before a positive amount, 0 after it. */
  positiveSymbolPrecedes: number;
  /** 0 no blank between symbol and amount, 1 or 2 a blank. */
  positiveSeparatedBySpace: number;
  negativeSymbolPrecedes: number;
  negativeSeparatedBySpace: number;
  /** 0 parentheses, 1 sign first, 2 sign last, 3 just before the symbol, 4 just after it. */
  negativeSignPosition: number;
  /** Twelve month abbreviations, January first. */
  monthAbbreviations: readonly string[];
}

export interface Month {
  year: number;
  /** 1 to 12. */
  month: number;
}

export interface LoanTerms {
  /** The amount as the core holds it in extended precision, rounded to the nearest double. */
  amount: number;
  lengthYears: number;
  interestPercent: number;
  paymentsPerYear: 12 | 1;
  startMonth: number;
  startYear: number;
}

/**
 * A row of a schedule: read-only, a view of the schedule's numbers and texts
 * that makes its cell texts when they are first read. JSON.stringify gives
 * the plain fields.
 */
export interface ScheduleRow {
  readonly period: number;
  /** The doubles that the core keeps, bit for bit. */
  readonly interest: number;
  readonly principal: number;
  readonly balance: number;
  readonly paymentDate: Month;
  /** The five cell texts, in the order of Schedule.headings. */
  readonly cells: readonly [string, string, string, string, string];
  toJSON(): { period: number; interest: number; principal: number; balance: number; paymentDate: Month; cells: string[] };
}

/** What was paid in one calendar year of a schedule. */
export interface YearlyTotal {
  year: number;
  /** The number of payments that fall in the year. */
  payments: number;
  /**
   * The sums of the year's interest and principal, made as the schedule's
   * totals are (each step in extended precision, held as double) and
   * restarted each year: the doubles the core holds, bit for bit.
   */
  interestPaid: number;
  principalPaid: number;
  /** The balance after the year's last payment. */
  balanceAtYearEnd: number;
  /** The five texts, in the order of Schedule.yearlyHeadings: the year, the count and the three amounts. */
  cells: [string, string, string, string, string];
}

export interface AxisTick {
  /** An amount along a money axis; along the date axis, the number of payments before the mark. */
  position: number;
  label: string;
}

export interface MoneyAxis {
  top: number;
  ticks: AxisTick[];
}

/** What the chart draws, one figure per payment in payment order; the payment is the core's sum of its interest and principal. */
export interface ChartSeries {
  /** The balance before the first payment: the whole amount. */
  startBalance: number;
  balance: Float64Array;
  interest: Float64Array;
  principal: Float64Array;
  payment: Float64Array;
}

export interface Labels {
  /** "Period", "Interest Paid", "Principal Paid", "Remaining Balance", "Payment Date". */
  columnHeadings: [string, string, string, string, string];
  /** "Year", "Payments", "Interest Paid", "Principal Paid", "Balance at Year End". */
  yearlyHeadings: [string, string, string, string, string];
  /** "Loan amount", "Loan length", "Annual interest", "Pay periodicity", "Loan Start". */
  entryLabels: [string, string, string, string, string];
  /** "Total Interest", "Total Principal", "Total Periods", "Payment Per Period", "Loan Start", "Pay-off Date". */
  summaryLabels: [string, string, string, string, string, string];
  /** "Remaining balance", "Principal of each payment", "Interest of each payment". */
  legendLabels: [string, string, string];
  /** "Monthly", "Annually". */
  periodicityNames: [string, string];
  /** The plan's table: "Period", "Payment Date", "Payment", "Interest", "Principal", "Extra", "Balance". */
  planColumnHeadings: string[];
  /** The plan's yearly totals: "Year", "Payments", "Paid", "Interest Paid", "Principal Paid", "Extra Paid", "Balance at Year End". */
  planYearlyHeadings: string[];
  /** The plan's summary labels, "Payments" to "Payments Saved", in the order of planSummaryKeys. */
  planSummaryLabels: string[];
  /** "Loan amount", "Term", "Annual rate", "Payment frequency", "Compounding", "First Payment", "Payment rounding", "Extra payment", "One-off payment", "After an extra". */
  planEntryLabels: string[];
  /** "Monthly", "Quarterly", "Semiannually", "Annually": planChoices() gives them by word. */
  planFrequencyNames: string[];
  /** "Half up", "Up". */
  planRoundingNames: string[];
  /** "Shorter term", "Lower payment". */
  planAfterNames: string[];
  /** "Balance with extras", "Balance without extras". */
  planChartLines: [string, string];
  /** "Lender's schedule". */
  planReportTitle: string;
  /** "With extras", "Without extras": the headings over the two summaries. */
  planComparisonHeadings: [string, string];
  /** "As payments": the compounding that follows the payment frequency. */
  planCompoundingAsPayments: string;
}

/** The plan's choices: each word its entry takes, with the English name shown for it. */
export interface PlanChoices {
  frequency: Record<PlanFrequency, string>;
  rounding: Record<'half-up' | 'up', string>;
  afterExtra: Record<'reduce-term' | 'recast', string>;
}

export interface ReportFigures {
  ok: true;
  /** Amount, length, interest, periodicity and start, each after its label. */
  entryLines: [string, string, string, string, string];
  /** The same values without their labels ("$150,000.00", "10 years", "7 %", "Monthly", "Dec, 2026"). */
  entryValues: [string, string, string, string, string];
  /** "Loan amount", "Loan length", "Annual interest", "Pay periodicity", "Loan Start". */
  entryLabels: [string, string, string, string, string];
  balanceAxis: MoneyAxis;
  paymentAxis: MoneyAxis;
  dateTicks: AxisTick[];
  /** "Remaining balance", "Principal of each payment", "Interest of each payment": the legend, in its order. */
  legendLabels: [string, string, string];
  /** The chart's text alternative's figures: payments, first and last month, balance, interest and principal after the first and the last payment. */
  chartSummary: string[];
  series: ChartSeries;
  /** The name to save the CSV under, e.g. "quillaro-150000-10y-7pct-2026-12.csv". */
  fileName: string;
}

export interface ScheduleCsv {
  ok: true;
  /** Byte for byte what `quillaro-schedule --csv` writes for the same entry and formats. */
  text: string;
  fileName: string;
}

/**
 * What calculate() gives: the numbers at once; the rows and the yearly
 * totals, views of those numbers, made the first time they are read (the
 * same objects on every read after it); the texts made by the core the
 * first time any of them is read, in two calls: one for every row's cells,
 * one for the summary, its values and the yearly cells; the same as if made
 * at once. The CSV and the report's figures are made on request.
 * JSON.stringify gives every member.
 */
export interface Schedule {
  terms: LoanTerms;
  payment: number;
  totalInterest: number;
  totalPrincipal: number;
  totalPeriods: number;
  loanStart: Month;
  payOff: Month;
  /** "Period", "Interest Paid", "Principal Paid", "Remaining Balance", "Payment Date". */
  headings: [string, string, string, string, string];
  rows: ScheduleRow[];
  /** "Total Interest: …", "Total Principal: …", "Total Periods: …", "Payment Per Period: …", "Loan Start: …", "Pay-off Date: …". */
  summary: [string, string, string, string, string, string];
  /** The summary's values alone, in the same order. */
  summaryValues: [string, string, string, string, string, string];
  /** "Total Interest", "Total Principal", "Total Periods", "Payment Per Period", "Loan Start", "Pay-off Date". */
  summaryLabels: [string, string, string, string, string, string];
  /** "Year", "Payments", "Interest Paid", "Principal Paid", "Balance at Year End". */
  yearlyHeadings: [string, string, string, string, string];
  /** One entry for each calendar year in which a payment falls, in calendar order. */
  yearlyTotals: YearlyTotal[];
  /** The CSV of this schedule, made on request. */
  csv(): ScheduleCsv;
  /** The report's entry lines and chart axes, made on request. */
  reportFigures(): ReportFigures;
}

/** A field of the entry that cannot be read or lies outside its limits; the first in the order amount, length, interest. */
export interface Rejected {
  ok: false;
  reason: 'rejected';
  field: 'amount' | 'length' | 'interest' | 'startYear';
  /** "Loan amount is not valid.", "Loan length is not valid.", "Annual interest is not valid." or "Start year is not valid." */
  message: string;
}

/** An interest or a length of 0: no payment can be formed. */
export interface NoSchedule {
  ok: false;
  reason: 'no-schedule';
  kind: 'invalid-operation' | 'division-by-zero';
}

/** A payment that would fall outside the years 1 to 9999, or another failure of the core. */
export interface Failed {
  ok: false;
  reason: 'out-of-calendar' | 'failed';
  message: string;
}

export type Failure = Rejected | NoSchedule | Failed;

export type PlanFrequency = 'monthly' | 'quarterly' | 'semiannually' | 'annually';

/**
 * A lender's plan as a person states it, with the meanings of
 * `quillaro-schedule --plan`'s arguments and options. Its texts may hold any
 * character (one the core cannot read is a rejected member), except a NUL in
 * a one-off payment.
 */
export interface PlanEntry {
  /** Whole cents above 0, at most 999,999,999,999.99, with the regional decimal mark: "200000", "1864,30". */
  amount: string;
  /** Years or months, 1 to 1,200 months: "30", "30y", "360m", "5y6m". */
  term: string;
  /** The annual nominal rate in percent, 0 to 100, at most four decimals: "6.875". */
  rate: string;
  /** Payments a year; "monthly" by default. */
  frequency?: PlanFrequency;
  /** Compoundings a year; by default as the payments. */
  compounding?: PlanFrequency;
  /** The first payment's month, "YYYY-MM"; by default the current month. */
  firstPayment?: string;
  /** How the payment is rounded to the cent; "half-up" by default. */
  rounding?: 'half-up' | 'up';
  /** The recurring extra, as --extra takes it: "100", "100@2027-01" (from that month), "100@2027-01..2030-12". */
  extra?: string | null;
  /** One-off payments, each as --lump takes it: "5000@2028-06"; several in one month add up. */
  lumps?: readonly string[];
  /** After an extra: a shorter term (the default), or a lower payment that keeps the end. */
  afterExtra?: 'reduce-term' | 'recast';
}

/** An amount of a plan: its exact value in cents as a number (1864.3), its regional text beside it. */
/** An amount: a number where a double gives its decimal back as written; past that (cents of more than 15 digits, such as "100999999999998.99") the string of its exact decimal, never a rounded number. */
type PlanMoney<Key extends string> = { [K in Key]: number | string } & { [K in `${Key}Text`]: string };
/** A month of a plan: "2027-01", and its regional text beside it ("Jan, 2027"). */
type PlanMonth<Key extends string> = { [K in Key]: string } & { [K in `${Key}Text`]: string };

/** The document of quillaro-schedule --plan --json, member for member. */
export interface Plan {
  entry: PlanMoney<'amount'> &
    PlanMonth<'firstPayment'> & {
      termMonths: number;
      rate: number;
      /** "6.875%", with the regional decimal mark. */
      rateText: string;
      frequency: PlanFrequency;
      compounding: PlanFrequency;
      periods: number;
      rounding: 'half-up' | 'up';
      extra: (PlanMoney<'amount'> & PlanMonth<'from'> & PlanMonth<'to'>) | null;
      lumps: (PlanMoney<'amount'> & PlanMonth<'month'>)[];
      afterExtra: 'reduce-term' | 'recast';
    };
  summary: PlanMoney<'payment' | 'lastPayment' | 'totalInterest' | 'totalExtra' | 'totalPaid' | 'interestSaved'> &
    PlanMonth<'firstPayment' | 'payOff'> & { payments: number; paymentsSaved: number };
  /** The regular payment without the extra, and the extra paid beside it. */
  rows: (PlanMoney<'payment' | 'interest' | 'principal' | 'extra' | 'balance'> & PlanMonth<'month'> & { period: number })[];
  /** For each calendar year with a payment: what was paid (payments and extras), and the balance after its last payment. */
  yearlyTotals: (PlanMoney<'paid' | 'interest' | 'principal' | 'extra' | 'balance'> & { year: number; payments: number })[];
}

/** A member of the plan that cannot be read or that the plan refuses, with the command line's reason. */
export interface PlanRejected {
  ok: false;
  reason: 'rejected';
  field: 'amount' | 'term' | 'rate' | 'frequency' | 'compounding' | 'firstPayment' | 'extra' | 'lump';
  message: string;
}

/** planReport() and planCsv() also give the reason to translate, and which one-off payment of the entry's list was refused. */
export interface PlanReportRejected extends PlanRejected {
  /** The reason's English pattern, "the rate must be ..., not %1". */
  pattern: string;
  /** The texts that fill its %1, %2 ...: what was given, quoted, or a month. */
  arguments: string[];
  /** The index in `lumps` of the one-off payment refused, when `field` is 'lump'. */
  lump?: number;
  /** For the extra or a one-off payment, the part at fault: its amount, or its (first or last) month. */
  part?: 'amount' | 'firstMonth' | 'lastMonth';
}

export type PlanSummaryKey =
  | 'payments'
  | 'payment'
  | 'lastPayment'
  | 'totalInterest'
  | 'totalExtra'
  | 'totalPaid'
  | 'firstPayment'
  | 'payOff'
  | 'interestSaved'
  | 'paymentsSaved';

/**
 * An item of the plan's entry, for a front to compose in its language: the
 * English pattern of its value (a name such as "Semiannually", or a form such
 * as "%1 from %2 to %3") and the regional texts that fill its %1, %2 ...
 */
export interface PlanEntryPart {
  item: 'amount' | 'term' | 'rate' | 'frequency' | 'compounding' | 'firstPayment' | 'rounding' | 'extra' | 'lump' | 'after';
  /** The item's English label ("Extra payment"). */
  label: string;
  pattern: string;
  arguments: string[];
}

/** What a page shows of a plan, every text in the regional formats given. */
export interface PlanReport {
  ok: true;
  /** The entry's items: one per member, one per one-off payment; the extra's and what follows it only when there are extras. */
  entry: PlanEntryPart[];
  /** The summary's value texts by member ("payments": "316", "payment": "$1,301.00"). */
  summary: Record<PlanSummaryKey, string>;
  /** The same for the loan without its extras; null when there are none. */
  summaryWithoutExtras: Record<PlanSummaryKey, string> | null;
  /** The members to show with and without the extras: payment, lastPayment, payments, totalInterest, totalPaid, payOff. */
  comparedItems: PlanSummaryKey[];
  /** The English label of each summary member ("Last Payment"). */
  summaryLabels: Record<PlanSummaryKey, string>;
  chart: {
    /** The amount, before the first payment. */
    startBalance: number;
    /** The balance after each payment, with the extras; whole cents as doubles, for drawing only. */
    balance: Float64Array;
    /** The same without the extras; null when there are none. */
    balanceWithout: Float64Array | null;
    balanceAxis: MoneyAxis;
    /** Over the longer of the two. */
    dateTicks: AxisTick[];
    /** "Balance with extras", "Balance without extras". */
    lineLabels: [string, string];
    /** The text alternative's figures: the amount, the first payment's month, the payments and the pay-off month; then, with extras, the payments and the pay-off month without them. */
    summary: string[];
  };
  yearlyHeadings: string[];
  /** Each calendar year's cells under yearlyHeadings, as quillaro-schedule --plan --yearly --csv writes them. */
  yearlyCells: string[][];
  headings: string[];
  /** Each payment's cells under headings, as quillaro-schedule --plan --csv writes them. */
  rowCells: string[][];
}

export interface Quillaro {
  validate(entry: LoanEntry, formats: RegionalFormats): { ok: true; terms: LoanTerms } | Failure;
  calculate(entry: LoanEntry, formats: RegionalFormats): { ok: true; schedule: Schedule } | Failure;
  csv(entry: LoanEntry, formats: RegionalFormats): ScheduleCsv | Failure;
  reportFigures(entry: LoanEntry, formats: RegionalFormats): ReportFigures | Failure;
  /** A lender's plan in whole cents, as quillaro-schedule --plan --json gives it under the same regional formats. */
  plan(entry: PlanEntry, formats: RegionalFormats): { ok: true; plan: Plan } | PlanRejected | Failed;
  /** What a page shows of the plan: its entry, both summaries, the chart of both balances, the yearly totals and the rows. */
  planReport(entry: PlanEntry, formats: RegionalFormats): PlanReport | PlanReportRejected | Failed;
  /** The bytes of quillaro-schedule --plan --csv under the same regional formats, and the name offered for the file. */
  planCsv(entry: PlanEntry, formats: RegionalFormats): { ok: true; text: string; fileName: string } | PlanReportRejected | Failed;
  /** The start years an entry offers around currentYear (20 before it to 10 after it), as the window offers them. */
  startYears(currentYear: number): number[];
  /** Every label the core gives, in English, for a front to translate or show as it is. */
  labels(): Labels;
  /** The plan's choices by word, with their English names. */
  planChoices(): PlanChoices;
  /** The money text of a double, as the schedule writes every amount. */
  formatMoney(value: number, formats: RegionalFormats): string;
  /** A month written "YYYY-MM" in the years 1 to 9999 ("2026-01", "0001-01"), as quillaro-schedule --start reads it; null for any other text. */
  readMonth(text: string): { year: number; month: number } | null;
  /** The month written as quillaro-schedule and readMonth() write it: "2026-01". Throws a TypeError outside the years 1 to 9999 or the months 1 to 12. */
  monthText(year: number, month: number): string;
  /**
   * A plan's term from two fields as typed, in the term's grammar: ("30", "") gives "30", ("", "6") "6m",
   * ("5", "6") "5y6m". A field that holds no number goes alone, as typed, so that a refusal quotes it;
   * `field` is the one a refusal of the term points at.
   */
  planTerm(years: string, months: string): { term: string; field: 'years' | 'months' };
  /** A term as quillaro-schedule --plan reads it, as its two fields' digits as written ("5y6m": "5" and "6"; "360m": "" and "360"); null for another form. Its months are the plan's to judge. */
  readPlanTerm(text: string): { years: string; months: string } | null;
  /** An extra as --extra reads it: its amount as written and its months ("YYYY-MM", or "" where absent); null for another form. The amount is the plan's to judge. */
  readPlanExtra(text: string): { amount: string; firstMonth: string; lastMonth: string } | null;
  /** A one-off payment as --lump reads it, AMOUNT@YYYY-MM: its amount as written and its month; null for another form. */
  readPlanLump(text: string): { amount: string; month: string } | null;
}

export interface LoadOptions {
  /** Where the .wasm is, or its bytes, or the compiled module; by default beside this module. */
  wasm?: string | URL | ArrayBuffer | ArrayBufferView | WebAssembly.Module;
}

/** Rejects with a TypeError for options of the wrong type, and with an Error when the wasm is not the Quillaro core. */
export function loadQuillaro(options?: LoadOptions): Promise<Quillaro>;

/**
 * The formats of a BCP 47 tag (by default the browser's or Node's languages,
 * first choice first): those of the closest UTF-8 locale of the C library
 * that the package was built with, as quillaro-schedule reads them under
 * LC_ALL of that locale. The closest: the same language, then script, then
 * region (or the language's main region), then variant. A language that no
 * locale has takes the locale of its region's main language in that region
 * (gsw-CH is de_CH.UTF-8, no is nb_NO.UTF-8); a tag that fits none gives the
 * fallback that quillaro-schedule writes under a locale the system lacks:
 * "." and ",", no currency symbol, English months.
 */
export function regionalFormats(locale?: string): RegionalFormats & { locale: string };

/** The BCP 47 tags of the C library locales that regionalFormats() chooses among, one for each. */
export function regionalLocales(): string[];
