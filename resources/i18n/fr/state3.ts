<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>Veldo</name>
    <message>
        <source>Appel de %1</source>
        <translation>Appel de %1</translation>
    </message>
    <message>
        <source>Appel impossible : </source>
        <translation>Appel impossible : </translation>
    </message>
    <message>
        <source>SMS à %1</source>
        <translation>SMS à %1</translation>
    </message>
    <message>
        <source>Envoi de sms de %1</source>
        <translation>Envoi de sms de %1</translation>
    </message>
    <message>
        <source>Envoi SMS impossible : </source>
        <translation>Envoi SMS impossible : </translation>
    </message>
    <message>
        <source>Envoi du signalement</source>
        <translation>Envoi du signalement</translation>
    </message>
    <message>
        <source>Envoi du signalement impossible : </source>
        <translation>Envoi du signalement impossible : </translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été bloqué</source>
        <translation>Le numéro %1 a bien été bloqué</translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été débloqué</source>
        <translation>Le numéro %1 a bien été débloqué</translation>
    </message>
    <message>
        <source>Erreur de blocage du numéro %1</source>
        <translation>Erreur de blocage du numéro %1</translation>
    </message>
    <message>
        <source>Erreur de déblocage du numéro %1</source>
        <translation>Erreur de déblocage du numéro %1</translation>
    </message>
</context>
</TS>
