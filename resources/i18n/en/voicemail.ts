<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>VoicemailPage</name>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Aucun message vocal</source>
        <translation>No messages</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Haut-parleur</source>
        <translation>Speaker</translation>
    </message>
    <message>
        <source>Partager</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sons (*.wav)</source>
        <translation>Audio files (*.wav)</translation>
    </message>
    <message>
        <source>Appeler</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Lecture du message impossible</source>
        <translation>Unable to play the message</translation>
    </message>
    <message>
        <source>Erreur de suppression du message vocal</source>
        <translation>Unable to delete the voicemail message</translation>
    </message>
    <message>
        <source>Enregistrement du message impossible</source>
        <translation>Unable to save the message</translation>
    </message>
</context>
<context>
    <name>VoicemailEditPage</name>
    <message>
        <source>Edition</source>
        <translation>Edition</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le(s) %1 élément(s) sélectionné(s) ?</source>
        <translation>Are you sure to delete the %1 message(s) selected?</translation>
    </message>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) selected</translation>
    </message>
    <message>
        <source>Erreur de suppression du message vocal</source>
        <translation>Unable to delete the voicemail message</translation>
    </message>
</context>
<context>
    <name>VoicemailConfPage</name>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Mode de messagerie</source>
        <translation>Voicemail mode</translation>
    </message>
    <message>
        <source>Répondeur enregistreur</source>
        <translation>Answering machine with recorder</translation>
    </message>
    <message>
        <source>Répondeur simple</source>
        <translation>Answering machine without recorder</translation>
    </message>
    <message>
        <source>Annonces</source>
        <translation>Greeting</translation>
    </message>
    <message>
        <source>Pas d'annonce sélectionnée</source>
        <translation>No greetings selected</translation>
    </message>
    <message>
        <source>Pas de music sélectionnée</source>
        <translation>No greetings</translation>
    </message>
    <message>
        <source>Messages vocaux</source>
        <translation>Voicemail messages</translation>
    </message>
    <message>
        <source>Pas d'adresse email de réception</source>
        <translation>No email addresses</translation>
    </message>
    <message>
        <source>Messages d'instruction</source>
        <translation>Voicemail instructions</translation>
    </message>
    <message>
        <source>Activer les instructions[...]</source>
        <translation>Enable voicemail instructions (read to the caller before he leaves a message)</translation>
    </message>
    <message>
        <source>Appliquer à d'autres services</source>
        <translation>Apply to other services</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Vous pouvez programmer votre messagerie vocale pour prendre les messages, ou bien uniquement pour diffuser un message à vos coresspondants.</source>
        <translation>You can configure your voicemail to take messages, or to only broadcast a message to the caller.</translation>
    </message>
    <message>
        <source>Adresse email de réception</source>
        <translation>Inbox email address</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de récupération de la conf!</source>
        <translation>Failed to get the configuration</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la récupération de la conf!</source>
        <translation>Failed to get the configuration</translation>
    </message>
    <message>
        <source>Erreur de récupération de la conf voicemail</source>
        <translation>Failed to get the voicemail configuration</translation>
    </message>
    <message>
        <source>Erreur de récupération de la music d'annonce</source>
        <translation>Failed to get the greeting</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Annonces d'accueil</source>
        <translation>Greetings</translation>
    </message>
    <message>
        <source>Pas de music</source>
        <translation>No greetings</translation>
    </message>
    <message>
        <source>Configurer une nouvelle annonce[...]</source>
        <translation>Setting up a greeting message replaces the one you have saved directly from your phone; in the opposite, if you save a new greeting from your phone, the configuration below will be overridden.</translation>
    </message>
    <message>
        <source>Vos fichiers audio :</source>
        <translation>Your audio files</translation>
    </message>
    <message>
        <source>Pas de music sélectionnée</source>
        <translation>No greetings</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste de music</source>
        <translation>Error while getting the greeting list</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d'attente</source>
        <translation>Impossible to play the greeting</translation>
    </message>
</context>
</TS>
