<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>ルートの一部のポイントに時刻がないか、実在しない日付の時刻があります。すべてのポイントに保存時の時刻を使用します。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>このルートは複数の部分に分かれています。いずれか一つを選ぶか、すべてをつなげてください。</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：ライン %2/%3（%4、%5 ポイント）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：セグメント %2/%3（%4、%5 ポイント）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：全 %2 ラインを連結（%3、%4 ポイント）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：全 %2 セグメントを連結（%3、%4 ポイント）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>ルートを 1000 ポイントに間引いています…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（部分間の %2 は含みません）</translation>
    </message>
</context>
</TS>
