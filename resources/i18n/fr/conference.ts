<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>ConferencePage</name>
    <message>
        <source>Planifier une conférence</source>
        <translation>Planifier une conférence</translation>
    </message>
    <message>
        <source>Maintenant (%1)</source>
        <translation>Maintenant (%1)</translation>
    </message>
    <message>
        <source>Impossible de récupérer votre profil</source>
        <translation>Impossible de récupérer votre profil</translation>
    </message>
    <message>
        <source>Erreur d'envoi d'email</source>
        <translation>Erreur lors de l'envoi des emails</translation>
    </message>
    <message>
        <source>Service associé</source>
        <translation>Ligne associée</translation>
    </message>
    <message>
        <source>Aucune ligne ne permet de planifier une conférence</source>
        <translation>Aucune ligne ne permet de planifier une conférence</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1h%2</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Objet (obligatoire)</source>
        <translation>Objet (obligatoire)</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Mot de passe (obligatoire)</source>
        <translation>Code d'accès (obligatoire)</translation>
    </message>
    <message>
        <source>Numéro à 4 chiffres (ex. 1234)</source>
        <translation>Numéro à 4 chiffres (ex. 1234)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>ConferenceAttendees</name>
    <message>
        <source>Adresse email invalide : %1</source>
        <translation>Adresse email invalide : %1</translation>
    </message>
    <message>
        <source>Nom / email</source>
        <translation>Nom / Adresse email</translation>
    </message>
    <message>
        <source>Envoyer l'invitation par email aux participants</source>
        <translation>Envoyer une invitation par email aux participants</translation>
    </message>
</context>
</TS>
