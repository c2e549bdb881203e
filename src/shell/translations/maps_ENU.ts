<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>An offline map named %1 is held already; nothing was added.</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>Use --replace to replace it.</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>Offline map removed: %1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>No offline map is named or numbered %1.</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>The offline map could not be removed: </translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>No offline maps are held.</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Offline Maps…</source>
        <translation>Offline Maps…</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>An offline map named &quot;%1&quot; is held already. Replace it?</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>Held: %1 tiles, zoom %2 to %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>This file: %1 tiles, zoom %2 to %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>Offline Maps</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 tiles, %2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>Remove the offline map &quot;%1&quot; from this computer?</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>Removing the offline map...</translation>
    </message>
</context>
</TS>
