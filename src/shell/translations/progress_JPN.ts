<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>GPS 受信機を準備しています</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>AGPS データをダウンロードしています</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>KV-70 に送信中：パケット %1 / %2</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>終了処理中</translation>
    </message>
</context>
</TS>
