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
<context>
    <name>ContactPage</name>
    <message>
        <source>Fiche Contact</source>
        <translation>Fiche du contact</translation>
    </message>
    <message>
        <source>Contact ajouté en favori</source>
        <translation>Contact ajouté aux favoris</translation>
    </message>
    <message>
        <source>Contact supprimé des favoris</source>
        <translation>Contact retiré des favoris</translation>
    </message>
    <message>
        <source>Erreur de suppression de contact</source>
        <translation>Erreur de suppression du contact</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Numéro fax</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Supprimer le contact</translation>
    </message>
</context>
</TS>
