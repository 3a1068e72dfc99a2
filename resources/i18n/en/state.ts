<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>%1 To</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Annuaire %1</source>
        <translation>%1 directory</translation>
    </message>
    <message>
        <source>Annuaire perso</source>
        <translation>Personal directory</translation>
    </message>
    <message>
        <source>Annuaire pro</source>
        <translation>Shared directory</translation>
    </message>
    <message>
        <source>Déconnexion impossible</source>
        <translation>Logout failed</translation>
    </message>
</context>
</TS>
