<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>TimeRangeComboBox</name>
    <message>
        <source>%1 à %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>à</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
</TS>
