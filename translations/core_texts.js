// The core's English texts that the fronts translate: its labels, headings,
// messages and the ways a label is joined to its value. The core holds
// them (schedule/); this list is only for lupdate, which finds texts to
// translate in the sources it reads, and reads this one with the window's.
// Plain script, no module syntax, so that lupdate's JavaScript parser reads it.
const kCoreTexts = [
  QT_TRANSLATE_NOOP('CoreTexts', 'Period'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Interest Paid'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Principal Paid'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Remaining Balance'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Payment Date'),
  //: Yearly totals heading: the calendar year of the row.
  QT_TRANSLATE_NOOP('CoreTexts', 'Year'),
  //: Yearly totals heading: how many payments fall in the year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payments'),
  //: Yearly totals heading: the balance that remains after the year's last payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'Balance at Year End'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Loan amount is not valid.'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Loan length is not valid.'),
  QT_TRANSLATE_NOOP('CoreTexts', 'Annual interest is not valid.'),
  //: The package's rejection of a start year that is not a whole number from 1 to 9999.
  QT_TRANSLATE_NOOP('CoreTexts', 'Start year is not valid.'),
  //: Entry label: the amount borrowed. Short: it stands beside its field in the window.
  QT_TRANSLATE_NOOP('CoreTexts', 'Loan amount'),
  //: Entry label: the loan's length in whole years. Short: it stands beside its field in the window.
  QT_TRANSLATE_NOOP('CoreTexts', 'Loan length'),
  //: Entry label: the annual rate in percent. Short: it stands beside its field in the window.
  QT_TRANSLATE_NOOP('CoreTexts', 'Annual interest'),
  //: Entry label: monthly or annual payments. Short: it stands beside its list in the window.
  QT_TRANSLATE_NOOP('CoreTexts', 'Pay periodicity'),
  //: Entry and summary label: the month of the first payment ("Jan, 2024"). Short: it stands beside its lists in the window.
  QT_TRANSLATE_NOOP('CoreTexts', 'Loan Start'),
  //: Pay periodicity: one payment a month.
  QT_TRANSLATE_NOOP('CoreTexts', 'Monthly'),
  //: Pay periodicity: one payment a year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Annually'),
  //: Summary label; the total interest amount follows.
  QT_TRANSLATE_NOOP('CoreTexts', 'Total Interest'),
  //: Summary label; the total principal amount follows.
  QT_TRANSLATE_NOOP('CoreTexts', 'Total Principal'),
  //: Summary label; the number of payments follows.
  QT_TRANSLATE_NOOP('CoreTexts', 'Total Periods'),
  //: Summary label; the amount of each payment follows.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payment Per Period'),
  //: Summary label; the month of the last payment follows ("Dec, 2033").
  QT_TRANSLATE_NOOP('CoreTexts', 'Pay-off Date'),
  //: The chart's legend: the shade of the balance that remains after each payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'Remaining balance'),
  //: The chart's legend: the shade of each payment's principal part.
  QT_TRANSLATE_NOOP('CoreTexts', 'Principal of each payment'),
  //: The chart's legend: the shade of each payment's interest part.
  QT_TRANSLATE_NOOP('CoreTexts', 'Interest of each payment'),
  //: A label (%1) and its value (%2) on one line, such as "Total Interest: $1.00".
  QT_TRANSLATE_NOOP('CoreTexts', '%1: %2'),
  //: An entry label (%1) beside its field, such as "Loan length:".
  QT_TRANSLATE_NOOP('CoreTexts', '%1:'),
];
