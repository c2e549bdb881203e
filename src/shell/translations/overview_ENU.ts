<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distances in</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>Logging interval</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>Logging minimum speed</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>Points of interest</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>POI %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>Set POI…</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>Active tracks</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>Planned tracks</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>Raw data…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>Export to a raw data file</translation>
    </message>
    <message>
        <source>Read from KV-70</source>
        <translation>Read from KV-70</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>Memory used</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>Not reported by the unit</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>(no user name)</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>(user name not reported)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>Not read from the unit yet</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1% of %2 records</translation>
    </message>
</context>
</TS>
