<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>Delete planned track %1 on the KV-70?</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>Delete active track %1 on the KV-70?</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>Planned track %1 on the KV-70 already holds a track. Replace it?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>Delete the data logger on the KV-70?</translation>
    </message>
</context>
<context>
    <name>kv::UnitSummary</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Export the active tracks</source>
        <translation>Export the active tracks</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>Export the data logger</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>Export the chosen trips</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>Export active track %1 as raw data</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>Export planned track %1 as raw data</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>Export to GPX first…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>Your changes to the settings were not saved.</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>Restart KVconfig now?</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML files (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX files (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>Minimum Speed</source>
        <translation>Minimum Speed</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distances in</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
</TS>
