<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（根据轨迹）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（根据照片）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（本机时区）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>设备在该时刻的位置无效，无法确定时区</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>时区边界数据 (c) OpenStreetMap 贡献者，依开放数据库许可协议 (ODbL) 提供。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>根据轨迹（设备所在地）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>本机时区（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>设备的时区（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>大多数照片落在行程之间：相机的时区或时钟可能不对。若按 UTC%1，%3 张照片中有 %2 张可以定位。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>大多数照片落在行程之间：相机的时区或时钟可能不对。</translation>
    </message>
</context>
</TS>
