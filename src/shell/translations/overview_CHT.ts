<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>變更…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離單位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>記錄間隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>記錄最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>興趣點</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>興趣點 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>設定興趣點…</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>活動軌跡</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>規劃軌跡</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>軌跡 %1</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>匯入…</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>原始資料…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>匯出為原始資料檔</translation>
    </message>
    <message>
        <source>Read from KV-70</source>
        <translation>從 KV-70 讀取</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記錄數</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>第一筆記錄</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最後一筆記錄</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>已用儲存空間</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>裝置未回報</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（無使用者名稱）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（裝置未回報使用者名稱）</translation>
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
        <translation>尚未從裝置讀取</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 筆記錄）</translation>
    </message>
</context>
</TS>
