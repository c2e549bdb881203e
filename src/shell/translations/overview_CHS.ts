<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show all on map</source>
        <translation>在地图上显示全部</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>还没有行程。连接设备并同步后，记录器中的行程会保存在这里。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 个月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 次行程</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2，移动 %3</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Trips that passed here</source>
        <translation>经过此处的行程</translation>
    </message>
</context>
</TS>
