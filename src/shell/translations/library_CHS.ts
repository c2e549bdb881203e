<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>全部 %1 条记录都已在轨迹库中</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>还有 %1 条记录不在轨迹库中</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <comment>2472</comment>
        <translation>轨迹库：新增 %1 条记录，共 %2 段行程</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>此文件不是轨迹库：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>此轨迹库由更新版本的程序写入：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>此轨迹库已损坏：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>无法使用轨迹库：</translation>
    </message>
    <message>
        <source>Library Map</source>
        <comment>2477</comment>
        <translation>轨迹库地图</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>轨迹库</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Moving time</source>
        <translation>移动时间</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距离</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>累计爬升</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>累计下降</translation>
    </message>
    <message>
        <source>Maximum speed</source>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Average speed</source>
        <translation>平均速度</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Export to KML...</source>
        <translation>导出为 KML...</translation>
    </message>
    <message>
        <source>Export to GPX...</source>
        <translation>导出为 GPX...</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>导出为 CSV...</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>删除行程</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 段行程，%2 条记录</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?
The trip cannot be brought back unless the unit still holds it.</source>
        <translation>要从轨迹库中删除 %2 的行程 %1（%3 条记录）吗？
除非设备中仍保存着该行程，否则将无法恢复。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Library...</source>
        <translation>轨迹库...</translation>
    </message>
</context>
</TS>
