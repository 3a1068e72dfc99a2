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
    <name>CallDialog</name>
    <message>
        <source>Appeler</source>
        <translation type="unfinished"></translation>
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
    <name>ErrorDialog</name>
    <message>
        <source>Erreur</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IncomingCallCard</name>
    <message>
        <source>Appel entrant</source>
        <translation type="unfinished">Appel entrant</translation>
    </message>
    <message>
        <source>sur %1</source>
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
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Rechercher un contact</source>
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
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>De %1 à %2</translation>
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
        <translation type="unfinished"></translation>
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
