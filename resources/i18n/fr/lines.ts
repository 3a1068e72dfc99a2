<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>ServicesEditPage</name>
    <message>
        <source>Configuration avancée</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Indicateurs d&apos;activité</source>
        <translation>Indicateurs d&apos;activité</translation>
    </message>
    <message>
        <source>Profils de renvoi</source>
        <translation>Profils de renvoi</translation>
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
        <translation>Profils de renvoi</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Liste noire</source>
        <translation>Liste noire</translation>
    </message>
    <message>
        <source>Musique d&apos;attente</source>
        <translation>Musique d&apos;attente</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
</context>
<context>
    <name>ServiceEditPage</name>
    <message>
        <source>Profils de renvoi</source>
        <translation>Profils de renvoi</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout</source>
        <translation>Erreur d&apos;ajout du profil</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout de la règle horaire</source>
        <translation>Erreur d&apos;ajout de la règle horaire</translation>
    </message>
    <message>
        <source>Erreur de suppression</source>
        <translation>Erreur de suppression du profil</translation>
    </message>
    <message>
        <source>Erreur de suppression de la règle horaire</source>
        <translation>Erreur de suppression de la règle horaire</translation>
    </message>
    <message>
        <source>Liste des profils</source>
        <translation>Liste des profils</translation>
    </message>
    <message>
        <source>Règles horaires</source>
        <translation>Règles horaires</translation>
    </message>
    <message>
        <source>Pas de profil personnalisé</source>
        <translation>Pas de profil personnalisé</translation>
    </message>
    <message>
        <source>Suppression de profil</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</source>
        <translation>Etes-vous sûr de vouloir supprimer le profil &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>Suppression de règle horaire</source>
        <translation>Suppression de règle horaire</translation>
    </message>
    <message>
        <source>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</source>
        <translation>Etes-vous sûr de vouloir supprimer la règle horaire associée au profil &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>Nouveau profil</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Nouvelle règle horaire</source>
        <translation>Nouvelle règle horaire</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Profil associé</translation>
    </message>
</context>
<context>
    <name>ServiceProfileListDelegate</name>
    <message>
        <source>Erreur de duplication</source>
        <translation>Erreur de duplication</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleListDelegate</name>
    <message>
        <source>Profil inconnu</source>
        <translation>Profil inconnu</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Erreur de duplication</source>
        <translation>Erreur de duplication</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ServiceProfileEditPage</name>
    <message>
        <source>Modification du profil</source>
        <translation>Modification du profil</translation>
    </message>
    <message>
        <source>%1 seconde(s)</source>
        <translation>%1 seconde(s)</translation>
    </message>
    <message>
        <source>Désactivée</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>Immédiate</source>
        <translation>Immédiate</translation>
    </message>
    <message>
        <source>Décalée de %1 s</source>
        <translation>Décalée de %1 s</translation>
    </message>
    <message>
        <source>Messagerie vocale</source>
        <translation>Messagerie vocale</translation>
    </message>
    <message>
        <source>Autre</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Numéro de l&apos;appelant</source>
        <translation>Numéro de l&apos;appelant</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Nom du profil</source>
        <translation>Nom du profil</translation>
    </message>
    <message>
        <source>Renvoi inconditionnel</source>
        <translation>Renvoyer directement tous les appels</translation>
    </message>
    <message>
        <source>Sonnerie convergente</source>
        <translation>Sonnerie convergente</translation>
    </message>
    <message>
        <source>Durée sonnerie</source>
        <translation>Durée de sonnerie</translation>
    </message>
    <message>
        <source>Renvoi vers</source>
        <translation>Renvoyer vers</translation>
    </message>
    <message>
        <source>ex : 06 12 34 56 78</source>
        <translation>ex. 06 12 34 56 78</translation>
    </message>
    <message>
        <source>En affichant</source>
        <translation>En affichant</translation>
    </message>
    <message>
        <source>Numéro de secours</source>
        <translation>Numéro de secours</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ServiceTimeRuleEditPage</name>
    <message>
        <source>Modification d&apos;une règle horaire</source>
        <translation>Modification d&apos;une règle horaire</translation>
    </message>
    <message>
        <source>Janvier</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Février</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Avril</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Juin</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>Juillet</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>Août</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>Septembre</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>Octobre</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>Décembre</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Lundi</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Mardi</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Mercredi</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Jeudi</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Vendredi</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Samedi</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Dimanche</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 au %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Profil inconnu</source>
        <translation>Profil inconnu</translation>
    </message>
    <message>
        <source>Erreur de mise à jour</source>
        <translation>Erreur de mise à jour</translation>
    </message>
    <message>
        <source>Mois</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Sélectionnez les mois</source>
        <translation>Sélectionnez les mois</translation>
    </message>
    <message>
        <source>Jours dans le mois</source>
        <translation>Jours dans le mois</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans le mois</source>
        <translation>Sélectionnez les jours dans le mois</translation>
    </message>
    <message>
        <source>Jours dans la semaine</source>
        <translation>Jours dans la semaine</translation>
    </message>
    <message>
        <source>Sélectionnez les jours dans la semaine</source>
        <translation>Sélectionnez les jours dans la semaine</translation>
    </message>
    <message>
        <source>Heures dans la journée</source>
        <translation>Heures dans la journée</translation>
    </message>
    <message>
        <source>Journée entière</source>
        <translation>Journée entière</translation>
    </message>
    <message>
        <source>Profil associé</source>
        <translation>Profil associé</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>BlacklistPage</name>
    <message>
        <source>Liste noire</source>
        <translation>Liste noire</translation>
    </message>
    <message>
        <source>Erreur de récupération de la liste noire</source>
        <translation>Erreur de récupération de la liste noire</translation>
    </message>
    <message>
        <source>Erreur d&apos;ajout dans la liste noire</source>
        <translation>Erreur d&apos;ajout du numéro à la liste noire</translation>
    </message>
    <message>
        <source>Erreur de suppression de %1</source>
        <translation>Erreur lors du retrait du %1</translation>
    </message>
    <message>
        <source>Erreur d&apos;activation de blocage des appels anonyme</source>
        <translation>Erreur d&apos;ajout à la liste noire des appels anonymes</translation>
    </message>
    <message>
        <source>Erreur de duplication de la liste noir</source>
        <translation>Erreur de duplication de la liste noire</translation>
    </message>
    <message>
        <source>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court</source>
        <translation>Vous pouvez mettre jusqu&apos;à 20 numéros dans la liste noire et y inclure les appels anonymes ou présentant un numéro court.</translation>
    </message>
    <message>
        <source>Numéro</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Inclure les appels anonymes</source>
        <translation>Inclure les appels anonymes</translation>
    </message>
    <message>
        <source>Appliquer à d&apos;autres services</source>
        <translation>Appliquer à d&apos;autres services</translation>
    </message>
</context>
<context>
    <name>BlackedNumberForm</name>
    <message>
        <source>Ajouter un numéro</source>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>ANNULER</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>SmsPage</name>
    <message>
        <source>Expéditeur personnalisé</source>
        <translation>Expéditeur personnalisé</translation>
    </message>
    <message>
        <source>SAUVEGARDER</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Erreur de personnalisation de l&apos;éxpéditeur</source>
        <translation>Erreur de personnalisation de l&apos;éxpéditeur</translation>
    </message>
</context>
</TS>
