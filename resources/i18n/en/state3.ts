<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>Appel de %1</source>
        <translation>Calling %1</translation>
    </message>
    <message>
        <source>Appel impossible : </source>
        <translation>Call failed: </translation>
    </message>
    <message>
        <source>SMS à %1</source>
        <translation>SMS to %1</translation>
    </message>
    <message>
        <source>Envoi de sms de %1</source>
        <translation>Sending a SMS from %1</translation>
    </message>
    <message>
        <source>Envoi SMS impossible : </source>
        <translation>SMS failed : </translation>
    </message>
    <message>
        <source>Envoi du signalement</source>
        <translation>Sending report</translation>
    </message>
    <message>
        <source>Envoi du signalement impossible : </source>
        <translation>Report sending failed: </translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été bloqué</source>
        <translation>The number %1 has been blocked</translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été débloqué</source>
        <translation>The number %1 has been unblocked</translation>
    </message>
    <message>
        <source>Erreur de blocage du numéro %1</source>
        <translation>The number %1 could not be blocked</translation>
    </message>
    <message>
        <source>Erreur de déblocage du numéro %1</source>
        <translation>The number %1 could not be unblocked</translation>
    </message>
</context>
</TS>
