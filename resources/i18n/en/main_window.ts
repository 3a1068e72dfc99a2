<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Chargement des services et contacts</source>
        <translation>Loading services and contacts</translation>
    </message>
    <message>
        <source>Votre session a expiré. Veuillez vous reconnecter.</source>
        <translation>Your session has expired. Please sign in again.</translation>
    </message>
    <message>
        <source>Connexion internet indisponible</source>
        <translation>Impossible to connect to the Internet</translation>
    </message>
    <message>
        <source>%1 appels en cours</source>
        <translation>%1 ongoing calls</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Texte copié dans le presse-papier</source>
        <translation>Text copied to the clipboard</translation>
    </message>
    <message>
        <source>Rechercher un contact</source>
        <translation>Search a contact</translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Rechercher un contact</source>
        <translation>Search a contact</translation>
    </message>
</context>
<context>
    <name>CallDialog</name>
    <message>
        <source>Appeler</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>Appeler depuis</source>
        <translation>Call from</translation>
    </message>
    <message>
        <source>Enregistrer l'appel vers</source>
        <translation>Record the call to</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Mon mobile</source>
        <translation>My mobile</translation>
    </message>
    <message>
        <source>Mon ordinateur</source>
        <translation>My computer</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Contenu Sms</source>
        <translation>SMS content</translation>
    </message>
    <message>
        <source>Envoyer le SMS depuis</source>
        <translation>Send the SMS from</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Mon mobile</source>
        <translation>My mobile</translation>
    </message>
    <message>
        <source>Mon ordinateur</source>
        <translation>My computer</translation>
    </message>
</context>
<context>
    <name>SwitchDialog</name>
    <message>
        <source>Basculer vers</source>
        <translation>Switch to</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>IncomingCallCard</name>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>sur %1</source>
        <translation>on %1</translation>
    </message>
</context>
</TS>
