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
        <source>Export the active tracks</source>
        <translation>导出活动轨迹</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>导出数据记录器</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>导出所选行程</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>将活动轨迹 %1 导出为原始数据</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>将规划轨迹 %1 导出为原始数据</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先导出为 GPX…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨迹 %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>您对设置所做的更改未保存。</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>要立即重新启动 KVconfig 吗？</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML 文件 (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 文件 (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA 文本文件 (*.txt)</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距离单位</translation>
    </message>
    <message>
        <source>km</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
</TS>
