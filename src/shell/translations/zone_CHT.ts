<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（依據軌跡）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（依據照片）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（本機時區）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>裝置在該時刻的位置無效，無法確定時區</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>時區邊界資料 (c) OpenStreetMap 貢獻者，依開放資料庫授權條款 (ODbL) 提供。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>依據軌跡（裝置所在地）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>本機時區（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>裝置的時區（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>大多數照片落在行程之間：相機的時區或時鐘可能不對。若按 UTC%1，%3 張照片中有 %2 張可以定位。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>大多數照片落在行程之間：相機的時區或時鐘可能不對。</translation>
    </message>
</context>
</TS>
