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
        <source>Total Interest: </source>
        <extracomment>Summary caption; the total interest amount follows. Keep the blank at the end.</extracomment>
        <translation>Total de juros: </translation>
    </message>
    <message>
        <source>Total Principal: </source>
        <extracomment>Summary caption; the total principal amount follows. Keep the blank at the end.</extracomment>
        <translation>Total amortizado: </translation>
    </message>
    <message>
        <source>Total Periods: </source>
        <extracomment>Summary caption; the number of payments follows. Keep the blank at the end.</extracomment>
        <translation>Total de parcelas: </translation>
    </message>
    <message>
        <source>Payment Per Period: </source>
        <extracomment>Summary caption; the amount of each payment follows. Keep the blank at the end.</extracomment>
        <translation>Valor da parcela: </translation>
    </message>
    <message>
        <source>Loan Start: </source>
        <extracomment>Summary caption; the month of the first payment follows (&quot;Jan, 2024&quot;). Keep the blank at the end.</extracomment>
        <translation>Primeira parcela: </translation>
    </message>
    <message>
        <source>Pay-off Date: </source>
        <extracomment>Summary caption; the month of the last payment follows (&quot;Dec, 2033&quot;). Keep the blank at the end.</extracomment>
        <translation>Última parcela: </translation>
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
    <message>
        <source>Annually</source>
        <translation>anual</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>mensal</translation>
    </message>
    <message>
        <source>Loan amount: </source>
        <extracomment>The report&apos;s entry line; the loan amount follows. Keep the blank at the end.</extracomment>
        <translation>Valor do empréstimo: </translation>
    </message>
    <message>
        <source>Loan length: </source>
        <extracomment>The report&apos;s entry line; the loan&apos;s length in years follows. Keep the blank at the end.</extracomment>
        <translation>Prazo do empréstimo: </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Annual interest: </source>
        <extracomment>The report&apos;s entry line; the rate such as &quot;7 %&quot; follows. Keep the blank at the end.</extracomment>
        <translation>Juros anuais: </translation>
    </message>
    <message>
        <source>Pay periodicity: </source>
        <extracomment>The report&apos;s entry line; &quot;Monthly&quot; or &quot;Annually&quot; follows. Keep the blank at the end.</extracomment>
        <translation>Periodicidade: </translation>
    </message>
    <message>
        <source>Loan Start: </source>
        <extracomment>The report&apos;s entry line; the month of the first payment follows. Keep the blank at the end.</extracomment>
        <translation>Início do empréstimo: </translation>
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
        <source>Loan amount: </source>
        <translation>Valor: </translation>
    </message>
    <message>
        <source>Loan length:</source>
        <translation>Prazo:</translation>
    </message>
    <message>
        <source>Annual interest:</source>
        <translation>Juros anuais:</translation>
    </message>
    <message>
        <source>Pay periodicity:</source>
        <translation>Periodicidade:</translation>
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
        <source>Loan Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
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
