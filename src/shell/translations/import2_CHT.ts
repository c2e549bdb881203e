<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>路線中有些點沒有時間，或時間不是實際存在的日期：所有點均使用儲存時的時間。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>此路線由多個部分組成：請選擇其中一個部分，或將它們連接起來。</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 條線，共 %3 條（%4，%5 個點）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 段，共 %3 段（%4，%5 個點）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：連接全部 %2 條線（%3，%4 個點）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：連接全部 %2 段（%3，%4 個點）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在讀取 %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>正在將路線精簡為 1000 個點…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（未計入各部分之間的 %2）</translation>
    </message>
</context>
</TS>
