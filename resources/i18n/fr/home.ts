<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>ServicesPage</name>
    <message>
        <source>Accueil</source>
        <translation>Tableau de bord</translation>
    </message>
</context>
<context>
    <name>ServiceCard</name>
    <message>
        <source>Présentation du numéro</source>
        <translation>Numéro présenté</translation>
    </message>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Changement de profil impossible</source>
        <translation>Changement du profil de renvoi impossible</translation>
    </message>
    <message>
        <source>Changement de numéro présenté impossible</source>
        <translation>Changement du numéro présenté impossible</translation>
    </message>
</context>
<context>
    <name>ACDCard</name>
    <message>
        <source>Disponibilités mixtes</source>
        <translation>Disponibilité mixte</translation>
    </message>
    <message>
        <source>Changement d'indisponibilité impossible</source>
        <translation>Changement de disponibilité impossible</translation>
    </message>
</context>
</TS>
