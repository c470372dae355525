// The page's texts that the core does not give: the page's own, under
// "WebPage", and those it shares with the window and the report, under
// theirs. The catalogues in translations/ hold their translations, which the
// build gives the page. Written so that Qt's lupdate reads it: plain script,
// no module syntax.
function QT_TRANSLATE_NOOP(context, source) {
  return Object.freeze({ context, source });
}

// The same for a text with plural forms ("%n year(s)").
function QT_TRANSLATE_N_NOOP(context, source) {
  return QT_TRANSLATE_NOOP(context, source);
}

const kPageTexts = Object.freeze({
  windowTitle: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Quillaro - %1'),
  entryGroup: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Loan Parameters'),
  yearsSign: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'years'),
  percentSign: QT_TRANSLATE_NOOP('quillaro::MainWindow', '%'),
  startMonth: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Start month'),
  startYear: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Start year'),
  calculate: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Calculate'),
  schedule: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Schedule'),
  programError: QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Program Error'),
  months: Object.freeze([
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Jan'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Feb'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Mar'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Apr'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'May'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Jun'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Jul'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Aug'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Sep'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Oct'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Nov'),
    QT_TRANSLATE_NOOP('quillaro::MainWindow', 'Dec'),
  ]),
  yearlyTotals: QT_TRANSLATE_NOOP('ScheduleReport', 'Yearly totals'),
  lengthInYears: QT_TRANSLATE_N_NOOP('ScheduleReport', '%n year(s)'),
  labelled: QT_TRANSLATE_NOOP('CoreTexts', '%1: %2'),
  caption: QT_TRANSLATE_NOOP('CoreTexts', '%1:'),
  //: The choice of regional formats (decimal mark, currency, month names) under the page's entry.
  regionalFormats: QT_TRANSLATE_NOOP('WebPage', 'Regional formats:'),
  //: The first regional formats offered: those of the browser's language, named in brackets (%1).
  browsersLanguage: QT_TRANSLATE_NOOP('WebPage', 'As the browser\'s language (%1)'),
  //: Name for screen readers of the list of the entry's lines above the summary.
  entryAsCalculated: QT_TRANSLATE_NOOP('WebPage', 'Entry as calculated'),
  //: Name for screen readers of the six summary lines.
  summary: QT_TRANSLATE_NOOP('WebPage', 'Summary'),
  //: Name for screen readers of the table of the schedule's rows.
  scheduleRows: QT_TRANSLATE_NOOP('WebPage', 'Schedule rows'),
  //: The chart's title for screen readers.
  chartTitle: QT_TRANSLATE_NOOP('WebPage', 'Balance, and each payment\'s interest and principal'),
  //: The chart's text alternative: %1 payments, from month %2 to month %3; the balance after the first (%4) and the last (%5) payment; the interest of the first (%6) and the last (%7); the principal of the first (%8) and the last (%9).
  chartDescription: QT_TRANSLATE_NOOP('WebPage', 'Over %1 payments from %2 to %3, the remaining balance falls from %4 after the first payment to %5 after the last. Each payment\'s interest goes from %6 to %7, and its principal from %8 to %9.'),
  //: The button that downloads the schedule as a CSV file.
  saveCsv: QT_TRANSLATE_NOOP('WebPage', 'Save CSV'),
  //: The button that prints the report.
  print: QT_TRANSLATE_NOOP('WebPage', 'Print'),
  //: The page's address held a payment periodicity it cannot read; %1 is what it held. Keep "per", "monthly" and "annually" as they are: they are the address's words.
  addressPeriodicity: QT_TRANSLATE_NOOP('WebPage', 'The address gives per=%1, but per takes monthly or annually.'),
  //: The page's address held a start month it cannot read; %1 is what it held. Keep "start" and "YYYY-MM" as they are.
  addressStart: QT_TRANSLATE_NOOP('WebPage', 'The address gives start=%1, but start takes a month written YYYY-MM, in the years 1 to 9999.'),
  //: A schedule whose last payment would fall after the year 9999; %1 is its first payment's month, written YYYY-MM.
  pastLastYear: QT_TRANSLATE_NOOP('WebPage', 'The payments from %1 would run past the year 9999; choose an earlier start.'),
  //: The lender's plan: the legend of its entry.
  planEntryGroup: QT_TRANSLATE_NOOP('WebPage', 'The loan and its extra payments'),
  //: The lender's plan: the unit beside the term's months.
  monthsSign: QT_TRANSLATE_NOOP('WebPage', 'months'),
  //: The lender's plan: the month of the first extra payment; left empty, the first payment's.
  extraFrom: QT_TRANSLATE_NOOP('WebPage', 'Extra from month'),
  //: The lender's plan: the month of the last extra payment; left empty, the last payment's.
  extraTo: QT_TRANSLATE_NOOP('WebPage', 'Extra until month'),
  //: The lender's plan: the legend of the list of one-off payments.
  lumps: QT_TRANSLATE_NOOP('WebPage', 'One-off payments'),
  //: The lender's plan: the amount of one one-off payment.
  lumpAmount: QT_TRANSLATE_NOOP('WebPage', 'Amount'),
  //: The lender's plan: the month of one one-off payment.
  lumpMonth: QT_TRANSLATE_NOOP('WebPage', 'Month'),
  //: The lender's plan: the button that adds a row to the one-off payments.
  addLump: QT_TRANSLATE_NOOP('WebPage', 'Add a one-off payment'),
  //: The lender's plan: the button that removes its row from the one-off payments.
  removeLump: QT_TRANSLATE_NOOP('WebPage', 'Remove'),
  //: The lender's plan: the button that calculates it.
  calculatePlan: QT_TRANSLATE_NOOP('WebPage', 'Calculate the plan'),
  //: The lender's plan: the chart's title for screen readers.
  planChartTitle: QT_TRANSLATE_NOOP('WebPage', 'Balance with and without the extras'),
  //: The lender's plan's chart, its text alternative: %1 is the amount, %2 the first payment's month, %3 the number of payments, %4 the last payment's month.
  planChartDescription: QT_TRANSLATE_NOOP('WebPage', 'The balance of %1 from %2 is paid off in %3 payments, in %4.'),
  //: The lender's plan's chart, added to its text alternative when there are extras: %1 payments, the last in month %2, without them.
  planChartWithout: QT_TRANSLATE_NOOP('WebPage', 'Without the extras it would take %1 payments, until %2.'),
  //: The lender's plan: the button that downloads it as a CSV file.
  savePlanCsv: QT_TRANSLATE_NOOP('WebPage', 'Save the plan as CSV'),
  //: The lender's plan: the button that prints its report.
  printPlan: QT_TRANSLATE_NOOP('WebPage', 'Print the plan'),
  //: The lender's plan: the name for screen readers of the table of its payments.
  planRows: QT_TRANSLATE_NOOP('WebPage', 'Payments of the plan'),
  //: The link from the lender's plan back to the page's calculator.
  calculatorLink: QT_TRANSLATE_NOOP('WebPage', 'Calculator'),
  //: The page's address held a value of the lender's plan that it cannot read: %1 is the parameter's name, %2 what it held. Keep %1 as it is.
  addressPlan: QT_TRANSLATE_NOOP('WebPage', 'The address gives %1=%2, which the plan cannot read.'),
});
