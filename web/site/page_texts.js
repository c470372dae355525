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
});
