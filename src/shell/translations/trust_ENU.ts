<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 did not report its settings. Nothing was saved.</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>not reported</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 did not report how many records its data logger holds.</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 did not report everything that was asked for.</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <comment>2104</comment>
        <translation>The user name takes at most 7 characters.</translation>
    </message>
</context>
</TS>
