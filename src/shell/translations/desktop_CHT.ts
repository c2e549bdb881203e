<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的規劃軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的活動軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 上的規劃軌跡 %1 已有軌跡。要取代它嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>要刪除 KV-70 上的資料記錄器內容嗎？</translation>
    </message>
</context>
<context>
    <name>kv::UnitSummary</name>
    <message>
        <source>%1 km</source>
        <translation>%1 公里</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 英里</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 個點</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 個點</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 筆記錄</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 筆記錄</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Export to GPX first…</source>
        <translation>先匯出為 GPX…</translation>
    </message>
</context>
</TS>
