<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>MetricsPage</name>
    <message>
        <source>Durée totale des appels</source>
        <translation>Durée des appels</translation>
    </message>
</context>
<context>
    <name>MetricsGraphPage</name>
    <message>
        <source>Durée totale des appels</source>
        <translation>Durée des appels</translation>
    </message>
</context>
<context>
    <name>UsageStatsCard</name>
    <message>
        <source>Cutoff reste du monde</source>
        <translation>Coupure en roaming - Reste du monde</translation>
    </message>
    <message>
        <source>Cutoff Europe élargie / USA / Canada</source>
        <translation>Coupure en roaming - Europe élargie / États-Unis / Canada</translation>
    </message>
    <message>
        <source>Fair-use national / Europe</source>
        <translation>Débit réduit au-delà - National / Europe</translation>
    </message>
</context>
</TS>
