<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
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
    <name>FeedbackPage</name>
    <message>
        <source>Formulaire de retour</source>
        <translation>Feedback</translation>
    </message>
</context>
<context>
    <name>MainDrawer</name>
    <message>
        <source>Formulaire de retour</source>
        <translation>Feedback</translation>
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
</TS>
