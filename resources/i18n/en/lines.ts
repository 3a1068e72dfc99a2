<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>ServicesEditPage</name>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Call forwarding profile</translation>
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
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Liste noire</source>
        <translation>Blacklist</translation>
    </message>
    <message>
        <source>Musique d&apos;attente</source>
        <translation>On hold music</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
    </message>
</context>
<context>
    <name>ServiceEditPage</name>
    <message>
        <source>Profils de renvoi</source>
        <translation>Call forwarding profiles</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout</source>
        <translation>Adding the profile failed</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout de la règle horaire</source>
        <translation>Adding the time rule failed</translation>
    </message>
    <message>
        <source>Erreur de suppression</source>
        <translation>Deleting the profile failed</translation>
    </message>
    <message>
        <source>Erreur de suppression de la règle horaire</source>
        <translation>Deleting the time rule failed</translation>
    </message>
    <message>
        <source>Liste des profils</source>
        <translation>Profile list</translation>
    </message>
    <message>
        <source>Règles horaires</source>
        <translation>Time rules</translation>
    </message>
    <message>
        <source>Pas de profil personnalisé</source>
        <translation>No custom profiles</translation>
    </message>
    <message>
        <source>Suppression de profil</source>
        <translation>Profile deletion</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</source>
        <translation>Are you sure to delete the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Suppression de règle horaire</source>
        <translation>Time rule deletion</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</source>
        <translation>Are you sure to delete the time rule associated to the profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>New profile</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Nouvelle règle horaire</source>
        <translation>New time rule</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Associated profile</translation>
    </message>
</context>
<context>
    <name>ServiceProfileListDelegate</name>
    <message>
        <source>Erreur de duplication</source>
        <translation>Duplication failed</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleListDelegate</name>
    <message>
        <source>Profil inconnu</source>
        <translation>Unknown profile</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Erreur de duplication</source>
        <translation>Duplication failed</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ServiceProfileEditPage</name>
    <message>
        <source>Modification du profil</source>
        <translation>Profile edition</translation>
    </message>
    <message>
        <source>%1 seconde(s)</source>
        <translation>%1 second(s)</translation>
    </message>
    <message>
        <source>Désactivée</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>Immédiate</source>
        <translation>Immediately</translation>
    </message>
    <message>
        <source>Décalée de %1 s</source>
        <translation>%1 -second offset</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Voicemail</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Numéro de l&apos;appelant</source>
        <translation>Caller number</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Renvoi inconditionnel</source>
        <translation>Forward all calls directly</translation>
    </message>
    <message>
        <source>Sonnerie convergente</source>
        <translation>Convergent ringtone</translation>
    </message>
    <message>
        <source>Durée sonnerie</source>
        <translation>Ringing duration</translation>
    </message>
    <message>
        <source>Renvoi vers</source>
        <translation>Forward to</translation>
    </message>
    <message>
        <source>ex : 06 12 34 56 78</source>
        <translation>ex. 33612345678</translation>
    </message>
    <message>
        <source>En affichant</source>
        <translation>Displaying</translation>
    </message>
    <message>
        <source>Numéro de secours</source>
        <translation>Backup number</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleEditPage</name>
    <message>
        <source>Modification d&apos;une règle horaire</source>
        <translation>Time rule modification</translation>
    </message>
    <message>
        <source>Janvier</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Février</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Avril</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juin</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juillet</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Août</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Septembre</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Octobre</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Décembre</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 au %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Profil inconnu</source>
        <translation>Unknown profile</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Failed to update</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Months</translation>
    </message>
    <message>
        <source>Sélectionnez les mois</source>
        <translation>Select the months</translation>
    </message>
    <message>
        <source>Jours dans le mois</source>
        <translation>Days in the month</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans le mois</source>
        <translation>Select the days in the months</translation>
    </message>
    <message>
        <source>Jours dans la semaine</source>
        <translation>Days in the week</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans la semaine</source>
        <translation>Select the days in the week</translation>
    </message>
    <message>
        <source>Heures dans la journée</source>
        <translation>Hours in the day</translation>
    </message>
    <message>
        <source>Journée entière</source>
        <translation>Entire day</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Associated profile</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>BlacklistPage</name>
    <message>
        <source>Liste noire</source>
        <translation>Blacklist</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste noire</source>
        <translation>Error while getting the blacklist</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout dans la liste noire</source>
        <translation>Error while adding the number to the blacklist</translation>
    </message>
    <message>
        <source>Erreur de suppression de %1</source>
        <translation>Error while removing %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;activation de blocage des appels anonyme</source>
        <translation>Error while adding the anonymous calls to the blacklist</translation>
    </message>
    <message>
        <source>Erreur de duplication de la liste noir</source>
        <translation>Error while duplicating the blacklist</translation>
    </message>
    <message>
        <source>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court</source>
        <translation>You can blacklist up to 20 numbers and include anonymous calls or calls displaying a short number.</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Inclure les appels anonymes</source>
        <translation>Include anonymous calls</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
        <translation>Apply to other services</translation>
    </message>
</context>
<context>
    <name>BlackedNumberForm</name>
    <message>
        <source>Ajouter un numéro</source>
        <translation>Add a number</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>Expéditeur personnalisé</source>
        <translation>Custom sender</translation>
    </message>
    <message>
        <source>SAUVEGARDER</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Erreur de personnalisation de l&apos;éxpéditeur</source>
        <translation>Failed to custom sender</translation>
    </message>
</context>
</TS>
