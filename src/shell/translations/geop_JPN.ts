<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>この時間帯に時計が戻されました（同じ時刻が2回あります）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>この時間帯は時計が進められました（この時刻は存在しません）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>2回のうち1回目：時計が戻される前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>2回のうち2回目：時計が戻された後</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>代わりに %1 に書き込みました：写真に直接書き込むと Exif タグが %2 個失われるためです</translation>
    </message>
</context>
</TS>
