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
</context>
<context>
    <name>MainToolBar</name>
    <message>
        <source>Rechercher un contact</source>
        <translation>Search a contact</translation>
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
    <name>RangeGridComboBox</name>
    <message>
        <source>De %1 à %2</source>
        <translation>From %1 To %2</translation>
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
