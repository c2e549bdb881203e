<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show all on map</source>
        <translation>在地圖上顯示全部</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>尚無行程。連接裝置並同步後，記錄器中的行程會保存在這裡。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 個月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 次行程</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2，移動 %3</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Trips that passed here</source>
        <translation>經過此處的行程</translation>
    </message>
</context>
</TS>
