<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>VeldoVariableContext</name>
    <message>
        <source>Veldo Orbiq</source>
        <translation>Orbiq</translation>
    </message>
    <message>
        <source>Zarvo</source>
        <translation>Zarvo</translation>
    </message>
    <message>
        <source>Mentions légales Veldo[...]</source>
        <translation>Orbiq is published by Veldo.
© Veldo. All rights reserved.
Calls, SMS and services are billed according to your Veldo subscription.</translation>
    </message>
    <message>
        <source>Mentions légales WQ[...]</source>
        <translation>Zarvo is published by Zarvo.
© Zarvo. All rights reserved.
Calls, SMS and services are billed according to your Zarvo subscription.</translation>
    </message>
    <message>
        <source>Description conférence Veldo[...]%1 %2 %3 %4 %5</source>
        <translation>Conference description: %1
Organizer: %2 (%3)

To join the conference, call 8000 (free) from a Veldo line, or +33 1 99 00 80 00 (local-call rate) from any other phone.
Enter the last 4 digits of the organizer number (%4) then the following access code: %5

Organizer: to open the conference, call 8000 from your line %4 and enter the access code %5.</translation>
    </message>
    <message>
        <source>Description conférence WQ[...]%1 %2 %3 %4 %5</source>
        <translation>Conference description: %1
Organizer: %2 (%3)

To join the conference, call 8000 (free) from a Zarvo line, or +33 1 99 00 80 00 (local-call rate) from any other phone.
Enter the last 4 digits of the organizer number (%4) then the following access code: %5

Organizer: to open the conference, call 8000 from your line %4 and enter the access code %5.</translation>
    </message>
</context>
</TS>
