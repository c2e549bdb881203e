<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>要删除 KV-70 上的规划轨迹 %1 吗？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>要删除 KV-70 上的活动轨迹 %1 吗？</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 上的规划轨迹 %1 中已有轨迹。要替换它吗？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>要删除 KV-70 上的数据记录器内容吗？</translation>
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
        <translation>1 个点</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 条记录</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 条记录</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Export to GPX first…</source>
        <translation>先导出为 GPX…</translation>
    </message>
</context>
</TS>
