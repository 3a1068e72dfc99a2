<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>ACDCard</name>
    <message>
        <source>Disponibilités mixtes</source>
        <translation>Disponibilité mixte</translation>
    </message>
    <message>
        <source>Changement d&apos;indisponibilité impossible</source>
        <translation>Changement de disponibilité impossible</translation>
    </message>
    <message>
        <source>Numéro(s) d&apos;accueil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutPage</name>
    <message>
        <source>A propos du Orbiq</source>
        <translation>A propos</translation>
    </message>
    <message>
        <source>Crédits des parties tierces[...]%1%2</source>
        <translation>Crédits des parties tierces

Qt 5.15
Copyright (C) The Qt Company Ltd. et d&apos;autres contributeurs.
Utilisé selon la GNU Lesser General Public License version 3.
Son code source est disponible sur https://download.qt.io/.

%1LibJPEG (libjpeg-turbo)
Ce logiciel repose en partie sur le travail de l&apos;Independent JPEG Group.
Copyright (C) 1991-2020 Thomas G. Lane, Guido Vollbeding ; D. R. Commander et les contributeurs de libjpeg-turbo.
Utilisé selon la licence IJG et la licence BSD modifiée.

LibPNG
Copyright (C) 1995-2022 The PNG Reference Library Authors.
Utilisé selon la PNG Reference Library License version 2.

Roboto
Copyright 2011 Google Inc. Tous droits réservés.
Utilisé selon la licence Apache, version 2.0.

Icônes Material
Copyright Google LLC.
Utilisées selon la licence Apache, version 2.0.

%2</translation>
    </message>
    <message>
        <source>Crédits android[...]</source>
        <translation>OpenSSL 1.0.2k
