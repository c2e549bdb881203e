<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>The route is in several parts: choose one of them, or join them.</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1, line %2 of %3 (%4, %5 points)</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1, segment %2 of %3 (%4, %5 points)</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1, all %2 lines joined (%3, %4 points)</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1, all %2 segments joined (%3, %4 points)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>Fitting the route to 1000 points…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1 (gaps of %2 not counted)</translation>
    </message>
</context>
</TS>
