<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>View Data Logger</source>
        <comment>2370</comment>
        <translation>データロガーを表示</translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>2371</comment>
        <translation>トリップ</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2372</comment>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>2373</comment>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Moving time</source>
        <comment>2374</comment>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Ascent</source>
        <comment>2375</comment>
        <translation>累積上昇</translation>
    </message>
    <message>
        <source>Descent</source>
        <comment>2376</comment>
        <translation>累積下降</translation>
    </message>
    <message>
        <source>Max. speed</source>
        <comment>2377</comment>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Avg. speed</source>
        <comment>2378</comment>
        <translation>平均移動速度</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>2379</comment>
        <translation>記録数</translation>
    </message>
    <message>
        <source>Colour by</source>
        <comment>2380</comment>
        <translation>色分け</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>2381</comment>
        <translation>エクスポート</translation>
    </message>
</context>
</TS>
