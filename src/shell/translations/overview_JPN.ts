<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>記録間隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>記録する最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>POI</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>POI %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>POIを設定…</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>アクティブトラック</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>計画トラック</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>インポート…</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>生データ…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>生データファイルにエクスポート</translation>
    </message>
    <message>
        <source>Read from KV-70</source>
        <translation>KV-70 から読み込む</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録数</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>最初の記録</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最後の記録</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>メモリ使用量</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>本体から報告なし</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（ユーザー名なし）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（ユーザー名の報告なし）</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>まだ本体から読み込んでいません</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 件）</translation>
    </message>
</context>
</TS>
