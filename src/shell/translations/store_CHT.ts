<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地圖圖磚快取已損毀，已將其改名移開並另建新檔：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>此檔案不是本程式的地圖圖磚快取。檔案保持原狀，地圖圖磚將不會被保存：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>此地圖圖磚快取由較新版本的程式寫入。檔案保持原狀，地圖圖磚將不會被保存：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地圖圖磚快取已損毀：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 處沒有軌跡庫</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>該行程在顯示之後已有變動；以下是它目前的數據。</translation>
    </message>
</context>
</TS>
