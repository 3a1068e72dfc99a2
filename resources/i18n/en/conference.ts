<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>ConferencePage</name>
    <message>
        <source>Planifier une conférence</source>
        <translation>Plan a conference</translation>
    </message>
    <message>
        <source>Maintenant (%1)</source>
        <translation>Now (%1)</translation>
    </message>
    <message>
        <source>Impossible de récupérer votre profil</source>
        <translation>Unable to load your profile</translation>
    </message>
    <message>
        <source>Erreur d'envoi d'email</source>
        <translation>Error while sending emails</translation>
    </message>
    <message>
        <source>Service associé</source>
        <translation>Associated line</translation>
    </message>
    <message>
        <source>Aucune ligne ne permet de planifier une conférence</source>
        <translation>No line of the account can host a conference</translation>
    </message>
    <message>
        <source>Date et heure</source>
        <translation>Date &amp; Hour</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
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
        <translation>Subject (mandatory)</translation>
    </message>
    <message>
        <source>Objet</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Mot de passe (obligatoire)</source>
        <translation>Access code (mandatory)</translation>
    </message>
    <message>
        <source>Numéro à 4 chiffres (ex. 1234)</source>
        <translation>4-digit number (ex. 1234)</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Attendees</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>ConferenceAttendees</name>
    <message>
        <source>Adresse email invalide : %1</source>
        <translation>Invalid e-mail address: %1</translation>
    </message>
    <message>
        <source>Nom / email</source>
        <translation>Name / Email address</translation>
    </message>
    <message>
        <source>Envoyer l'invitation par email aux participants</source>
        <translation>Send an email invitation to the participants</translation>
    </message>
</context>
</TS>
