<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>En %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>De %1 à %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>%1 le %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>Le %1</translation>
    </message>
    <message>
        <source>%1 du %2 au %3</source>
        <translation>%1 du %2 au %3</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>%1 toute la journée</source>
        <translation>%1 toute la journée</translation>
    </message>
    <message>
        <source>Toute la journée</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>%1 de %2 à %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>Appel entrant</source>
        <translation>Appel entrant</translation>
    </message>
</context>
</TS>
