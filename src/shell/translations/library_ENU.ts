<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>All %1 records are in the library</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>%1 records are not in the library yet</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <comment>2472</comment>
        <translation>Library: %1 new records, %2 trips</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>This file is not a trip library: </translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>This trip library was written by a newer version of the program: </translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>This trip library is damaged: </translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>Failed to use the trip library: </translation>
    </message>
    <message>
        <source>Library Map</source>
        <comment>2477</comment>
        <translation>Library Map</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Moving time</source>
        <translation>Moving time</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>Descent</translation>
    </message>
    <message>
        <source>Maximum speed</source>
        <translation>Maximum speed</translation>
    </message>
    <message>
        <source>Average speed</source>
        <translation>Average speed</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Export to KML...</source>
        <translation>Export to KML...</translation>
    </message>
    <message>
        <source>Export to GPX...</source>
        <translation>Export to GPX...</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>Delete trip</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 trips, %2 records</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?
The trip cannot be brought back unless the unit still holds it.</source>
        <translation>Delete trip %1 of %2 (%3 records) from the library?
The trip cannot be brought back unless the unit still holds it.</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Library...</source>
        <translation>Library...</translation>
    </message>
</context>
</TS>
