<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>Annuaire perso</source>
        <translation>Annuaire personnel</translation>
    </message>
    <message>
        <source>Annuaire pro</source>
        <translation>Annuaire partagé</translation>
    </message>
</context>
</TS>
