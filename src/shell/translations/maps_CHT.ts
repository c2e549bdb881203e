<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>已取代離線地圖：%1（%2 個圖磚，縮放層級 %3 至 %4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>已有名為 %1 的離線地圖，未加入任何內容。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>如需取代，請使用 --replace。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>已移除離線地圖：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>沒有名稱或編號為 %1 的離線地圖。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>無法移除離線地圖：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>尚無離線地圖。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Offline Maps…</source>
        <translation>離線地圖…</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>已有名為「%1」的離線地圖。要取代它嗎？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>現有：%1 個圖磚，縮放層級 %2 至 %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>此檔案：%1 個圖磚，縮放層級 %2 至 %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>離線地圖</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放層級</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>版權資訊</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>加入...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 個圖磚，%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>要從這台電腦移除離線地圖「%1」嗎？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>正在移除離線地圖...</translation>
    </message>
</context>
</TS>
