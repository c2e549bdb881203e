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
        <source>Export to GPX first…</source>
        <translation>先に GPX にエクスポート…</translation>
    </message>
</context>
</TS>
