<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>KV-70 の計画トラック %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>KV-70 のアクティブトラック %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 の計画トラック %1 にはすでにトラックがあります。置き換えますか？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>KV-70 のデータロガーを削除しますか？</translation>
    </message>
</context>
<context>
    <name>kv::UnitSummary</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 マイル</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 ポイント</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 ポイント</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 件の記録</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 件の記録</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Export the active tracks</source>
        <translation>アクティブトラックのエクスポート</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>データロガーのエクスポート</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>選択したトリップのエクスポート</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>アクティブトラック %1 を生データにエクスポート</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>計画トラック %1 を生データにエクスポート</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先に GPX にエクスポート…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>設定の変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>今すぐ KVconfig を再起動しますか？</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML ファイル (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX ファイル (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA テキストファイル (*.txt)</translation>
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
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
</TS>
