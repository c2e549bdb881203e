<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>檔案中的時間無法保留（早於 2000 年或晚於 2085 年 3 月）：所有點均使用儲存時的時間。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>路線中有一個點不是有效的位置。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>檔案中沒有該名稱或編號的路線或軌跡。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>無法將檔案轉換為 GPX。</translation>
    </message>
    <message>
        <source>Import Route</source>
        <comment>2324</comment>
        <translation>匯入路線</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Import Route (GPX, KML…)</source>
        <translation>匯入路線（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>匯入路線</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>路線與軌跡</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>track</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2，%3 個點）</translation>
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
        <translation>保留的點</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 公尺</translation>
    </message>
    <message>
        <source>Planned track %1 holds a track. Replace it?</source>
        <translation>計畫軌跡 %1 中已有軌跡。要取代嗎？</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>要匯入哪條路線或軌跡？</translation>
    </message>
</context>
</TS>
