<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>文件中的时间无法保存（早于 2000 年或晚于 2085 年 3 月）：所有点均使用保存时的时间。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>路线中有一个点不是有效的位置。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>文件中没有该名称或编号的路线或轨迹。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>无法将文件转换为 GPX。</translation>
    </message>
    <message>
        <source>Import Route</source>
        <comment>2324</comment>
        <translation>导入路线</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Import Route (GPX, KML…)</source>
        <translation>导入路线（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>导入路线</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>路线和轨迹</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>track</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2，%3 个点）</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 英里</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 公里</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>保留的点</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 米</translation>
    </message>
    <message>
        <source>Planned track %1 holds a track. Replace it?</source>
        <translation>计划轨迹 %1 中已有轨迹。要替换吗？</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>要导入哪条路线或轨迹？</translation>
    </message>
</context>
</TS>
