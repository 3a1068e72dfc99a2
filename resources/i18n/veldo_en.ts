<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>ACDCard</name>
    <message>
        <source>Numéro(s) d&apos;accueil</source>
        <translation>ACD Availability</translation>
    </message>
    <message>
        <source>Disponibilités mixtes</source>
        <translation>Mixed availability</translation>
    </message>
    <message>
        <source>Changement d&apos;indisponibilité impossible</source>
        <translation>Availability change impossible</translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>A propos du Orbiq</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version %1
%2</source>
        <translation>Version %1
%2</translation>
    </message>
    <message>
        <source>Crédits des parties tierces[...]%1%2</source>
        <translation>Third-party credits

Qt 5.15
Copyright (C) The Qt Company Ltd. and other contributors.
Used under the GNU Lesser General Public License version 3.
Its source code is available at https://download.qt.io/.

%1LibJPEG (libjpeg-turbo)
This software is based in part on the work of the Independent JPEG Group.
Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding; D. R. Commander and the libjpeg-turbo contributors.
Used under the IJG License and the modified BSD License.

LibPNG
Copyright (C) 1995-2022 The PNG Reference Library Authors.
Used under the PNG Reference Library License version 2.

Roboto
Copyright 2011 Google Inc. All Rights Reserved.
Used under the Apache License, Version 2.0.

Material icons
Copyright Google LLC.
Used under the Apache License, Version 2.0.

%2</translation>
    </message>
    <message>
        <source>Crédits android[...]</source>
        <translation>OpenSSL 1.0.2k
