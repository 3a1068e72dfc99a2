<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>VoicemailPage</name>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Aucun message vocal</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Haut-parleur</source>
        <translation>Haut-parleur</translation>
    </message>
    <message>
        <source>Partager</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Sons (*.wav)</source>
        <translation>Fichiers audio (*.wav)</translation>
    </message>
    <message>
        <source>Appeler</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Lecture du message impossible</source>
        <translation>Lecture du message impossible</translation>
    </message>
    <message>
        <source>Erreur de suppression du message vocal</source>
        <translation>Erreur de suppression du message vocal</translation>
    </message>
    <message>
        <source>Enregistrement du message impossible</source>
        <translation>Enregistrement du message impossible</translation>
    </message>
</context>
<context>
    <name>VoicemailEditPage</name>
    <message>
        <source>Edition</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le(s) %1 élément(s) sélectionné(s) ?</source>
        <translation>Etes-vous sûr de vouloir supprimer le(s) %1 message(s) sélectionné(s) ?</translation>
    </message>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) sélectionné(s)</translation>
    </message>
    <message>
        <source>Erreur de suppression du message vocal</source>
        <translation>Erreur de suppression du message vocal</translation>
    </message>
</context>
<context>
    <name>VoicemailConfPage</name>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Mode de messagerie</source>
        <translation>Mode de messagerie</translation>
    </message>
    <message>
        <source>Répondeur enregistreur</source>
        <translation>Répondeur enregistreur</translation>
    </message>
    <message>
        <source>Répondeur simple</source>
        <translation>Répondeur simple</translation>
    </message>
    <message>
        <source>Annonces</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Pas d'annonce sélectionnée</source>
        <translation>Pas d'annonce sélectionnée</translation>
    </message>
    <message>
        <source>Pas de music sélectionnée</source>
        <translation>Pas d'annonce sélectionnée</translation>
    </message>
    <message>
        <source>Messages vocaux</source>
        <translation>Messages vocaux</translation>
    </message>
    <message>
        <source>Pas d'adresse email de réception</source>
        <translation>Pas d'adresse email de réception</translation>
    </message>
    <message>
        <source>Messages d'instruction</source>
        <translation>Messages d'instruction</translation>
    </message>
    <message>
        <source>Activer les instructions[...]</source>
        <translation>Activer les instructions (lues au correspondant avant qu'il ne laisse un message)</translation>
    </message>
    <message>
        <source>Appliquer à d'autres services</source>
        <translation>Appliquer à d'autres services</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Vous pouvez programmer votre messagerie vocale pour prendre les messages, ou bien uniquement pour diffuser un message à vos coresspondants.</source>
        <translation>Vous pouvez programmer votre messagerie vocale pour prendre des messages, ou bien pour uniquement diffuser un message à vos coresspondants.</translation>
    </message>
    <message>
        <source>Adresse email de réception</source>
        <translation>Adresse email de réception</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de récupération de la conf!</source>
        <translation>Une erreur est survenue lors de la récupération de la configuration</translation>
    </message>
    <message>
        <source>Une erreur est survenue lors de la récupération de la conf!</source>
        <translation>Une erreur est survenue lors de la récupération de la configuration</translation>
    </message>
    <message>
        <source>Erreur de récupération de la conf voicemail</source>
        <translation>Erreur de récupération de la configuration</translation>
    </message>
    <message>
        <source>Erreur de récupération de la music d'annonce</source>
        <translation>Erreur de récupération de l'annonce</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Annonces d'accueil</source>
        <translation>Annonces d'accueil</translation>
    </message>
    <message>
        <source>Pas de music</source>
        <translation>Pas d'annonce</translation>
    </message>
    <message>
        <source>Configurer une nouvelle annonce[...]</source>
        <translation>Configurer une nouvelle annonce d'accueil remplace celle que vous avez pu enregistrer directement à partir de votre téléphone ; inversement, si vous enregistrez une nouvelle annonce depuis votre téléphone, la configuration ci-dessous sera remplacée.</translation>
    </message>
    <message>
        <source>Vos fichiers audio :</source>
        <translation>Vos fichiers audio</translation>
    </message>
    <message>
        <source>Pas de music sélectionnée</source>
        <translation>Pas de musique sélectionnée</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste de music</source>
        <translation>Erreur de récupération de la liste des annonces</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d'attente</source>
        <translation>Impossible de jouer l'annonce</translation>
    </message>
</context>
</TS>
