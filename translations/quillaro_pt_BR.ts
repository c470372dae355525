<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CoreTexts</name>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Amortização</translation>
    </message>
    <message>
        <source>Remaining Balance</source>
        <translation>Saldo devedor</translation>
    </message>
    <message>
        <source>Payment Date</source>
        <translation>Vencimento</translation>
    </message>
    <message>
        <source>Loan amount is not valid.</source>
        <translation>O valor do empréstimo não é válido.</translation>
    </message>
    <message>
        <source>Loan length is not valid.</source>
        <translation>O prazo do empréstimo não é válido.</translation>
    </message>
    <message>
        <source>Annual interest is not valid.</source>
        <translation>A taxa de juros anual não é válida.</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Yearly totals heading: the calendar year of the row.</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Payments</source>
        <extracomment>Yearly totals heading: how many payments fall in the year.</extracomment>
        <translation>Parcelas</translation>
    </message>
    <message>
        <source>Balance at Year End</source>
        <extracomment>Yearly totals heading: the balance that remains after the year&apos;s last payment.</extracomment>
        <translation>Saldo devedor no fim do ano</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <extracomment>Entry label: the amount borrowed. Short: it stands beside its field in the window.</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Loan length</source>
        <extracomment>Entry label: the loan&apos;s length in whole years. Short: it stands beside its field in the window.</extracomment>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Annual interest</source>
        <extracomment>Entry label: the annual rate in percent. Short: it stands beside its field in the window.</extracomment>
        <translation>Juros anuais</translation>
    </message>
    <message>
        <source>Pay periodicity</source>
        <extracomment>Entry label: monthly or annual payments. Short: it stands beside its list in the window.</extracomment>
        <translation>Periodicidade</translation>
    </message>
    <message>
        <source>Loan Start</source>
        <extracomment>Entry and summary label: the month of the first payment (&quot;Jan, 2024&quot;). Short: it stands beside its lists in the window.</extracomment>
        <translation>Início</translation>
    </message>
    <message>
        <source>Monthly</source>
        <extracomment>Pay periodicity: one payment a month.</extracomment>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Annually</source>
        <extracomment>Pay periodicity: one payment a year.</extracomment>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Total Interest</source>
        <extracomment>Summary label; the total interest amount follows.</extracomment>
        <translation>Total de juros</translation>
    </message>
    <message>
        <source>Total Principal</source>
        <extracomment>Summary label; the total principal amount follows.</extracomment>
        <translation>Total amortizado</translation>
    </message>
    <message>
        <source>Total Periods</source>
        <extracomment>Summary label; the number of payments follows.</extracomment>
        <translation>Total de parcelas</translation>
    </message>
    <message>
        <source>Payment Per Period</source>
        <extracomment>Summary label; the amount of each payment follows.</extracomment>
        <translation>Valor da parcela</translation>
    </message>
    <message>
        <source>Pay-off Date</source>
        <extracomment>Summary label; the month of the last payment follows (&quot;Dec, 2033&quot;).</extracomment>
        <translation>Última parcela</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A label (%1) and its value (%2) on one line, such as &quot;Total Interest: $1.00&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>An entry label (%1) beside its field, such as &quot;Loan length:&quot;.</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Remaining balance</source>
        <extracomment>The chart&apos;s legend: the shade of the balance that remains after each payment.</extracomment>
        <translation>Saldo devedor</translation>
    </message>
    <message>
        <source>Principal of each payment</source>
        <extracomment>The chart&apos;s legend: the shade of each payment&apos;s principal part.</extracomment>
        <translation>Amortização de cada parcela</translation>
    </message>
    <message>
        <source>Interest of each payment</source>
        <extracomment>The chart&apos;s legend: the shade of each payment&apos;s interest part.</extracomment>
        <translation>Juros de cada parcela</translation>
    </message>
    <message>
        <source>Start year is not valid.</source>
        <extracomment>The package&apos;s rejection of a start year that is not a whole number from 1 to 9999.</extracomment>
        <translation>O ano de início não é válido.</translation>
    </message>
    <message>
        <source>Payment</source>
        <extracomment>The lender&apos;s schedule&apos;s table heading: the regular payment of a period, without the extra.</extracomment>
        <translation>Parcela</translation>
    </message>
    <message>
        <source>Interest</source>
        <extracomment>The lender&apos;s schedule&apos;s table heading: the interest of a period.</extracomment>
        <translation>Juros</translation>
    </message>
    <message>
        <source>Principal</source>
        <extracomment>The lender&apos;s schedule&apos;s table heading: the principal of a period.</extracomment>
        <translation>Amortização</translation>
    </message>
    <message>
        <source>Extra</source>
        <extracomment>The lender&apos;s schedule&apos;s table heading: the extra paid beside the payment.</extracomment>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Balance</source>
        <extracomment>The lender&apos;s schedule&apos;s table heading: what remains owed after the period.</extracomment>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Last Payment</source>
        <extracomment>The lender&apos;s schedule&apos;s summary label: the last payment&apos;s amount.</extracomment>
        <translation>Valor da última parcela</translation>
    </message>
    <message>
        <source>Total Extra</source>
        <extracomment>The lender&apos;s schedule&apos;s summary label: all extras paid.</extracomment>
        <translation>Total extra</translation>
    </message>
    <message>
        <source>Total Paid</source>
        <extracomment>The lender&apos;s schedule&apos;s summary label: every payment and every extra.</extracomment>
        <translation>Total pago</translation>
    </message>
    <message>
        <source>First Payment</source>
        <extracomment>The lender&apos;s schedule&apos;s label: the first payment&apos;s month.</extracomment>
        <translation>Primeira parcela</translation>
    </message>
    <message>
        <source>Interest Saved</source>
        <extracomment>The lender&apos;s schedule&apos;s summary label: interest the extras save.</extracomment>
        <translation>Juros economizados</translation>
    </message>
    <message>
        <source>Payments Saved</source>
        <extracomment>The lender&apos;s schedule&apos;s summary label: payments the extras save.</extracomment>
        <translation>Parcelas economizadas</translation>
    </message>
    <message>
        <source>Term</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: the loan&apos;s term.</extracomment>
        <translation>Prazo</translation>
    </message>
    <message>
        <source>Annual rate</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: the annual nominal rate in percent, with decimals.</extracomment>
        <translation>Taxa anual</translation>
    </message>
    <message>
        <source>Payment frequency</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: payments a year.</extracomment>
        <translation>Frequência de pagamento</translation>
    </message>
    <message>
        <source>Compounding</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: how often interest compounds.</extracomment>
        <translation>Capitalização</translation>
    </message>
    <message>
        <source>Payment rounding</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: how the payment is rounded to the cent.</extracomment>
        <translation>Arredondamento da parcela</translation>
    </message>
    <message>
        <source>Extra payment</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: an extra paid with every payment.</extracomment>
        <translation>Pagamento extra</translation>
    </message>
    <message>
        <source>One-off payment</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: a single extra payment in one month.</extracomment>
        <translation>Pagamento avulso</translation>
    </message>
    <message>
        <source>After an extra</source>
        <extracomment>The lender&apos;s schedule&apos;s entry label: what an extra does, a shorter term or a lower payment.</extracomment>
        <translation>Após um extra</translation>
    </message>
    <message>
        <source>Paid</source>
        <extracomment>The lender&apos;s schedule&apos;s yearly heading: payments and extras paid in the year.</extracomment>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Extra Paid</source>
        <extracomment>The lender&apos;s schedule&apos;s yearly heading: extras paid in the year.</extracomment>
        <translation>Extra pago</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <extracomment>Payment frequency: four payments a year.</extracomment>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Semiannually</source>
        <extracomment>Payment frequency: two payments a year.</extracomment>
        <translation>Semestral</translation>
    </message>
    <message>
        <source>As payments</source>
        <extracomment>Compounding: as often as the payments.</extracomment>
        <translation>Como as parcelas</translation>
    </message>
    <message>
        <source>Half up</source>
        <extracomment>Payment rounding: to the nearest cent.</extracomment>
        <translation>Ao centavo mais próximo</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Payment rounding: up to the next cent.</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>Shorter term</source>
        <extracomment>After an extra: the payment stays and the loan ends sooner.</extracomment>
        <translation>Prazo menor</translation>
    </message>
    <message>
        <source>Lower payment</source>
        <extracomment>After an extra: the end stays and the payment falls.</extracomment>
        <translation>Parcela menor</translation>
    </message>
    <message>
        <source>%1 months</source>
        <extracomment>The term&apos;s value: %1 the number of months.</extracomment>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>%1 from %2 to %3</source>
        <extracomment>The extra&apos;s value: %1 the amount, %2 its first month, %3 its last month.</extracomment>
        <translation>%1 de %2 a %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A one-off payment&apos;s value: %1 the amount, %2 its month.</extracomment>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>With extras</source>
        <extracomment>The heading over the lender&apos;s schedule&apos;s summary with its extras.</extracomment>
        <translation>Com extras</translation>
    </message>
    <message>
        <source>Without extras</source>
        <extracomment>The heading over the summary of the same loan without its extras.</extracomment>
        <translation>Sem extras</translation>
    </message>
    <message>
        <source>Balance with extras</source>
        <extracomment>The chart&apos;s legend: the balance after each payment with the extras.</extracomment>
        <translation>Saldo com extras</translation>
    </message>
    <message>
        <source>Balance without extras</source>
        <extracomment>The chart&apos;s legend: the balance after each payment without the extras.</extracomment>
        <translation>Saldo sem extras</translation>
    </message>
    <message>
        <source>Lender&apos;s schedule</source>
        <extracomment>The title of the lender&apos;s schedule: a loan as the lender states it, paid in whole cents.</extracomment>
        <translation>Cronograma do credor</translation>
    </message>
    <message>
        <source>the amount must be whole cents above 0 and at most %1, not %2</source>
        <extracomment>A rejected amount: %1 the largest amount, %2 the text typed, in quotes.</extracomment>
        <translation>O valor deve ser em centavos inteiros, acima de 0 e no máximo %1, não %2</translation>
    </message>
    <message>
        <source>the term must be years or months such as 30, 30y, 360m or 5y6m, 1 to 1200 months, not %1</source>
        <extracomment>A rejected term: %1 the text typed, in quotes. 30, 30y, 360m and 5y6m are written as the program reads them.</extracomment>
        <translation>O prazo deve ser em anos ou meses, como 30, 30y, 360m ou 5y6m, de 1 a 1200 meses, não %1</translation>
    </message>
    <message>
        <source>the rate must be a percent from 0 to 100 with at most four decimals, not %1</source>
        <extracomment>A rejected rate: %1 the text typed, in quotes.</extracomment>
        <translation>A taxa deve ser uma porcentagem de 0 a 100 com no máximo quatro casas decimais, não %1</translation>
    </message>
    <message>
        <source>the payment frequency must be 12, 4, 2 or 1 payments a year</source>
        <translation>A frequência de pagamento deve ser de 12, 4, 2 ou 1 pagamento por ano</translation>
    </message>
    <message>
        <source>the compounding must be 12, 4, 2 or 1 times a year</source>
        <translation>A capitalização deve ser 12, 4, 2 ou 1 vez por ano</translation>
    </message>
    <message>
        <source>a term of %1 months is not a whole number of periods of %2 months</source>
        <extracomment>A term that does not fit the payments: %1 the term in months, %2 the months between payments.</extracomment>
        <translation>Um prazo de %1 meses não é um número inteiro de períodos de %2 meses</translation>
    </message>
    <message>
        <source>the first payment&apos;s month must lie in the years 1 to 9999</source>
        <translation>O mês da primeira parcela deve estar entre os anos 1 e 9999</translation>
    </message>
    <message>
        <source>the last payment would fall in %1, after the year 9999; choose an earlier first payment</source>
        <extracomment>%1 the month (YYYY-MM) of the last payment.</extracomment>
        <translation>A última parcela cairia em %1, depois do ano 9999; escolha uma primeira parcela anterior</translation>
    </message>
    <message>
        <source>the extra payment must be whole cents above 0, not %1</source>
        <extracomment>A rejected extra: %1 the text typed, in quotes.</extracomment>
        <translation>O pagamento extra deve ser em centavos inteiros acima de 0, não %1</translation>
    </message>
    <message>
        <source>the extra payment&apos;s months must lie in the years 1 to 9999</source>
        <translation>Os meses do pagamento extra devem estar entre os anos 1 e 9999</translation>
    </message>
    <message>
        <source>the extra payment&apos;s last month, %1, comes before its first, %2</source>
        <extracomment>%1 the extra&apos;s last month, %2 its first month (YYYY-MM).</extracomment>
        <translation>O último mês do pagamento extra, %1, vem antes do primeiro, %2</translation>
    </message>
    <message>
        <source>a one-off payment must be whole cents above 0, not %1</source>
        <extracomment>A rejected one-off payment: %1 the text typed, in quotes.</extracomment>
        <translation>Um pagamento avulso deve ser em centavos inteiros acima de 0, não %1</translation>
    </message>
    <message>
        <source>no payment falls in %1, the month of a one-off payment</source>
        <extracomment>%1 the month (YYYY-MM) of a one-off payment in which no payment falls.</extracomment>
        <translation>Nenhuma parcela cai em %1, o mês de um pagamento avulso</translation>
    </message>
    <message>
        <source>the first payment&apos;s month must be written YYYY-MM, in the years 1 to 9999, not %1</source>
        <extracomment>%1 the text typed, in quotes. Keep YYYY-MM as it is: it is how a month is written.</extracomment>
        <translation>o mês da primeira parcela deve ser escrito YYYY-MM, entre os anos 1 e 9999, não %1</translation>
    </message>
    <message>
        <source>a one-off payment must be written AMOUNT@YYYY-MM, not %1</source>
        <extracomment>%1 the text given, in quotes. Keep AMOUNT@YYYY-MM as it is.</extracomment>
        <translation>um pagamento avulso deve ser escrito AMOUNT@YYYY-MM, não %1</translation>
    </message>
    <message>
        <source>%1 month</source>
        <extracomment>The term&apos;s value when it is one month: %1 is 1.</extracomment>
        <translation>%1 mês</translation>
    </message>
    <message>
        <source>a term of %1 month is not a whole number of periods of %2 months</source>
        <extracomment>The same for a term of one month: %1 is 1, %2 the months between payments.</extracomment>
        <translation>Um prazo de %1 mês não é um número inteiro de períodos de %2 meses</translation>
    </message>
    <message>
        <source>the extra payment&apos;s first month, %1, comes after the last payment, in %2</source>
        <extracomment>An extra that starts after the plan ends: %1 the extra&apos;s first month, %2 the last payment&apos;s month (YYYY-MM).</extracomment>
        <translation>O primeiro mês do pagamento extra, %1, vem depois da última parcela, em %2</translation>
    </message>
    <message>
        <source>the extra payment&apos;s last month, %1, comes before the first payment, in %2</source>
        <extracomment>An extra that ends before the plan starts: %1 the extra&apos;s last month, %2 the first payment&apos;s month (YYYY-MM).</extracomment>
        <translation>O último mês do pagamento extra, %1, vem antes da primeira parcela, em %2</translation>
    </message>
    <message>
        <source>the one-off payments in %1 add up to more than %2</source>
        <extracomment>One-off payments of one month whose sum passes the largest amount: %1 the month (YYYY-MM), %2 the largest amount.</extracomment>
        <translation>Os pagamentos avulsos em %1 somam mais de %2</translation>
    </message>
    <message>
        <source>Extra Interest</source>
        <extracomment>The plan&apos;s summary, in place of &quot;Interest Saved&quot; when the extras cost more interest than they save (a recast payment rounded down): the interest they add.</extracomment>
        <translation>Juros adicionais</translation>
    </message>
    <message>
        <source>Extra Payments</source>
        <extracomment>The plan&apos;s summary, in place of &quot;Payments Saved&quot; when the extras lead to more payments than without them: how many more.</extracomment>
        <translation>Parcelas adicionais</translation>
    </message>
    <message>
        <source>the extra payment&apos;s first month must be written YYYY-MM, in the years 1 to 9999, not %1</source>
        <extracomment>%1 the text typed for the month, in quotes. Keep YYYY-MM as it is.</extracomment>
        <translation>o primeiro mês do pagamento extra deve ser escrito YYYY-MM, entre os anos 1 e 9999, não %1</translation>
    </message>
    <message>
        <source>the extra payment&apos;s last month must be written YYYY-MM, in the years 1 to 9999, not %1</source>
        <extracomment>%1 the text typed for the month, in quotes. Keep YYYY-MM as it is.</extracomment>
        <translation>o último mês do pagamento extra deve ser escrito YYYY-MM, entre os anos 1 e 9999, não %1</translation>
    </message>
    <message>
        <source>the month of a one-off payment must be written YYYY-MM, in the years 1 to 9999, not %1</source>
        <extracomment>%1 the text typed for the month, in quotes. Keep YYYY-MM as it is.</extracomment>
        <translation>o mês de um pagamento avulso deve ser escrito YYYY-MM, entre os anos 1 e 9999, não %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ScheduleReport</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <extracomment>The loan&apos;s length in the report, such as &quot;10 years&quot;.</extracomment>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The report&apos;s page footer: %1 this page&apos;s number, %2 the number of pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Amortization schedule</source>
        <extracomment>The report&apos;s heading, and the title of the PDF file and of the print job.</extracomment>
        <translation>Tabela de amortização</translation>
    </message>
    <message>
        <source>Yearly totals</source>
        <extracomment>The title of the report&apos;s table of what was paid in each calendar year.</extracomment>
        <translation>Totais anuais</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Regional formats:</source>
        <extracomment>The choice of regional formats (decimal mark, currency, month names) under the page&apos;s entry.</extracomment>
        <translation>Formatos regionais:</translation>
    </message>
    <message>
        <source>As the browser&apos;s language (%1)</source>
        <extracomment>The first regional formats offered: those of the browser&apos;s language, named in brackets (%1).</extracomment>
        <translation>Como o idioma do navegador (%1)</translation>
    </message>
    <message>
        <source>Entry as calculated</source>
        <extracomment>Name for screen readers of the list of the entry&apos;s lines above the summary.</extracomment>
        <translation>Dados calculados</translation>
    </message>
    <message>
        <source>Summary</source>
        <extracomment>Name for screen readers of the six summary lines.</extracomment>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Schedule rows</source>
        <extracomment>Name for screen readers of the table of the schedule&apos;s rows.</extracomment>
        <translation>Linhas da tabela de amortização</translation>
    </message>
    <message>
        <source>Balance, and each payment&apos;s interest and principal</source>
        <extracomment>The chart&apos;s title for screen readers.</extracomment>
        <translation>Saldo devedor, e juros e amortização de cada parcela</translation>
    </message>
    <message>
        <source>Over %1 payments from %2 to %3, the remaining balance falls from %4 after the first payment to %5 after the last. Each payment&apos;s interest goes from %6 to %7, and its principal from %8 to %9.</source>
        <extracomment>The chart&apos;s text alternative: %1 payments, from month %2 to month %3; the balance after the first (%4) and the last (%5) payment; the interest of the first (%6) and the last (%7); the principal of the first (%8) and the last (%9).</extracomment>
        <translation>Em %1 parcelas de %2 a %3, o saldo devedor cai de %4 após a primeira parcela para %5 após a última. Os juros de cada parcela vão de %6 a %7, e a amortização de %8 a %9.</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <extracomment>The button that downloads the schedule as a CSV file.</extracomment>
        <translation>Salvar CSV</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The button that prints the report.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The address gives per=%1, but per takes monthly or annually.</source>
        <extracomment>The page&apos;s address held a payment periodicity it cannot read; %1 is what it held. Keep &quot;per&quot;, &quot;monthly&quot; and &quot;annually&quot; as they are: they are the address&apos;s words.</extracomment>
        <translation>O endereço indica per=%1, mas per aceita monthly ou annually.</translation>
    </message>
    <message>
        <source>The address gives start=%1, but start takes a month written YYYY-MM, in the years 1 to 9999.</source>
        <extracomment>The page&apos;s address held a start month it cannot read; %1 is what it held. Keep &quot;start&quot; and &quot;YYYY-MM&quot; as they are.</extracomment>
        <translation>O endereço indica start=%1, mas start aceita um mês escrito YYYY-MM, nos anos de 1 a 9999.</translation>
    </message>
    <message>
        <source>The payments from %1 would run past the year 9999; choose an earlier start.</source>
        <extracomment>A schedule whose last payment would fall after the year 9999; %1 is its first payment&apos;s month, written YYYY-MM.</extracomment>
        <translation>Os pagamentos a partir de %1 passariam do ano 9999; escolha um início anterior.</translation>
    </message>
    <message>
        <source>The loan and its extra payments</source>
        <extracomment>The lender&apos;s plan: the legend of its entry.</extracomment>
        <translation>O empréstimo e seus pagamentos extras</translation>
    </message>
    <message>
        <source>months</source>
        <extracomment>The lender&apos;s plan: the unit beside the term&apos;s months.</extracomment>
        <translation>meses</translation>
    </message>
    <message>
        <source>Extra from month</source>
        <extracomment>The lender&apos;s plan: the month of the first extra payment; left empty, the first payment&apos;s.</extracomment>
        <translation>Extra a partir do mês</translation>
    </message>
    <message>
        <source>Extra until month</source>
        <extracomment>The lender&apos;s plan: the month of the last extra payment; left empty, the last payment&apos;s.</extracomment>
        <translation>Extra até o mês</translation>
    </message>
    <message>
        <source>One-off payments</source>
        <extracomment>The lender&apos;s plan: the legend of the list of one-off payments.</extracomment>
        <translation>Pagamentos avulsos</translation>
    </message>
    <message>
        <source>Amount</source>
        <extracomment>The lender&apos;s plan: the amount of one one-off payment.</extracomment>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Month</source>
        <extracomment>The lender&apos;s plan: the month of one one-off payment.</extracomment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Add a one-off payment</source>
        <extracomment>The lender&apos;s plan: the button that adds a row to the one-off payments.</extracomment>
        <translation>Adicionar pagamento avulso</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The lender&apos;s plan: the button that removes its row from the one-off payments.</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Calculate the plan</source>
        <extracomment>The lender&apos;s plan: the button that calculates it.</extracomment>
        <translation>Calcular o plano</translation>
    </message>
    <message>
        <source>Balance with and without the extras</source>
        <extracomment>The lender&apos;s plan: the chart&apos;s title for screen readers.</extracomment>
        <translation>Saldo com e sem os extras</translation>
    </message>
    <message>
        <source>The balance of %1 from %2 is paid off in %3 payments, in %4.</source>
        <extracomment>The lender&apos;s plan&apos;s chart, its text alternative: %1 is the amount, %2 the first payment&apos;s month, %3 the number of payments, %4 the last payment&apos;s month.</extracomment>
        <translation>O saldo de %1 a partir de %2 é quitado em %3 parcelas, em %4.</translation>
    </message>
    <message>
        <source>Without the extras it would take %1 payments, until %2.</source>
        <extracomment>The lender&apos;s plan&apos;s chart, added to its text alternative when there are extras: %1 payments, the last in month %2, without them.</extracomment>
        <translation>Sem os extras seriam %1 parcelas, até %2.</translation>
    </message>
    <message>
        <source>Save the plan as CSV</source>
        <extracomment>The lender&apos;s plan: the button that downloads it as a CSV file.</extracomment>
        <translation>Salvar o plano como CSV</translation>
    </message>
    <message>
        <source>Print the plan</source>
        <extracomment>The lender&apos;s plan: the button that prints its report.</extracomment>
        <translation>Imprimir o plano</translation>
    </message>
    <message>
        <source>Payments of the plan</source>
        <extracomment>The lender&apos;s plan: the name for screen readers of the table of its payments.</extracomment>
        <translation>Parcelas do plano</translation>
    </message>
    <message>
        <source>The address gives %1=%2, which the plan cannot read.</source>
        <extracomment>The page&apos;s address held a value of the lender&apos;s plan that it cannot read: %1 is the parameter&apos;s name, %2 what it held. Keep %1 as it is.</extracomment>
        <translation>O endereço indica %1=%2, que o plano não consegue ler.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <extracomment>The link from the lender&apos;s plan back to the page&apos;s calculator.</extracomment>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>quillaro::MainWindow</name>
    <message>
        <source>Quillaro - %1</source>
        <extracomment>The window&apos;s title: the program&apos;s name, then the publisher&apos;s web address.</extracomment>
        <translation>Quillaro - %1</translation>
    </message>
    <message>
        <source>Loan Parameters</source>
        <translation>Dados do empréstimo</translation>
    </message>
    <message>
        <source>$</source>
        <extracomment>The sign after the loan amount; fixed, whatever the regional currency.</extracomment>
        <translation>$</translation>
    </message>
    <message>
        <source>years</source>
        <translation>anos</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Jan</source>
        <extracomment>The start month list&apos;s items: the months&apos; three-letter abbreviations.</extracomment>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>fev</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>out</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>Start month</source>
        <translation>Mês de início</translation>
    </message>
    <message>
        <source>Start year</source>
        <translation>Ano de início</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabela de amortização</translation>
    </message>
    <message>
        <source>Program Error</source>
        <translation>Erro do programa</translation>
    </message>
    <message>
        <source>Link Error</source>
        <translation>Erro ao abrir o link</translation>
    </message>
