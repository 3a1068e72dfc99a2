<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>CallLogElement</name>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Appel manqué</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>Appel sortant</source>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>Renvoi</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation>Withheld number</translation>
    </message>
</context>
<context>
    <name>CallLogsPage</name>
    <message>
        <source>Journal d'appel</source>
        <translation>Call log</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Manqués</source>
        <translation>Missed</translation>
    </message>
</context>
<context>
    <name>CallDetailPane</name>
    <message>
        <source>Pas de détails d'appel</source>
        <translation>No call details</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Plus anciens</source>
        <translation>Older</translation>
    </message>
</context>
<context>
    <name>CallLogDialog</name>
    <message>
        <source>Rappeler</source>
        <translation>Call back</translation>
    </message>
    <message>
        <source>Envoyer un SMS</source>
        <translation>Send a SMS</translation>
    </message>
    <message>
        <source>Voir le contact</source>
        <translation>View contact</translation>
    </message>
    <message>
        <source>Débloquer le numéro</source>
        <translation>Unblock this number</translation>
    </message>
    <message>
        <source>Bloquer le numéro</source>
        <translation>Block this number</translation>
    </message>
    <message>
        <source>Signaler un problème</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation>Withheld number</translation>
    </message>
</context>
<context>
    <name>ReportCallsPage</name>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) selected</translation>
    </message>
    <message>
        <source>Signalement envoyé</source>
        <translation>Report sent</translation>
    </message>
</context>
<context>
    <name>SendReportDialog</name>
    <message>
        <source>Signaler un problème</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>Utilisé à des fins statistiques</source>
        <translation>Used for statistical purposes</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Etablissement de l'appel</source>
        <translation>Call establishment</translation>
    </message>
    <message>
        <source>Coupure durant l’appel</source>
        <translation>Broken call</translation>
    </message>
    <message>
        <source>Problème audio</source>
        <translation>Audio issue</translation>
    </message>
    <message>
        <source>Présentation du numéro</source>
        <translation>Presented number</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
</context>
</TS>
