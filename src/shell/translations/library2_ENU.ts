<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>The library is read-only: it can be read but not changed</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>The trip library is sound: </translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>%1 records were expected, %2 were found</translation>
    </message>
</context>
</TS>
