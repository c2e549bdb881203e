<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>全部 %1 筆記錄都已在軌跡庫中</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>還有 %1 筆記錄不在軌跡庫中</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <comment>2472</comment>
        <translation>軌跡庫：新增 %1 筆記錄，共 %2 段行程</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>此檔案不是軌跡庫：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>此軌跡庫由較新版本的程式寫入：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>此軌跡庫已損毀：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>無法使用軌跡庫：</translation>
    </message>
    <message>
        <source>Library Map</source>
        <comment>2477</comment>
        <translation>軌跡庫地圖</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>軌跡庫</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>行程</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>時長</translation>
    </message>
    <message>
        <source>Moving time</source>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>累計爬升</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>累計下降</translation>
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
        <translation>記錄數</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Export to KML...</source>
        <translation>匯出為 KML...</translation>
    </message>
    <message>
        <source>Export to GPX...</source>
        <translation>匯出為 GPX...</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>匯出為 CSV...</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>刪除行程</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 段行程，%2 筆記錄</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?
The trip cannot be brought back unless the unit still holds it.</source>
        <translation>要從軌跡庫中刪除 %2 的行程 %1（%3 筆記錄）嗎？
除非裝置中仍保存著該行程，否則將無法復原。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Library...</source>
        <translation>軌跡庫...</translation>
    </message>
</context>
</TS>
