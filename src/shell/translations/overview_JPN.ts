<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show all on map</source>
        <translation>すべてを地図に表示</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>まだトリップがありません。機器を接続して同期すると、ロガーのトリップがここに保存されます。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>過去 12 か月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 件のトリップ</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2、移動 %3</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Trips that passed here</source>
        <translation>ここを通ったトリップ</translation>
    </message>
</context>
</TS>
