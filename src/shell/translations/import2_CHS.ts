<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>路线中有些点没有时间，或时间不是真实存在的日期：所有点均使用保存时的时间。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>该路线由多个部分组成：请选择其中一个部分，或将它们连接起来。</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 条线，共 %3 条（%4，%5 个点）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 段，共 %3 段（%4，%5 个点）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：连接全部 %2 条线（%3，%4 个点）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：连接全部 %2 段（%3，%4 个点）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>正在将路线精简为 1000 个点…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（未计入各部分之间的 %2）</translation>
    </message>
</context>
</TS>