</context>
<context>
    <name>quillaro::PlanCommand</name>
    <message>
        <source>What If…</source>
        <extracomment>The grid&apos;s context menu item that opens the lender&apos;s schedule of the entry; keep the ellipsis.</extracomment>
        <translation>E se…</translation>
    </message>
</context>
<context>
    <name>quillaro::PlanDialog</name>
    <message>
        <source>%1, month</source>
        <extracomment>A month list&apos;s name for screen readers: %1 says which month (&quot;First Payment&quot;).</extracomment>
        <translation>%1, mês</translation>
    </message>
    <message>
        <source>%1, year</source>
        <extracomment>A year box&apos;s name for screen readers: %1 says which month (&quot;First Payment&quot;).</extracomment>
        <translation>%1, ano</translation>
    </message>
    <message>
        <source>What If</source>
        <extracomment>The lender&apos;s schedule dialog&apos;s title, as the menu item that opens it names it.</extracomment>
        <translation>E se</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Between the extra&apos;s amount and its first month: &quot;100 from Jan 2027 to Dec 2030&quot;.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 from</source>
        <extracomment>The extra payment&apos;s first month, for screen readers.</extracomment>
        <translation>%1 de</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Between the extra&apos;s first month and its last.</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>%1 to</source>
        <extracomment>The extra payment&apos;s last month, for screen readers.</extracomment>
        <translation>%1 até</translation>
    </message>
    <message>
        <source>years</source>
        <extracomment>The unit after the term&apos;s years.</extracomment>
        <translation>anos</translation>
    </message>
    <message>
        <source>months</source>
        <extracomment>The unit after the term&apos;s months.</extracomment>
        <translation>meses</translation>
    </message>
    <message>
        <source>%1 in years</source>
        <extracomment>The term&apos;s years field, for screen readers: %1 is &quot;Term&quot;.</extracomment>
        <translation>%1 em anos</translation>
    </message>
    <message>
        <source>%1 in months</source>
        <extracomment>The term&apos;s months field, for screen readers: %1 is &quot;Term&quot;.</extracomment>
        <translation>%1 em meses</translation>
    </message>
    <message>
        <source>Add One-off Payment</source>
        <extracomment>Adds a row for a one-off payment: its amount and month.</extracomment>
        <translation>Adicionar pagamento avulso</translation>
    </message>
    <message>
        <source>Payments of the plan</source>
        <extracomment>The lender&apos;s schedule&apos;s table, for screen readers.</extracomment>
        <translation>Parcelas do plano</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <extracomment>A value of the loan without its extras, for screen readers: %1 the label, %2 &quot;Without extras&quot;, %3 the value.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>One-off payment %1</source>
        <extracomment>A one-off payment&apos;s amount, for screen readers: %1 its number.</extracomment>
        <translation>Pagamento avulso %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Removes a one-off payment&apos;s row.</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <extracomment>The remove button&apos;s name for screen readers: %1 the one-off payment&apos;s name.</extracomment>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>quillaro::QuillaroApplication</name>
    <message>
        <source>An unexpected failure occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>quillaro::ScheduleExport</name>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the reason it could not be written.</extracomment>
        <translation>Não foi possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Não foi possível gerar o relatório.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer did not accept the pages.</source>
        <translation>A impressora não aceitou as páginas.</translation>
    </message>
</context>
<context>
    <name>quillaro::ScheduleGrid</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>quillaro::YearlyTotalsCommand</name>
    <message>
        <source>Yearly Totals…</source>
        <extracomment>The grid&apos;s context menu item that opens the yearly totals; keep the ellipsis.</extracomment>
        <translation>Totais anuais…</translation>
    </message>
</context>
<context>
    <name>quillaro::YearlyTotalsDialog</name>
    <message>
        <source>Yearly Totals</source>
        <extracomment>The yearly totals dialog&apos;s title.</extracomment>
        <translation>Totais anuais</translation>
    </message>
    <message>
        <source>Totals by calendar year</source>
        <extracomment>The yearly totals table&apos;s name for screen readers.</extracomment>
        <translation>Totais por ano civil</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that closes the yearly totals dialog.</extracomment>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
