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
