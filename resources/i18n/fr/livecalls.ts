<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>CallControlPage</name>
    <message>
        <source>Contrôle d'appel</source>
        <translation>Contrôle d'appels</translation>
    </message>
</context>
<context>
    <name>IncomingCallDelegate</name>
    <message>
        <source>Rejeter</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Décrocher</source>
        <translation>Répondre</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <source>Transférer vers un contact</source>
        <translation>Transférer vers</translation>
    </message>
</context>
</TS>
