<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的規劃軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的活動軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 上的規劃軌跡 %1 已有軌跡。要取代它嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>要刪除 KV-70 上的資料記錄器內容嗎？</translation>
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
        <translation>1 個點</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 個點</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 筆記錄</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 筆記錄</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Export the active tracks</source>
        <translation>匯出活動軌跡</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>匯出資料記錄器</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>匯出所選行程</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>將活動軌跡 %1 匯出為原始資料</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>將規劃軌跡 %1 匯出為原始資料</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先匯出為 GPX…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>軌跡 %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>您對設定所做的變更未儲存。</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>要立即重新啟動 KVconfig 嗎？</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML 檔案 (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 檔案 (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA 文字檔 (*.txt)</translation>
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
        <translation>距離單位</translation>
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
        <translation>在地圖上顯示</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
</TS>
