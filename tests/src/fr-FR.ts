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
<context>
    <name>QObject</name>
    <message>
        <source>DCT_MOT_WRITE_OFF_SPEED_OUT_OF_RANGE</source>
        <translation>Écriture coupée : %1 de la page %2 vaut %3 tr/min, hors de la plage de vitesse de l'outil, de %4 à %5 tr/min. Saisissez une vitesse dans cette plage.</translation>
    </message>
</context>
</TS>
