<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>VeldoVariableContext</name>
    <message>
        <source>Veldo Orbiq</source>
        <translation>Orbiq</translation>
    </message>
    <message>
        <source>Zarvo</source>
        <translation>Zarvo</translation>
    </message>
    <message>
        <source>Mentions légales Veldo[...]</source>
        <translation>Orbiq est édité par Veldo.
© Veldo. Tous droits réservés.
Les appels, SMS et services sont facturés selon votre abonnement Veldo.</translation>
    </message>
    <message>
        <source>Mentions légales WQ[...]</source>
        <translation>Zarvo est édité par Zarvo.
© Zarvo. Tous droits réservés.
Les appels, SMS et services sont facturés selon votre abonnement Zarvo.</translation>
    </message>
    <message>
        <source>Description conférence Veldo[...]%1 %2 %3 %4 %5</source>
        <translation>Description de la conférence : %1
Organisateur : %2 (%3)

Pour rejoindre la conférence, appelez le 8000 (gratuit) depuis une ligne Veldo, ou le +33 1 99 00 80 00 (prix d'un appel local) depuis tout autre téléphone.
Saisissez les 4 derniers chiffres du numéro de l'organisateur (%4) puis le code d'accès suivant : %5

Organisateur : pour ouvrir la conférence, appelez le 8000 depuis votre ligne %4 et saisissez le code d'accès %5.</translation>
    </message>
    <message>
        <source>Description conférence WQ[...]%1 %2 %3 %4 %5</source>
        <translation>Description de la conférence : %1
Organisateur : %2 (%3)

Pour rejoindre la conférence, appelez le 8000 (gratuit) depuis une ligne Zarvo, ou le +33 1 99 00 80 00 (prix d'un appel local) depuis tout autre téléphone.
Saisissez les 4 derniers chiffres du numéro de l'organisateur (%4) puis le code d'accès suivant : %5

Organisateur : pour ouvrir la conférence, appelez le 8000 depuis votre ligne %4 et saisissez le code d'accès %5.</translation>
    </message>
</context>
</TS>