Ce produit comprend des logiciels développés par le projet OpenSSL pour l&apos;OpenSSL Toolkit (http://www.openssl.org/).
Ce produit comprend des logiciels cryptographiques écrits par Eric Young (eay@cryptsoft.com).
Utilisé selon la licence OpenSSL et la licence SSLeay d&apos;origine.

</translation>
    </message>
    <message>
        <source>Crédits osx[...]</source>
        <translation>Greffon de plateforme Cocoa de Qt
Copyright (C) The Qt Company Ltd.
Utilisé selon la GNU Lesser General Public License version 3.

</translation>
    </message>
    <message>
        <source>Version %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Annonces d&apos;accueil</source>
        <translation>Annonces d&apos;accueil</translation>
    </message>
    <message>
        <source>Pas de music</source>
        <translation>Pas d&apos;annonce</translation>
    </message>
    <message>
        <source>Configurer une nouvelle annonce[...]</source>
        <translation>Configurer une nouvelle annonce d&apos;accueil remplace celle que vous avez pu enregistrer directement à partir de votre téléphone ; inversement, si vous enregistrez une nouvelle annonce depuis votre téléphone, la configuration ci-dessous sera remplacée.</translation>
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
        <source>Incapable de jouer la music d&apos;attente</source>
        <translation>Impossible de jouer l&apos;annonce</translation>
    </message>
</context>
<context>
    <name>BlackedNumberForm</name>
    <message>
        <source>Ajouter un numéro</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>BlacklistPage</name>
    <message>
        <source>Liste noire</source>
        <translation>Liste noire</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste noire</source>
        <translation>Erreur de récupération de la liste noire</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout dans la liste noire</source>
        <translation>Erreur d&apos;ajout du numéro à la liste noire</translation>
    </message>
    <message>
        <source>Erreur de suppression de %1</source>
        <translation>Erreur lors du retrait du %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;activation de blocage des appels anonyme</source>
        <translation>Erreur d&apos;ajout à la liste noire des appels anonymes</translation>
    </message>
    <message>
        <source>Erreur de duplication de la liste noir</source>
        <translation>Erreur de duplication de la liste noire</translation>
    </message>
    <message>
        <source>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court</source>
        <translation>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court.</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Inclure les appels anonymes</source>
        <translation>Inclure les appels anonymes</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
        <translation>Appliquer à d&apos;autres services</translation>
    </message>
</context>
<context>
    <name>CallAction</name>
    <message>
        <source>Action impossible : %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallControlPage</name>
    <message>
        <source>Contrôle d&apos;appel</source>
        <translation>Contrôle d&apos;appels</translation>
    </message>
</context>
<context>
    <name>CallDelegate</name>
    <message>
        <source>Communication en attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En communication avec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raccrocher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basculer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallDetailPane</name>
    <message>
        <source>Pas de détails d&apos;appel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus anciens</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallDialog</name>
    <message>
        <source>Appeler</source>
        <translation type="unfinished">Appeler</translation>
    </message>
    <message>
        <source>Appeler depuis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enregistrer l&apos;appel vers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallLogDialog</name>
    <message>
        <source>Rappeler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer un SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Débloquer le numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloquer le numéro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signaler un problème</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallLogElement</name>
    <message>
        <source>Appel entrant</source>
        <translation type="unfinished">Appel entrant</translation>
    </message>
    <message>
        <source>Appel manqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appel sortant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro masqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renvoi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messagerie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CallLogsPage</name>
    <message>
        <source>Journal d&apos;appel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manqués</source>
        <translation type="unfinished"></translation>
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
        <source>Envoyer l&apos;invitation par email aux participants</source>
        <translation>Envoyer une invitation par email aux participants</translation>
    </message>
</context>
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
        <source>Erreur d&apos;envoi d&apos;email</source>
        <translation>Erreur lors de l&apos;envoi des emails</translation>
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
        <translation>Code d&apos;accès (obligatoire)</translation>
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
    <name>ConfigurationsPage</name>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Profils de renvoi</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Liste noire</source>
        <translation>Liste noire</translation>
    </message>
    <message>
        <source>Musique d&apos;attente</source>
        <translation>Musique d&apos;attente</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
</context>
<context>
    <name>ContactEditPage</name>
    <message>
        <source>Créer contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Éditer un contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prénom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro travail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro domicile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation type="unfinished">Adresse email</translation>
    </message>
    <message>
        <source>Société</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code postal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ville</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact introuvable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les champs Nom et Prénom sont obligatoires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aucun dossier personnel pour enregistrer le contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La sauvegarde de contact a échouée</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>ContactPage</name>
    <message>
        <source>Fiche Contact</source>
        <translation>Fiche du contact</translation>
    </message>
    <message>
        <source>Contact ajouté en favori</source>
        <translation>Contact ajouté aux favoris</translation>
    </message>
    <message>
        <source>Contact supprimé des favoris</source>
        <translation>Contact retiré des favoris</translation>
    </message>
    <message>
        <source>Erreur de suppression de contact</source>
        <translation>Erreur de suppression du contact</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Numéro fax</translation>
    </message>
    <message>
        <source>Suppression</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro travail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro domicile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numéro divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation type="unfinished">Adresse email</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appels récents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ce contact ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DebugPage</name>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialerPage</name>
    <message>
        <source>Appel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DirectoryPage</name>
    <message>
        <source>Répertoire</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Chargement de l&apos;annuaire impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favoris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entreprise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadMusicForm</name>
    <message>
        <source>Fichier à télécharger :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formats audio acceptés[...]</source>
        <translation>Formats acceptés : WAV ou MP3
Taille maximale : 8 Mo
Nous vous recommandons un fichier WAV au format 8 KHz PCM 16 bits signé little-endian.</translation>
    </message>
    <message>
        <source>Parcourir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom du fichier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>envoyer</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavoriteContactsPane</name>
    <message>
        <source>Aucun favori</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackPage</name>
    <message>
        <source>Formulaire de retour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Connexion impossible
Vérifiez votre connexion internet</source>
        <translation>Connexion impossible
Vérifiez votre connexion à Internet</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished">Aide</translation>
    </message>
</context>
<context>
    <name>HoldMusicPage</name>
    <message>
        <source>Musique d&apos;attente</source>
        <translation type="unfinished">Musique d&apos;attente</translation>
    </message>
    <message>
        <source>Pas de music d&apos;attente</source>
        <translation>Pas de musique d&apos;attente</translation>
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
        <source>Valider</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste de music d&apos;attente</source>
        <translation>Erreur de récupération de la liste des musiques d&apos;attente</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d&apos;attente</source>
        <translation>Impossible de jouer la musique d&apos;attente</translation>
    </message>
    <message>
        <source>Unable to save hold music</source>
        <translation>Impossible d&apos;enregistrer la musique d&apos;attente</translation>
    </message>
</context>
<context>
    <name>IncomingCallDelegate</name>
    <message>
        <source>Rejeter</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Décrocher</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Appel entrant</source>
        <translation type="unfinished">Appel entrant</translation>
    </message>
    <message>
        <source>Basculer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transférer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Choix de la langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Champ(s) manquant(s)</source>
        <translation>Champ(s) manquant(s)</translation>
    </message>
    <message>
        <source>Mot de passe ou adresse email invalide</source>
        <translation>Mot de passe ou adresse email incorrecte</translation>
    </message>
    <message>
        <source>Refresh token invalide</source>
        <translation>Refresh token invalide</translation>
    </message>
    <message>
        <source>Problème de réseau</source>
        <translation>Problème de réseau</translation>
    </message>
    <message>
        <source>Service momentanément indisponible, réessayez plus tard</source>
        <translation>Service momentanément indisponible, réessayez plus tard</translation>
    </message>
    <message>
        <source>Adresse email</source>
        <translation>Adresse email</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Réinitialiser votre mot de passe</source>
        <translation>Réinitialiser votre mot de passe</translation>
    </message>
    <message>
        <source>Besoin d&apos;aide ?</source>
        <translation>Besoin d&apos;aide ?</translation>
    </message>
</context>
<context>
    <name>LostPasswordPage</name>
    <message>
        <source>Mot de passe oublié ?</source>
        <translation>Réinitialiser votre mot de passe</translation>
    </message>
    <message>
        <source>Connexion impossible
Vérifiez votre connexion internet</source>
        <translation>Connexion impossible
Vérifiez votre connexion à Internet</translation>
    </message>
</context>
<context>
    <name>MainDrawer</name>
    <message>
        <source>Planifier une conférence</source>
        <translation>Planifier une conférence</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;application</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Formulaire de retour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Rechercher un contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsGraphPage</name>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation type="unfinished">Indicateurs d&apos;activité</translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Durée des appels</translation>
    </message>
    <message>
        <source>Nombre d&apos;appels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appels répondus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée</source>
        <translation type="unfinished">Durée</translation>
    </message>
    <message>
        <source>Appels non répondus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appels manqués</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre de SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished">SMS</translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ko</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsPage</name>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation type="unfinished">Indicateurs d&apos;activité</translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données mises à jour le</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appels émis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appels reçus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS émis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données mobiles échangées</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Durée des appels</translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels non répondus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre total d&apos;appels manqués</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nombre total de SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aujourd&apos;hui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mois en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Données mises à jour le %1 à %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MetricsPeriodLabel</name>
    <message>
        <source>Période du %1 au %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NativeTools</name>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
</context>
<context>
    <name>NotificationSettingsPage</name>
    <message>
        <source>Notifications appels entrants</source>
        <translation>Appels</translation>
    </message>
    <message>
        <source>Notifications messages vocaux</source>
        <translation>Messages vocaux</translation>
    </message>
    <message>
        <source>Paramètres de notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation type="unfinished">Erreur de mise à jour</translation>
    </message>
</context>
<context>
    <name>PersonalFolderMenus</name>
    <message>
        <source>Ajouter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajouter un contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommer le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supprimer le dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression de dossier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Êtes-vous sûr de vouloir supprimer ce dossier ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfessionalContactsPane</name>
    <message>
        <source>Contacts - %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Création du dossier impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renommage du dossier impossible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppression du dossier impossible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
<context>
    <name>ReportCallsPage</name>
    <message>
        <source>%1 élément(s) sélectionné(s)</source>
        <translation>%1 message(s) sélectionné(s)</translation>
    </message>
    <message>
        <source>Signalement envoyé</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchPage</name>
    <message>
        <source>Recherche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chargement de l&apos;annuaire impossible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SendReportDialog</name>
    <message>
        <source>Présentation du numéro</source>
        <translation>Numéro présenté</translation>
    </message>
    <message>
        <source>Signaler un problème</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilisé à des fins statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etablissement de l&apos;appel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coupure durant l’appel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problème audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceCard</name>
    <message>
        <source>Présentation du numéro</source>
        <translation>Numéro présenté</translation>
    </message>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Changement de profil impossible</source>
        <translation>Changement du profil de renvoi impossible</translation>
    </message>
    <message>
        <source>Changement de numéro présenté impossible</source>
        <translation>Changement du numéro présenté impossible</translation>
    </message>
    <message>
        <source>Dynamique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masqué</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation type="unfinished">Indicateurs d&apos;activité</translation>
    </message>
    <message>
        <source>Suivi Consommation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil de renvoi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServiceEditPage</name>
    <message>
        <source>Profils de renvoi</source>
        <translation>Profils de renvoi</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout</source>
        <translation>Erreur d&apos;ajout du profil</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout de la règle horaire</source>
        <translation>Erreur d&apos;ajout de la règle horaire</translation>
    </message>
    <message>
        <source>Erreur de suppression</source>
        <translation>Erreur de suppression du profil</translation>
    </message>
    <message>
        <source>Erreur de suppression de la règle horaire</source>
        <translation>Erreur de suppression de la règle horaire</translation>
    </message>
    <message>
        <source>Liste des profils</source>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Règles horaires</source>
        <translation>Règles horaires</translation>
    </message>
    <message>
        <source>Pas de profil personnalisé</source>
        <translation>Pas de profil personnalisé</translation>
    </message>
    <message>
        <source>Suppression de profil</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</source>
        <translation>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>Suppression de règle horaire</source>
        <translation>Suppression de règle horaire</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</source>
        <translation>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Nouvelle règle horaire</source>
        <translation>Nouvelle règle horaire</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Profil associé</translation>
    </message>
</context>
<context>
    <name>ServiceProfileEditPage</name>
    <message>
        <source>Modification du profil</source>
        <translation>Modification du profil</translation>
    </message>
    <message>
        <source>%1 seconde(s)</source>
        <translation>%1 seconde(s)</translation>
    </message>
    <message>
        <source>Désactivée</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Immédiate</source>
        <translation>Immédiate</translation>
    </message>
    <message>
        <source>Décalée de %1 s</source>
        <translation>Décalée de %1 s</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Numéro de l&apos;appelant</source>
        <translation>Numéro de l&apos;appelant</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Renvoi inconditionnel</source>
        <translation>Renvoyer directement tous les appels</translation>
    </message>
    <message>
        <source>Sonnerie convergente</source>
        <translation>Sonnerie convergente</translation>
    </message>
    <message>
        <source>Durée sonnerie</source>
        <translation>Durée de sonnerie</translation>
    </message>
    <message>
        <source>Renvoi vers</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>ex : 06 12 34 56 78</source>
        <translation>ex. 06 12 34 56 78</translation>
    </message>
    <message>
        <source>En affichant</source>
        <translation>En affichant</translation>
    </message>
    <message>
        <source>Numéro de secours</source>
        <translation>Numéro de secours</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ServiceProfileListDelegate</name>
    <message>
        <source>Erreur de duplication</source>
        <translation>Erreur de duplication</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleEditPage</name>
    <message>
        <source>Modification d&apos;une règle horaire</source>
        <translation>Modification d&apos;une règle horaire</translation>
    </message>
    <message>
        <source>Janvier</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Février</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Avril</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juin</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Juillet</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Août</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Septembre</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Octobre</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Décembre</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 au %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Profil inconnu</source>
        <translation>Profil inconnu</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Sélectionnez les mois</source>
        <translation>Sélectionnez les mois</translation>
    </message>
    <message>
        <source>Jours dans le mois</source>
        <translation>Jours dans le mois</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans le mois</source>
        <translation>Sélectionnez les jours dans le mois</translation>
    </message>
    <message>
        <source>Jours dans la semaine</source>
        <translation>Jours dans la semaine</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans la semaine</source>
        <translation>Sélectionnez les jours dans la semaine</translation>
    </message>
    <message>
        <source>Heures dans la journée</source>
        <translation>Heures dans la journée</translation>
    </message>
    <message>
        <source>Journée entière</source>
        <translation>Journée entière</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Profil associé</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleListDelegate</name>
    <message>
        <source>Profil inconnu</source>
        <translation>Profil inconnu</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Erreur de duplication</source>
        <translation>Erreur de duplication</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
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
        <translation>Indicateurs d&apos;activité</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Profils de renvoi</translation>
    </message>
</context>
<context>
    <name>ServicesPage</name>
    <message>
        <source>Accueil</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Pas de service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher un contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Déconnexion</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Paramètres de l&apos;application</source>
        <translation type="unfinished">Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Décrochage automatique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Langue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A propos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Contenu Sms</source>
        <translation>Contenu du SMS</translation>
    </message>
    <message>
        <source>Envoyer le SMS depuis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mon ordinateur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envoyer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>Expéditeur personnalisé</source>
        <translation>Expéditeur personnalisé</translation>
    </message>
    <message>
        <source>SAUVEGARDER</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Erreur de personnalisation de l&apos;éxpéditeur</source>
        <translation>Erreur de personnalisation de l&apos;éxpéditeur</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation type="unfinished">SMS</translation>
    </message>
</context>
<context>
    <name>SwitchDialog</name>
    <message>
        <source>Basculer vers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimeRangeComboBox</name>
    <message>
        <source>%1 à %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>à</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>ToolBarOptionsMenu</name>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy logs to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API de DEV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalidate cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransferPage</name>
    <message>
        <source>Transférer vers un contact</source>
        <translation>Transférer vers</translation>
    </message>
    <message>
        <source>Transfert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsageStatsCard</name>
    <message>
        <source>Restant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Au %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff reste du monde</source>
        <translation>Coupure en roaming - Reste du monde</translation>
    </message>
    <message>
        <source>Cutoff Europe élargie / USA / Canada</source>
        <translation>Coupure en roaming - Europe élargie / États-Unis / Canada</translation>
    </message>
    <message>
        <source>Fair-use national / Europe</source>
        <translation>Débit réduit au-delà - National / Europe</translation>
    </message>
    <message>
        <source>Restant :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dernière utilisation :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date de renouvellement :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UsageStatsPage</name>
    <message>
        <source>Consommations restantes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Veldo</name>
    <message>
        <source>Annuaire perso</source>
        <translation>Annuaire personnel</translation>
    </message>
    <message>
        <source>Annuaire pro</source>
        <translation>Annuaire partagé</translation>
    </message>
    <message>
        <source>En %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>De %1 à %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>%1 le %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>Le %1</source>
        <translation>Le %1</translation>
    </message>
    <message>
        <source>%1 du %2 au %3</source>
        <translation>%1 du %2 au %3</translation>
    </message>
    <message>
        <source>Du %1 au %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>%1 toute la journée</source>
        <translation>%1 toute la journée</translation>
    </message>
    <message>
        <source>Toute la journée</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>%1 de %2 à %3</source>
        <translation>%1 de %2 à %3</translation>
    </message>
    <message>
        <source>Appel entrant</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <source>Appel de %1</source>
        <translation>Appel de %1</translation>
    </message>
    <message>
        <source>Appel impossible : </source>
        <translation>Appel impossible : </translation>
    </message>
    <message>
        <source>SMS à %1</source>
        <translation>SMS à %1</translation>
    </message>
    <message>
        <source>Envoi de sms de %1</source>
        <translation>Envoi de sms de %1</translation>
    </message>
    <message>
        <source>Envoi SMS impossible : </source>
        <translation>Envoi SMS impossible : </translation>
    </message>
    <message>
        <source>Envoi du signalement</source>
        <translation>Envoi du signalement</translation>
    </message>
    <message>
        <source>Envoi du signalement impossible : </source>
        <translation>Envoi du signalement impossible : </translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été bloqué</source>
        <translation>Le numéro %1 a bien été bloqué</translation>
    </message>
    <message>
        <source>Le numéro %1 a bien été débloqué</source>
        <translation>Le numéro %1 a bien été débloqué</translation>
    </message>
    <message>
        <source>Erreur de blocage du numéro %1</source>
        <translation>Erreur de blocage du numéro %1</translation>
    </message>
    <message>
        <source>Erreur de déblocage du numéro %1</source>
        <translation>Erreur de déblocage du numéro %1</translation>
    </message>
    <message>
        <source>Annuaire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déconnexion impossible</source>
        <translation type="unfinished"></translation>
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

Pour rejoindre la conférence, appelez le 8000 (gratuit) depuis une ligne Veldo, ou le +33 1 99 00 80 00 (prix d&apos;un appel local) depuis tout autre téléphone.
Saisissez les 4 derniers chiffres du numéro de l&apos;organisateur (%4) puis le code d&apos;accès suivant : %5

Organisateur : pour ouvrir la conférence, appelez le 8000 depuis votre ligne %4 et saisissez le code d&apos;accès %5.</translation>
    </message>
    <message>
        <source>Description conférence WQ[...]%1 %2 %3 %4 %5</source>
        <translation>Description de la conférence : %1
Organisateur : %2 (%3)

Pour rejoindre la conférence, appelez le 8000 (gratuit) depuis une ligne Zarvo, ou le +33 1 99 00 80 00 (prix d&apos;un appel local) depuis tout autre téléphone.
Saisissez les 4 derniers chiffres du numéro de l&apos;organisateur (%4) puis le code d&apos;accès suivant : %5

Organisateur : pour ouvrir la conférence, appelez le 8000 depuis votre ligne %4 et saisissez le code d&apos;accès %5.</translation>
    </message>
</context>
<context>
    <name>VersionUpdatePage</name>
    <message>
        <source>Mise à jour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre version du %1 (%2) est obsolète, veuillez le mettre à jour à la dernière version (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une nouvelle version du %1 (%2) est disponible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veuillez contacter votre administrateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Télécharger la dernière version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation type="unfinished"></translation>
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
        <source>Pas d&apos;annonce sélectionnée</source>
        <translation>Pas d&apos;annonce sélectionnée</translation>
    </message>
    <message>
        <source>Pas de music sélectionnée</source>
        <translation>Pas d&apos;annonce sélectionnée</translation>
    </message>
    <message>
        <source>Messages vocaux</source>
        <translation>Messages vocaux</translation>
    </message>
    <message>
        <source>Pas d&apos;adresse email de réception</source>
        <translation>Pas d&apos;adresse email de réception</translation>
    </message>
    <message>
        <source>Messages d&apos;instruction</source>
        <translation>Messages d&apos;instruction</translation>
    </message>
    <message>
        <source>Activer les instructions[...]</source>
        <translation>Activer les instructions (lues au correspondant avant qu&apos;il ne laisse un message)</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
        <translation>Appliquer à d&apos;autres services</translation>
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
        <source>Erreur de récupération de la music d&apos;annonce</source>
        <translation>Erreur de récupération de l&apos;annonce</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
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
    <message>
        <source>message.wav</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>Appel en cours : %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appels en cours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Votre session a expiré. Veuillez vous reconnecter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texte copié dans le presse-papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechercher un contact</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
