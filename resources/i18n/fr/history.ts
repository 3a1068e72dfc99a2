<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>ReportCallsPage</name>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) sélectionné(s)</translation>
    </message>
</context>
<context>
    <name>SendReportDialog</name>
    <message>
        <source>Présentation du numéro</source>
        <translation>Numéro présenté</translation>
    </message>
</context>
</TS>
