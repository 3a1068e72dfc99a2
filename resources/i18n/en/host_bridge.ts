<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>NativeTools</name>
    <message>
        <source>Save File</source>
        <translation>Save file</translation>
    </message>
</context>
</TS>
