<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MainWindow</name>
    <message>
        <source>O-VIK Config</source>
        <translation>O-Vik Config (français)</translation>
    </message>
    <message>
        <source>DCT_MOT_VERSION</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>DCT_MOT_FILE</source>
        <translation>Fichier</translation>
    </message>
</context>
</TS>
