<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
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
</TS>
