<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>HoldMusicPage</name>
    <message>
        <source>Musique d'attente</source>
        <translation>On hold music</translation>
    </message>
    <message>
        <source>Pas de music d'attente</source>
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
        <source>Erreur de récupération de la liste de music d'attente</source>
        <translation>Error while getting the music list</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d'attente</source>
        <translation>Unable to play the music</translation>
    </message>
    <message>
        <source>Unable to save hold music</source>
        <translation>Unable to apply the music</translation>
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
</TS>
