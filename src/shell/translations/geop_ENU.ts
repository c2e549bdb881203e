<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>the clocks went back at that hour</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>the clocks skipped that hour</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>read-only</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>first of the two: before the clocks went back</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>second of the two: after the clocks went back</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>written into %1 instead: the photo would have lost %2 of its Exif tags</translation>
    </message>
</context>
</TS>
