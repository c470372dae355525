<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ScheduleReport</name>
    <message numerus="yes">
        <source>%n year(s)</source>
        <extracomment>The loan&apos;s length in the report, such as &quot;10 years&quot;.</extracomment>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
</context>
</TS>
