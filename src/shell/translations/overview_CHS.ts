<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距离单位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>记录间隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>记录最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>兴趣点</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>兴趣点 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>设置兴趣点…</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>活动轨迹</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>规划轨迹</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨迹 %1</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>原始数据…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>导出为原始数据文件</translation>
    </message>
    <message>
        <source>Read from KV-70</source>
        <translation>从 KV-70 读取</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>数据记录器</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>第一条记录</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最后一条记录</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>已用存储空间</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>设备未报告</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（无用户名）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（设备未报告用户名）</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>尚未从设备读取</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 条记录）</translation>
    </message>
</context>
</TS>
