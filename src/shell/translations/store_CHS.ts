<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地图瓦片缓存已损坏，已将其改名移开并新建了一个：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>此文件不是本程序的地图瓦片缓存。文件保持原样，地图瓦片将不会被保存：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>此地图瓦片缓存由更新版本的程序写入。文件保持原样，地图瓦片将不会被保存：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地图瓦片缓存已损坏：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 处没有轨迹库</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>该行程在显示之后已发生变化；以下是它现在的数据。</translation>
    </message>
</context>
</TS>
