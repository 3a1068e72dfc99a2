<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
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
</TS>
