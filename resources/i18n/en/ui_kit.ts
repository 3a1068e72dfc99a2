<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>TimeRangeComboBox</name>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 To %2</translation>
    </message>
</context>
</TS>
