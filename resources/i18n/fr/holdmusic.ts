<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>HoldMusicPage</name>
    <message>
        <source>Musique d'attente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pas de music d'attente</source>
        <translation>Pas de musique d'attente</translation>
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
        <source>Erreur de récupération de la liste de music d'attente</source>
        <translation>Erreur de récupération de la liste des musiques d'attente</translation>
    </message>
    <message>
        <source>Incapable de jouer la music d'attente</source>
        <translation>Impossible de jouer la musique d'attente</translation>
    </message>
    <message>
        <source>Unable to save hold music</source>
        <translation>Impossible d'enregistrer la musique d'attente</translation>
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
</TS>
