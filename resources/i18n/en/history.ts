<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>CallLogElement</name>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Appel manqué</source>
        <translation>Missed call</translation>
    </message>
    <message>
        <source>Appel sortant</source>
        <translation>Outgoing call</translation>
    </message>
    <message>
        <source>Renvoi</source>
        <translation>Forwarding</translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation>Withheld number</translation>
    </message>
</context>
<context>
    <name>CallLogsPage</name>
    <message>
        <source>Journal d'appel</source>
        <translation>Call log</translation>
    </message>
    <message>
        <source>Tous</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Manqués</source>
        <translation>Missed</translation>
    </message>
</context>
<context>
    <name>CallDetailPane</name>
    <message>
        <source>Pas de détails d'appel</source>
        <translation>No call details</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Plus anciens</source>
        <translation>Older</translation>
    </message>
</context>
<context>
    <name>CallLogDialog</name>
    <message>
        <source>Rappeler</source>
        <translation>Call back</translation>
    </message>
    <message>
        <source>Envoyer un SMS</source>
        <translation>Send a SMS</translation>
    </message>
    <message>
        <source>Voir le contact</source>
        <translation>View contact</translation>
    </message>
    <message>
        <source>Débloquer le numéro</source>
        <translation>Unblock this number</translation>
    </message>
    <message>
        <source>Bloquer le numéro</source>
        <translation>Block this number</translation>
    </message>
    <message>
        <source>Signaler un problème</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation>Withheld number</translation>
    </message>
</context>
<context>
    <name>ReportCallsPage</name>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) selected</translation>
    </message>
    <message>
        <source>Signalement envoyé</source>
        <translation>Report sent</translation>
    </message>
</context>
<context>
    <name>SendReportDialog</name>
    <message>
        <source>Signaler un problème</source>
        <translation>Report an issue</translation>
    </message>
    <message>
        <source>Utilisé à des fins statistiques</source>
        <translation>Used for statistical purposes</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Etablissement de l'appel</source>
        <translation>Call establishment</translation>
    </message>
    <message>
        <source>Coupure durant l’appel</source>
        <translation>Broken call</translation>
    </message>
    <message>
        <source>Problème audio</source>
        <translation>Audio issue</translation>
    </message>
    <message>
        <source>Présentation du numéro</source>
        <translation>Presented number</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Fiche Contact</source>
        <translation>Contact card</translation>
    </message>
    <message>
        <source>Contact ajouté en favori</source>
        <translation>Contact added to the favorites</translation>
    </message>
    <message>
        <source>Contact supprimé des favoris</source>
        <translation>Contact removed from the favorites</translation>
    </message>
    <message>
        <source>Erreur de suppression de contact</source>
        <translation>Error while deleting the contact</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Numéro travail</source>
        <translation>Work number</translation>
    </message>
    <message>
        <source>Numéro domicile</source>
        <translation>Home number</translation>
    </message>
    <message>
        <source>Numéro mobile</source>
        <translation>Mobile number</translation>
    </message>
    <message>
        <source>Numéro divers</source>
        <translation>Other number</translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax number</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Appels récents</source>
        <translation>Recent calls</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Delete the contact</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ce contact ?</source>
        <translation>Are you sure to delete the contact?</translation>
    </message>
</context>
<context>
    <name>ContactEditPage</name>
    <message>
        <source>Créer contact</source>
        <translation>New contact</translation>
    </message>
    <message>
        <source>Éditer un contact</source>
        <translation>Contact modification</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Last name</translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation>First name</translation>
    </message>
    <message>
        <source>Numéro travail</source>
        <translation>Work number</translation>
    </message>
    <message>
        <source>Numéro mobile</source>
        <translation>Mobile number</translation>
    </message>
    <message>
        <source>Numéro domicile</source>
        <translation>Home number</translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Société</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Poste</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax number</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <source>Ville</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Les champs Nom et Prénom sont obligatoires</source>
        <translation>Name and First name fields are mandatory</translation>
    </message>
    <message>
        <source>La sauvegarde de contact a échouée</source>
        <translation>Saving the contact informations failed</translation>
    </message>
    <message>
        <source>Aucun dossier personnel pour enregistrer le contact</source>
        <translation>No personal folder to save the contact in</translation>
    </message>
    <message>
        <source>Contact introuvable</source>
        <translation>Contact not found</translation>
    </message>
</context>
</TS>
