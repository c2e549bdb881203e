<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>The KV-70 was disconnected before anything was written to it.</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Putting the photos back…</source>
        <translation>Putting the photos back…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>Writing positions into the photos…</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>Add the new records of the connected KV-70 to the library</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Sync Library</source>
        <translation>Sync Library</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig is still working. Stop it and quit?</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>What is done by then is kept: the work ends after its current step.</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>Data logger: syncing with the library…</translation>
    </message>
</context>
</TS>
