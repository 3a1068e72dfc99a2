<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>ServicesPage</name>
    <message>
        <source>Accueil</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rechercher un contact</source>
        <translation>Search a contact</translation>
    </message>
    <message>
        <source>Pas de service</source>
        <translation>No services</translation>
    </message>
</context>
<context>
    <name>ServiceCard</name>
    <message>
        <source>Dynamique</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Masqué</source>
        <translation>Masked</translation>
    </message>
    <message>
        <source>Profil de renvoi</source>
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>Présentation du numéro</source>
        <translation>Presented number</translation>
    </message>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Indicateurs d'activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Suivi Consommation</source>
        <translation>Usage monitor</translation>
    </message>
    <message>
        <source>Changement de profil impossible</source>
        <translation>Changing the profile failed</translation>
    </message>
    <message>
        <source>Changement de numéro présenté impossible</source>
        <translation>Changing the presented number failed</translation>
    </message>
</context>
<context>
    <name>ACDCard</name>
    <message>
        <source>Numéro(s) d'accueil</source>
        <translation>ACD Availability</translation>
    </message>
    <message>
        <source>Disponibilités mixtes</source>
        <translation>Mixed availability</translation>
    </message>
    <message>
        <source>Changement d'indisponibilité impossible</source>
        <translation>Availability change impossible</translation>
    </message>
</context>
</TS>
