<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 未回报其设置，未保存任何内容。</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>未回报</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 未回报数据记录器中的记录数。</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 未回报所请求的全部信息。</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <comment>2104</comment>
        <translation>用户名最多 7 个字符。</translation>
    </message>
</context>
</TS>
