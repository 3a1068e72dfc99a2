<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>MetricsPage</name>
    <message>
        <source>Indicateurs d'activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Données mises à jour le</source>
        <translation>Data updated on</translation>
    </message>
    <message>
        <source>Données mises à jour le %1 à %2</source>
        <translation>Data updated on %1 at %2</translation>
    </message>
    <message>
        <source>Appels émis</source>
        <translation>Outgoing calls</translation>
    </message>
    <message>
        <source>Appels reçus</source>
        <translation>Incoming calls</translation>
    </message>
    <message>
        <source>SMS émis</source>
        <translation>Sent SMS</translation>
    </message>
    <message>
        <source>Données mobiles échangées</source>
        <translation>Mobile data</translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Total call duration</translation>
    </message>
    <message>
        <source>Nombre total d'appels</source>
        <translation>Total call number</translation>
    </message>
    <message>
        <source>Nombre total d'appels non répondus</source>
        <translation>Total unanswered call number</translation>
    </message>
    <message>
        <source>Nombre total d'appels manqués</source>
        <translation>Total missed call number</translation>
    </message>
    <message>
        <source>Nombre total de SMS</source>
        <translation>Total sent SMS number</translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation>Total data volume</translation>
    </message>
    <message>
        <source>Aujourd'hui</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Hier</source>
        <translation>Yesterday</translation>
    </message>
    <message>
        <source>Mois en cours</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>30 derniers jours</source>
        <translation>Last 30 days</translation>
    </message>
    <message>
        <source>Personnalisé</source>
        <translation>Customed</translation>
    </message>
    <message>
        <source>Date de début</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Date de fin</source>
        <translation>End date</translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation>Refresh failed</translation>
    </message>
</context>
<context>
    <name>MetricsPeriodLabel</name>
    <message>
        <source>Période du %1 au %2</source>
        <translation>Period from %1 to %2</translation>
    </message>
</context>
<context>
    <name>MetricsGraphPage</name>
    <message>
        <source>Indicateurs d'activité</source>
        <translation>Activity monitor</translation>
    </message>
    <message>
        <source>Nombre d'appels</source>
        <translation>Call number</translation>
    </message>
    <message>
        <source>Appels répondus</source>
        <translation>Answered calls</translation>
    </message>
    <message>
        <source>Appels non répondus</source>
        <translation>Unanswered calls</translation>
    </message>
    <message>
        <source>Appels manqués</source>
        <translation>Missed calls</translation>
    </message>
    <message>
        <source>Durée totale des appels</source>
        <translation>Call duration</translation>
    </message>
    <message>
        <source>Durée</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Nombre de SMS</source>
        <translation>SMS number</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Volume total de données</source>
        <translation>Total data volume</translation>
    </message>
    <message>
        <source>Ko</source>
        <translation>KB</translation>
    </message>
</context>
<context>
    <name>UsageStatsPage</name>
    <message>
        <source>Consommations restantes</source>
        <translation>Remaining usage</translation>
    </message>
    <message>
        <source>Actualisation impossible</source>
        <translation>Refresh failed</translation>
    </message>
</context>
<context>
    <name>UsageStatsCard</name>
    <message>
        <source>Cutoff reste du monde</source>
        <translation>Cutoff - Rest of the world</translation>
    </message>
    <message>
        <source>Cutoff Europe élargie / USA / Canada</source>
        <translation>Cutoff - Extended Europe / USA / Canada</translation>
    </message>
    <message>
        <source>Fair-use national / Europe</source>
        <translation>Fair-use - National / Europe</translation>
    </message>
    <message>
        <source>Au %1</source>
        <translation>As of %1</translation>
    </message>
    <message>
        <source>Restant :</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>Dernière utilisation :</source>
        <translation>Last usage:</translation>
    </message>
    <message>
        <source>Date de renouvellement :</source>
        <translation>Restart date:</translation>
    </message>
    <message>
        <source>Restant</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>Consommé</source>
        <translation>Used</translation>
    </message>
</context>
</TS>
