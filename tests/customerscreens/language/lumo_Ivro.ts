<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small customer translation, made into lumo_Ivro.qm by lrelease at build time. -->
<TS version="2.1" language="de_CH">
<context>
    <name>selectLanguageWgt</name>
    <message>
        <source>Continue</source>
        <translation>Wiiter</translation>
    </message>
    <message>
        <source>Select the perferred language</source>
        <translation>Wähl dini Sprach</translation>
    </message>
</context>
</TS>
