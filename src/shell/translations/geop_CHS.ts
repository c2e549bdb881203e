<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>该时段时钟往回拨过（同一时刻出现了两次）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>该时段时钟往前拨过（此时刻并不存在）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>只读</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>两次中的第一次：时钟回拨之前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>两次中的第二次：时钟回拨之后</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>已改为写入 %1：直接写入照片会丢失其中 %2 个 Exif 标签</translation>
    </message>
</context>
</TS>
