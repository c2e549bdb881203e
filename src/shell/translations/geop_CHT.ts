<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>該時段時鐘往回撥過（同一時刻出現了兩次）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>該時段時鐘往前撥過（此時刻並不存在）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>兩次中的第一次：時鐘回撥之前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>兩次中的第二次：時鐘回撥之後</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>已改為寫入 %1：直接寫入相片會遺失其中 %2 個 Exif 標籤</translation>
    </message>
</context>
</TS>
