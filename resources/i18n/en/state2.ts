<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>En %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 To %2</translation>
    </message>
    <message>
        <source>%1 le %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>On %1</translation>
    </message>
    <message>
        <source>%1 du %2 au %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>From %1 To %2</translation>
    </message>
    <message>
        <source>%1 toute la journée</source>
        <translation>%1 all day</translation>
    </message>
    <message>
        <source>Toute la journée</source>
        <translation>All day</translation>
    </message>
    <message>
        <source>%1 de %2 à %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
</context>
</TS>
