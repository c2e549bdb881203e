<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>已替换离线地图：%1（%2 个瓦片，缩放级别 %3 至 %4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>已有名为 %1 的离线地图，未添加任何内容。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>如需替换，请使用 --replace。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>已删除离线地图：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>没有名称或编号为 %1 的离线地图。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>无法删除离线地图：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>尚无离线地图。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Offline Maps…</source>
        <translation>离线地图…</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>已有名为“%1”的离线地图。要替换它吗？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>现有：%1 个瓦片，缩放级别 %2 至 %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>此文件：%1 个瓦片，缩放级别 %2 至 %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>离线地图</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>版权信息</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 个瓦片，%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>要从这台电脑删除离线地图“%1”吗？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>正在删除离线地图...</translation>
    </message>
</context>
</TS>
