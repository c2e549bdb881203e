<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>轨迹库为只读：可以读取，但不能修改</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>轨迹库完好无损：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>应有 %1 条记录，实际找到 %2 条</translation>
    </message>
</context>
</TS>