This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit (http://www.openssl.org/).
This product includes cryptographic software written by Eric Young (eay@cryptsoft.com).
Used under the OpenSSL License and the original SSLeay License.

</translation>
    </message>
    <message>
        <source>Crédits osx[...]</source>
        <translation>Qt Cocoa platform plugin
Copyright (C) The Qt Company Ltd.
Used under the GNU Lesser General Public License version 3.

</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Annonces d&apos;accueil</source>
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
        <source>Incapable de jouer la music d&apos;attente</source>
        <translation>Impossible to play the greeting</translation>
    </message>
</context>
<context>
    <name>BlackedNumberForm</name>
    <message>
        <source>Ajouter un numéro</source>
        <translation>Add a number</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>BlacklistPage</name>
    <message>
        <source>Liste noire</source>
        <translation>Blacklist</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste noire</source>
        <translation>Error while getting the blacklist</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout dans la liste noire</source>
        <translation>Error while adding the number to the blacklist</translation>
    </message>
    <message>
        <source>Erreur de suppression de %1</source>
        <translation>Error while removing %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;activation de blocage des appels anonyme</source>
        <translation>Error while adding the anonymous calls to the blacklist</translation>
    </message>
    <message>
        <source>Erreur de duplication de la liste noir</source>
        <translation>Error while duplicating the blacklist</translation>
    </message>
    <message>
        <source>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court</source>
        <translation>You can blacklist up to 20 numbers and include anonymous calls or calls displaying a short number.</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Inclure les appels anonymes</source>
        <translation>Include anonymous calls</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
        <translation>Apply to other services</translation>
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
    <name>CallControlPage</name>
    <message>
        <source>Contrôle d&apos;appel</source>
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
    <name>CallDetailPane</name>
    <message>
        <source>Pas de détails d&apos;appel</source>
        <translation>No call details</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Plus anciens</source>
        <translation>Older</translation>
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
        <source>Enregistrer l&apos;appel vers</source>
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
        <source>Journal d&apos;appel</source>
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
        <source>Envoyer l&apos;invitation par email aux participants</source>
        <translation>Send an email invitation to the participants</translation>
    </message>
</context>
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
        <source>Erreur d&apos;envoi d&apos;email</source>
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
    <name>ConfigurationsPage</name>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Liste noire</source>
        <translation>Blacklist</translation>
    </message>
    <message>
        <source>Musique d&apos;attente</source>
        <translation>On hold music</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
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
    <name>DebugPage</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Misc</translation>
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
    <name>DirectoryPage</name>
    <message>
        <source>Répertoire</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Entreprise</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Chargement de l&apos;annuaire impossible</source>
        <translation>Could not load the directory</translation>
    </message>
</context>
<context>
    <name>DownloadMusicForm</name>
    <message>
        <source>Fichier à télécharger :</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Formats audio acceptés[...]</source>
        <translation>Accepted formats: WAV or MP3
Max size: 8 MB
We recommand you a 8-KHz PCM signed 16-bit little-endian WAV file.</translation>
    </message>
    <message>
        <source>Parcourir...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Nom du fichier</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>envoyer</source>
        <translation>Send</translation>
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
    <name>FavoriteContactsPane</name>
    <message>
        <source>Aucun favori</source>
        <translation>No favorites</translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>Formulaire de retour</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Connexion impossible
Vérifiez votre connexion internet</source>
        <translation>Impossible to connect
Check your Internet connection</translation>
    </message>
</context>
<context>
    <name>HoldMusicPage</name>
    <message>
        <source>Musique d&apos;attente</source>
        <translation>On hold music</translation>
    </message>
    <message>
        <source>Pas de music d&apos;attente</source>
        <translation>No music</translation>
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
        <source>Valider</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste de music d&apos;attente</source>
        <translation>Error while getting the music list</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d&apos;attente</source>
        <translation>Unable to play the music</translation>
    </message>
    <message>
        <source>Unable to save hold music</source>
        <translation>Unable to apply the music</translation>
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
    <name>LanguagePage</name>
    <message>
        <source>Choix de la langue</source>
        <translation>Language option</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Champ(s) manquant(s)</source>
        <translation>Missing field(s)</translation>
    </message>
    <message>
        <source>Mot de passe ou adresse email invalide</source>
        <translation>Invalid password or email address</translation>
    </message>
    <message>
        <source>Refresh token invalide</source>
        <translation>Invalid refresh token</translation>
    </message>
    <message>
        <source>Problème de réseau</source>
        <translation>Network issue</translation>
    </message>
    <message>
        <source>Service momentanément indisponible, réessayez plus tard</source>
        <translation>Service temporarily unavailable, please try again later</translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Réinitialiser votre mot de passe</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>Besoin d&apos;aide ?</source>
        <translation>Need help?</translation>
    </message>
</context>
<context>
    <name>LostPasswordPage</name>
    <message>
        <source>Mot de passe oublié ?</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>Connexion impossible
Vérifiez votre connexion internet</source>
        <translation>Impossible to connect
Check your Internet connection</translation>
    </message>
</context>
<context>
    <name>MainDrawer</name>
    <message>
        <source>Planifier une conférence</source>
        <translation>Plan a conference</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;application</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Formulaire de retour</source>
        <translation>Feedback</translation>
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
    <name>MetricsGraphPage</name>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Nombre d&apos;appels</source>
        <translation>Call number</translation>
    </message>
    <message>
        <source>Appels répondus</source>
        <translation>Answered calls</translation>
    </message>
    <message>
        <source>Appels non répondus</source>
        <translation>Unanswered calls</translation>
    </message>
    <message>
        <source>Appels manqués</source>
        <translation>Missed calls</translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Call duration</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Nombre de SMS</source>
        <translation>SMS number</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation>Total data volume</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>MetricsPage</name>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Données mises à jour le</source>
        <translation>Data updated on</translation>
    </message>
    <message>
        <source>Appels émis</source>
        <translation>Outgoing calls</translation>
    </message>
    <message>
        <source>Appels reçus</source>
        <translation>Incoming calls</translation>
    </message>
    <message>
        <source>SMS émis</source>
        <translation>Sent SMS</translation>
    </message>
    <message>
        <source>Données mobiles échangées</source>
        <translation>Mobile data</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation>Refresh failed</translation>
    </message>
    <message>
        <source>Données mises à jour le %1 à %2</source>
        <translation>Data updated on %1 at %2</translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Total call duration</translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels</source>
        <translation>Total call number</translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels non répondus</source>
        <translation>Total unanswered call number</translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels manqués</source>
        <translation>Total missed call number</translation>
    </message>
    <message>
        <source>Nombre total de SMS</source>
        <translation>Total sent SMS number</translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation>Total data volume</translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Hier</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Mois en cours</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Customed</translation>
    </message>
</context>
<context>
    <name>MetricsPeriodLabel</name>
    <message>
        <source>Période du %1 au %2</source>
        <translation>Period from %1 to %2</translation>
    </message>
</context>
<context>
    <name>NativeTools</name>
    <message>
        <source>Save File</source>
        <translation>Save file</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Paramètres de notifications</source>
        <translation>Notification settings</translation>
    </message>
    <message>
        <source>Notifications appels entrants</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>Notifications messages vocaux</source>
        <translation>Voicemail messages</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
</context>
<context>
    <name>PersonalFolderMenus</name>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ajouter un dossier</source>
        <translation>Add a folder</translation>
    </message>
    <message>
        <source>Ajouter un contact</source>
        <translation>Add a contact</translation>
    </message>
    <message>
        <source>Renommer le dossier</source>
        <translation>Rename the folder</translation>
    </message>
    <message>
        <source>Supprimer le dossier</source>
        <translation>Delete the folder</translation>
    </message>
    <message>
        <source>Suppression de dossier</source>
        <translation>Folder deletion</translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ce dossier ?</source>
        <translation>Are you sure to delete this folder?</translation>
    </message>
</context>
<context>
    <name>ProfessionalContactsPane</name>
    <message>
        <source>Contacts - %1 (%2)</source>
        <translation>Contacts - %1 (%2)</translation>
    </message>
    <message>
        <source>Création du dossier impossible</source>
        <translation>Could not create the folder</translation>
    </message>
    <message>
        <source>Renommage du dossier impossible</source>
        <translation>Could not rename the folder</translation>
    </message>
    <message>
        <source>Suppression du dossier impossible</source>
        <translation>Could not delete the folder</translation>
    </message>
</context>
<context>
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 To %2</translation>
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
    <name>SearchPage</name>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Chargement de l&apos;annuaire impossible</source>
        <translation>Could not load the directory</translation>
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
        <source>Etablissement de l&apos;appel</source>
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
    <name>ServiceCard</name>
    <message>
        <source>Dynamique</source>
        <translation>Dynamic</translation>
    </message>
    <message>
        <source>Masqué</source>
        <translation>Masked</translation>
    </message>
    <message>
        <source>Profil de renvoi</source>
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>Présentation du numéro</source>
        <translation>Presented number</translation>
    </message>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Suivi Consommation</source>
        <translation>Usage monitor</translation>
    </message>
    <message>
        <source>Changement de profil impossible</source>
        <translation>Changing the profile failed</translation>
    </message>
    <message>
        <source>Changement de numéro présenté impossible</source>
        <translation>Changing the presented number failed</translation>
    </message>
</context>
<context>
    <name>ServiceEditPage</name>
    <message>
        <source>Profils de renvoi</source>
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout</source>
        <translation>Adding the profile failed</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout de la règle horaire</source>
        <translation>Adding the time rule failed</translation>
    </message>
    <message>
        <source>Erreur de suppression</source>
        <translation>Deleting the profile failed</translation>
    </message>
    <message>
        <source>Erreur de suppression de la règle horaire</source>
        <translation>Deleting the time rule failed</translation>
    </message>
    <message>
        <source>Liste des profils</source>
        <translation>Profile list</translation>
    </message>
    <message>
        <source>Règles horaires</source>
        <translation>Time rules</translation>
    </message>
    <message>
        <source>Pas de profil personnalisé</source>
        <translation>No custom profiles</translation>
    </message>
    <message>
        <source>Suppression de profil</source>
        <translation>Profile deletion</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</source>
        <translation>Are you sure to delete the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Suppression de règle horaire</source>
        <translation>Time rule deletion</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</source>
        <translation>Are you sure to delete the time rule associated to the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Nouvelle règle horaire</source>
        <translation>New time rule</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Associated profile</translation>
    </message>
</context>
<context>
    <name>ServiceProfileEditPage</name>
    <message>
        <source>Modification du profil</source>
        <translation>Profile edition</translation>
    </message>
    <message>
        <source>%1 seconde(s)</source>
        <translation>%1 second(s)</translation>
    </message>
    <message>
        <source>Désactivée</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Immédiate</source>
        <translation>Immediately</translation>
    </message>
    <message>
        <source>Décalée de %1 s</source>
        <translation>%1 -second offset</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Numéro de l&apos;appelant</source>
        <translation>Caller number</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Renvoi inconditionnel</source>
        <translation>Forward all calls directly</translation>
    </message>
    <message>
        <source>Sonnerie convergente</source>
        <translation>Convergent ringtone</translation>
    </message>
    <message>
        <source>Durée sonnerie</source>
        <translation>Ringing duration</translation>
    </message>
    <message>
        <source>Renvoi vers</source>
        <translation>Forward to</translation>
    </message>
    <message>
        <source>ex : 06 12 34 56 78</source>
        <translation>ex. 33612345678</translation>
    </message>
    <message>
        <source>En affichant</source>
        <translation>Displaying</translation>
    </message>
    <message>
        <source>Numéro de secours</source>
        <translation>Backup number</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ServiceProfileListDelegate</name>
    <message>
        <source>Erreur de duplication</source>
        <translation>Duplication failed</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleEditPage</name>
    <message>
        <source>Modification d&apos;une règle horaire</source>
        <translation>Time rule modification</translation>
    </message>
    <message>
        <source>Janvier</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Février</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Avril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juin</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juillet</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Août</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Septembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Octobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Décembre</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 au %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Profil inconnu</source>
        <translation>Unknown profile</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Sélectionnez les mois</source>
        <translation>Select the months</translation>
    </message>
    <message>
        <source>Jours dans le mois</source>
        <translation>Days in the month</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans le mois</source>
        <translation>Select the days in the months</translation>
    </message>
    <message>
        <source>Jours dans la semaine</source>
        <translation>Days in the week</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans la semaine</source>
        <translation>Select the days in the week</translation>
    </message>
    <message>
        <source>Heures dans la journée</source>
        <translation>Hours in the day</translation>
    </message>
    <message>
        <source>Journée entière</source>
        <translation>Entire day</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Associated profile</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleListDelegate</name>
    <message>
        <source>Profil inconnu</source>
        <translation>Unknown profile</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Erreur de duplication</source>
        <translation>Duplication failed</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ServicesEditPage</name>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Call forwarding profile</translation>
    </message>
</context>
<context>
    <name>ServicesPage</name>
    <message>
        <source>Accueil</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Rechercher un contact</source>
        <translation>Search a contact</translation>
    </message>
    <message>
        <source>Pas de service</source>
        <translation>No services</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Paramètres de l&apos;application</source>
        <translation>Application settings</translation>
    </message>
    <message>
        <source>Décrochage automatique</source>
        <translation>Automatic pickup</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Langue</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Logout</translation>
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
    <name>SmsPage</name>
    <message>
        <source>Expéditeur personnalisé</source>
        <translation>Custom sender</translation>
    </message>
    <message>
        <source>SAUVEGARDER</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Erreur de personnalisation de l&apos;éxpéditeur</source>
        <translation>Failed to custom sender</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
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
    <name>TimeRangeComboBox</name>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>à</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>ToolBarOptionsMenu</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Copy logs to clipboard</source>
        <translation>Copy logs to clipboard</translation>
    </message>
    <message>
        <source>Paste theme</source>
        <translation>Paste theme</translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation>Invalid JSON</translation>
    </message>
    <message>
        <source>API de DEV</source>
        <translation>API de DEV</translation>
    </message>
    <message>
        <source>Invalidate cache</source>
        <translation>Invalidate cache</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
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
<context>
    <name>UsageStatsCard</name>
    <message>
        <source>Au %1</source>
        <translation>As of %1</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Used</translation>
    </message>
    <message>
        <source>Cutoff reste du monde</source>
        <translation>Cutoff - Rest of the world</translation>
    </message>
    <message>
        <source>Cutoff Europe élargie / USA / Canada</source>
        <translation>Cutoff - Extended Europe / USA / Canada</translation>
    </message>
    <message>
        <source>Fair-use national / Europe</source>
        <translation>Fair-use - National / Europe</translation>
    </message>
    <message>
        <source>Restant :</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>Dernière utilisation :</source>
        <translation>Last usage:</translation>
    </message>
    <message>
        <source>Date de renouvellement :</source>
        <translation>Restart date:</translation>
    </message>
</context>
<context>
    <name>UsageStatsPage</name>
    <message>
        <source>Consommations restantes</source>
        <translation>Remaining usage</translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation>Refresh failed</translation>
    </message>
</context>
<context>
    <name>Veldo</name>
    <message>
        <source>%1 To</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>Annuaire %1</source>
        <translation>%1 directory</translation>
    </message>
    <message>
        <source>Annuaire perso</source>
        <translation>Personal directory</translation>
    </message>
    <message>
        <source>Annuaire pro</source>
        <translation>Shared directory</translation>
    </message>
    <message>
        <source>Déconnexion impossible</source>
        <translation>Logout failed</translation>
    </message>
    <message>
        <source>En %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 To %2</translation>
    </message>
    <message>
        <source>%1 le %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>On %1</translation>
    </message>
    <message>
        <source>%1 du %2 au %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>From %1 To %2</translation>
    </message>
    <message>
        <source>%1 toute la journée</source>
        <translation>%1 all day</translation>
    </message>
    <message>
        <source>Toute la journée</source>
        <translation>All day</translation>
    </message>
    <message>
        <source>%1 de %2 à %3</source>
        <translation>%1 from %2 to %3</translation>
    </message>
    <message>
        <source>Appel entrant</source>
        <translation>Incoming call</translation>
    </message>
    <message>
        <source>Appel de %1</source>
        <translation>Calling %1</translation>
    </message>
    <message>
        <source>Appel impossible : </source>
        <translation>Call failed: </translation>
    </message>
    <message>
        <source>SMS à %1</source>
        <translation>SMS to %1</translation>
    </message>
    <message>
        <source>Envoi de sms de %1</source>
        <translation>Sending a SMS from %1</translation>
    </message>
    <message>
        <source>Envoi SMS impossible : </source>
        <translation>SMS failed : </translation>
    </message>
    <message>
        <source>Envoi du signalement</source>
        <translation>Sending report</translation>
    </message>
    <message>
        <source>Envoi du signalement impossible : </source>
        <translation>Report sending failed: </translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été bloqué</source>
        <translation>The number %1 has been blocked</translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été débloqué</source>
        <translation>The number %1 has been unblocked</translation>
    </message>
    <message>
        <source>Erreur de blocage du numéro %1</source>
        <translation>The number %1 could not be blocked</translation>
    </message>
    <message>
        <source>Erreur de déblocage du numéro %1</source>
        <translation>The number %1 could not be unblocked</translation>
    </message>
</context>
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
        <translation>Orbiq is published by Veldo.
© Veldo. All rights reserved.
Calls, SMS and services are billed according to your Veldo subscription.</translation>
    </message>
    <message>
        <source>Mentions légales WQ[...]</source>
        <translation>Zarvo is published by Zarvo.
© Zarvo. All rights reserved.
Calls, SMS and services are billed according to your Zarvo subscription.</translation>
    </message>
    <message>
        <source>Description conférence Veldo[...]%1 %2 %3 %4 %5</source>
        <translation>Conference description: %1
Organizer: %2 (%3)

To join the conference, call 8000 (free) from a Veldo line, or +33 1 99 00 80 00 (local-call rate) from any other phone.
Enter the last 4 digits of the organizer number (%4) then the following access code: %5

Organizer: to open the conference, call 8000 from your line %4 and enter the access code %5.</translation>
    </message>
    <message>
        <source>Description conférence WQ[...]%1 %2 %3 %4 %5</source>
        <translation>Conference description: %1
Organizer: %2 (%3)

To join the conference, call 8000 (free) from a Zarvo line, or +33 1 99 00 80 00 (local-call rate) from any other phone.
Enter the last 4 digits of the organizer number (%4) then the following access code: %5

Organizer: to open the conference, call 8000 from your line %4 and enter the access code %5.</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePage</name>
    <message>
        <source>Mise à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Votre version du %1 (%2) est obsolète, veuillez le mettre à jour à la dernière version (%3).</source>
        <translation>Your %1 version (%2) is obsolete, please update it to the last one (%3)</translation>
    </message>
    <message>
        <source>Une nouvelle version du %1 (%2) est disponible.</source>
        <translation>A new %1 version (%2) is available</translation>
    </message>
    <message>
        <source>Veuillez contacter votre administrateur.</source>
        <translation>Please contact your administrator.</translation>
    </message>
    <message>
        <source>Télécharger la dernière version</source>
        <translation>Download the last version</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Ignore</translation>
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
        <source>Pas d&apos;annonce sélectionnée</source>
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
        <source>Pas d&apos;adresse email de réception</source>
        <translation>No email addresses</translation>
    </message>
    <message>
        <source>Messages d&apos;instruction</source>
        <translation>Voicemail instructions</translation>
    </message>
    <message>
        <source>Activer les instructions[...]</source>
        <translation>Enable voicemail instructions (read to the caller before he leaves a message)</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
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
        <source>Erreur de récupération de la music d&apos;annonce</source>
        <translation>Failed to get the greeting</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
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
    <message>
        <source>message.wav</source>
        <translation>message.wav</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
</context>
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
    <message>
        <source>Appel en cours : %1 %2</source>
        <translation>Appel en cours : %1 %2</translation>
    </message>
</context>
</TS>
