<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>CallControlPage</name>
    <message>
        <source>Contrôle d'appel</source>
        <translation>Call control</translation>
    </message>
</context>
<context>
    <name>CallDelegate</name>
    <message>
        <source>Communication en attente</source>
        <translation>Call on hold</translation>
    </message>
    <message>
        <source>En communication avec</source>
        <translation>In call with</translation>
    </message>
    <message>
        <source>Raccrocher</source>
        <translation>Hang up</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>On hold</translation>
    </message>
    <message>
        <source>Basculer</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Transfer</translation>
    </message>
</context>
<context>
    <name>IncomingCallDelegate</name>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Rejeter</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Décrocher</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Basculer</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation>Transfer</translation>
    </message>
</context>
<context>
    <name>CallAction</name>
    <message>
        <source>Action impossible : %1</source>
        <translation>Action failed: %1</translation>
    </message>
</context>
<context>
    <name>DialerPage</name>
    <message>
        <source>Appel</source>
        <translation>Call</translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <source>Transfert</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Transférer vers un contact</source>
        <translation>Transfer to</translation>
    </message>
</context>
</TS>
