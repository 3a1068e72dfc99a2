<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>SearchPage</name>
    <message>
        <source>Recherche</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Chargement de l'annuaire impossible</source>
        <translation>Could not load the directory</translation>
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
        <source>Chargement de l'annuaire impossible</source>
        <translation>Could not load the directory</translation>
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
</TS>
