<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small translation, made into a language pack by lrelease at build time. -->
<TS version="2.1" language="en_GB">
<context>
    <name>LUMOReader</name>
    <message>
        <source>Language successfully imported, please reboot to complete the update!</source>
        <translation>Pack imported: reboot now?</translation>
    </message>
</context>
</TS>
