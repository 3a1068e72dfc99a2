<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Chargement des services et contacts</source>
        <translation>Chargement des services et des contacts</translation>
    </message>
    <message>
        <source>Connexion internet indisponible</source>
        <translation>Connexion à Internet impossible</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Contenu Sms</source>
        <translation>Contenu du SMS</translation>
    </message>
</context>
</TS>
