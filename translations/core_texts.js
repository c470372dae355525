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
  //: The lender's schedule's table heading: the regular payment of a period, without the extra.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payment'),
  //: The lender's schedule's table heading: the interest of a period.
  QT_TRANSLATE_NOOP('CoreTexts', 'Interest'),
  //: The lender's schedule's table heading: the principal of a period.
  QT_TRANSLATE_NOOP('CoreTexts', 'Principal'),
  //: The lender's schedule's table heading: the extra paid beside the payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'Extra'),
  //: The lender's schedule's table heading: what remains owed after the period.
  QT_TRANSLATE_NOOP('CoreTexts', 'Balance'),
  //: The lender's schedule's summary label: the last payment's amount.
  QT_TRANSLATE_NOOP('CoreTexts', 'Last Payment'),
  //: The lender's schedule's summary label: all extras paid.
  QT_TRANSLATE_NOOP('CoreTexts', 'Total Extra'),
  //: The lender's schedule's summary label: every payment and every extra.
  QT_TRANSLATE_NOOP('CoreTexts', 'Total Paid'),
  //: The lender's schedule's label: the first payment's month.
  QT_TRANSLATE_NOOP('CoreTexts', 'First Payment'),
  //: The lender's schedule's summary label: interest the extras save.
  QT_TRANSLATE_NOOP('CoreTexts', 'Interest Saved'),
  //: The lender's schedule's summary label: payments the extras save.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payments Saved'),
  //: The lender's schedule's entry label: the loan's term.
  QT_TRANSLATE_NOOP('CoreTexts', 'Term'),
  //: The lender's schedule's entry label: the annual nominal rate in percent, with decimals.
  QT_TRANSLATE_NOOP('CoreTexts', 'Annual rate'),
  //: The lender's schedule's entry label: payments a year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payment frequency'),
  //: The lender's schedule's entry label: how often interest compounds.
  QT_TRANSLATE_NOOP('CoreTexts', 'Compounding'),
  //: The lender's schedule's entry label: how the payment is rounded to the cent.
  QT_TRANSLATE_NOOP('CoreTexts', 'Payment rounding'),
  //: The lender's schedule's entry label: an extra paid with every payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'Extra payment'),
  //: The lender's schedule's entry label: a single extra payment in one month.
  QT_TRANSLATE_NOOP('CoreTexts', 'One-off payment'),
  //: The lender's schedule's entry label: what an extra does, a shorter term or a lower payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'After an extra'),
  //: The lender's schedule's yearly heading: payments and extras paid in the year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Paid'),
  //: The lender's schedule's yearly heading: extras paid in the year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Extra Paid'),
  //: Payment frequency: four payments a year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Quarterly'),
  //: Payment frequency: two payments a year.
  QT_TRANSLATE_NOOP('CoreTexts', 'Semiannually'),
  //: Compounding: as often as the payments.
  QT_TRANSLATE_NOOP('CoreTexts', 'As payments'),
  //: Payment rounding: to the nearest cent.
  QT_TRANSLATE_NOOP('CoreTexts', 'Half up'),
  //: Payment rounding: up to the next cent.
  QT_TRANSLATE_NOOP('CoreTexts', 'Up'),
  //: After an extra: the payment stays and the loan ends sooner.
  QT_TRANSLATE_NOOP('CoreTexts', 'Shorter term'),
  //: After an extra: the end stays and the payment falls.
  QT_TRANSLATE_NOOP('CoreTexts', 'Lower payment'),
  //: The plan's summary, in place of "Interest Saved" when the extras cost more interest than they save (a recast payment rounded down): the interest they add.
  QT_TRANSLATE_NOOP('CoreTexts', 'Extra Interest'),
  //: The plan's summary, in place of "Payments Saved" when the extras lead to more payments than without them: how many more.
  QT_TRANSLATE_NOOP('CoreTexts', 'Extra Payments'),
  //: The term's value: %1 the number of months.
  QT_TRANSLATE_NOOP('CoreTexts', '%1 months'),
  //: The term's value when it is one month: %1 is 1.
  QT_TRANSLATE_NOOP('CoreTexts', '%1 month'),
  //: The extra's value: %1 the amount, %2 its first month, %3 its last month.
  QT_TRANSLATE_NOOP('CoreTexts', '%1 from %2 to %3'),
  //: A one-off payment's value: %1 the amount, %2 its month.
  QT_TRANSLATE_NOOP('CoreTexts', '%1 in %2'),
  //: The heading over the lender's schedule's summary with its extras.
  QT_TRANSLATE_NOOP('CoreTexts', 'With extras'),
  //: The heading over the summary of the same loan without its extras.
  QT_TRANSLATE_NOOP('CoreTexts', 'Without extras'),
  //: The chart's legend: the balance after each payment with the extras.
  QT_TRANSLATE_NOOP('CoreTexts', 'Balance with extras'),
  //: The chart's legend: the balance after each payment without the extras.
  QT_TRANSLATE_NOOP('CoreTexts', 'Balance without extras'),
  //: The title of the lender's schedule: a loan as the lender states it, paid in whole cents.
  QT_TRANSLATE_NOOP('CoreTexts', "Lender's schedule"),
  //: A rejected amount: %1 the largest amount, %2 the text typed, in quotes.
  QT_TRANSLATE_NOOP('CoreTexts', 'the amount must be whole cents above 0 and at most %1, not %2'),
  //: A rejected term: %1 the text typed, in quotes. 30, 30y, 360m and 5y6m are written as the program reads them.
  QT_TRANSLATE_NOOP('CoreTexts', 'the term must be years or months such as 30, 30y, 360m or 5y6m, 1 to 1200 months, not %1'),
  //: A rejected rate: %1 the text typed, in quotes.
  QT_TRANSLATE_NOOP('CoreTexts', 'the rate must be a percent from 0 to 100 with at most four decimals, not %1'),
  QT_TRANSLATE_NOOP('CoreTexts', 'the payment frequency must be 12, 4, 2 or 1 payments a year'),
  QT_TRANSLATE_NOOP('CoreTexts', 'the compounding must be 12, 4, 2 or 1 times a year'),
  //: A term that does not fit the payments: %1 the term in months, %2 the months between payments.
  QT_TRANSLATE_NOOP('CoreTexts', 'a term of %1 months is not a whole number of periods of %2 months'),
  //: The same for a term of one month: %1 is 1, %2 the months between payments.
  QT_TRANSLATE_NOOP('CoreTexts', 'a term of %1 month is not a whole number of periods of %2 months'),
  QT_TRANSLATE_NOOP('CoreTexts', "the first payment's month must lie in the years 1 to 9999"),
  //: %1 the month (YYYY-MM) of the last payment.
  QT_TRANSLATE_NOOP('CoreTexts', 'the last payment would fall in %1, after the year 9999; choose an earlier first payment'),
  //: A rejected extra: %1 the text typed, in quotes.
  QT_TRANSLATE_NOOP('CoreTexts', 'the extra payment must be whole cents above 0, not %1'),
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's months must lie in the years 1 to 9999"),
  //: %1 the extra's last month, %2 its first month (YYYY-MM).
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's last month, %1, comes before its first, %2"),
  //: An extra that starts after the plan ends: %1 the extra's first month, %2 the last payment's month (YYYY-MM).
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's first month, %1, comes after the last payment, in %2"),
  //: An extra that ends before the plan starts: %1 the extra's last month, %2 the first payment's month (YYYY-MM).
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's last month, %1, comes before the first payment, in %2"),
  //: A rejected one-off payment: %1 the text typed, in quotes.
  QT_TRANSLATE_NOOP('CoreTexts', 'a one-off payment must be whole cents above 0, not %1'),
  //: %1 the month (YYYY-MM) of a one-off payment in which no payment falls.
  QT_TRANSLATE_NOOP('CoreTexts', 'no payment falls in %1, the month of a one-off payment'),
  //: One-off payments of one month whose sum passes the largest amount: %1 the month (YYYY-MM), %2 the largest amount.
  QT_TRANSLATE_NOOP('CoreTexts', 'the one-off payments in %1 add up to more than %2'),
  // The page's package reads the plan's months, extra and one-off payments
  // with the command line's parsers (web/wasm/module.cpp), and refuses what
  // they cannot read with these.
  //: %1 the text typed, in quotes. Keep YYYY-MM as it is: it is how a month is written.
  QT_TRANSLATE_NOOP('CoreTexts', "the first payment's month must be written YYYY-MM, in the years 1 to 9999, not %1"),
  //: %1 the text typed for the month, in quotes. Keep YYYY-MM as it is.
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's first month must be written YYYY-MM, in the years 1 to 9999, not %1"),
  //: %1 the text typed for the month, in quotes. Keep YYYY-MM as it is.
  QT_TRANSLATE_NOOP('CoreTexts', "the extra payment's last month must be written YYYY-MM, in the years 1 to 9999, not %1"),
  //: %1 the text given, in quotes. Keep AMOUNT@YYYY-MM as it is.
  QT_TRANSLATE_NOOP('CoreTexts', 'a one-off payment must be written AMOUNT@YYYY-MM, not %1'),
  //: %1 the text typed for the month, in quotes. Keep YYYY-MM as it is.
  QT_TRANSLATE_NOOP('CoreTexts', 'the month of a one-off payment must be written YYYY-MM, in the years 1 to 9999, not %1'),
];
