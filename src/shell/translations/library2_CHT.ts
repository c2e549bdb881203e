<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>軌跡庫為唯讀：可以讀取，但無法修改</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>軌跡庫完好無損：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>應有 %1 筆記錄，實際找到 %2 筆</translation>
    </message>
</context>
</TS>
