<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（トラックから）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（写真から）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（このコンピューターのタイムゾーン）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>その時刻の本機の位置が不正なため、タイムゾーンがわかりません</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>タイムゾーン境界データ (c) OpenStreetMap 寄稿者、Open Database License (ODbL) に基づきます。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>トラックから（本機がいた場所）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>このコンピューターのタイムゾーン（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>本機のタイムゾーン（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>ほとんどの写真がトリップの間に入ります。カメラのタイムゾーンか時計がずれている可能性があります。UTC%1 なら %3 枚中 %2 枚の位置が決まります。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>ほとんどの写真がトリップの間に入ります。カメラのタイムゾーンか時計がずれている可能性があります。</translation>
    </message>
</context>
</TS>
