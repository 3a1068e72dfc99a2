<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Déconnexion</source>
        <translation>Se déconnecter</translation>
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
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Connexion impossible
Vérifiez votre connexion internet</source>
        <translation>Connexion impossible
Vérifiez votre connexion à Internet</translation>
    </message>
</context>
</TS>
