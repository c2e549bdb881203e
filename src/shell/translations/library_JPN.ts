<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>%1 件の記録はすべてライブラリに保存済みです</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>%1 件の記録がまだライブラリにありません</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <comment>2472</comment>
        <translation>ライブラリ：新しい記録 %1 件、トリップ %2 件</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>このファイルはトリップライブラリではありません：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>このトリップライブラリは新しいバージョンのプログラムで作成されています：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>このトリップライブラリは破損しています：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>トリップライブラリを使用できません：</translation>
    </message>
    <message>
        <source>Library Map</source>
        <comment>2477</comment>
        <translation>ライブラリの地図</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>トリップ</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>所要時間</translation>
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
        <translation>累積上昇</translation>
    </message>
    <message>
        <source>Descent</source>
        <translation>累積下降</translation>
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
        <translation>記録数</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>Export to KML...</source>
        <translation>KML にエクスポート...</translation>
    </message>
    <message>
        <source>Export to GPX...</source>
        <translation>GPX にエクスポート...</translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>CSV にエクスポート...</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>トリップを削除</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>トリップ %1 件、記録 %2 件</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?
The trip cannot be brought back unless the unit still holds it.</source>
        <translation>%2 のトリップ %1（記録 %3 件）をライブラリから削除しますか？
本体にまだ残っていない限り、元に戻せません。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Library...</source>
        <translation>ライブラリ...</translation>
    </message>
</context>
</TS>
