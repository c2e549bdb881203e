<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>The route holds a point that is not a valid position.</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>The file holds no route or track of that name or number.</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>The file could not be converted to GPX.</translation>
    </message>
    <message>
        <source>Import Route</source>
        <comment>2324</comment>
        <translation>Import Route</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Import Route (GPX, KML…)</source>
        <translation>Import Route (GPX, KML…)</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>Import Route</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>Routes and tracks</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>track</source>
        <translation>track</translation>
    </message>
    <message>
        <source>route</source>
        <translation>route</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1 (%2, %3 points)</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>Points kept</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>Largest deviation</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Planned track %1 holds a track. Replace it?</source>
        <translation>Planned track %1 holds a track. Replace it?</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>Which route or track?</translation>
    </message>
</context>
</TS>
