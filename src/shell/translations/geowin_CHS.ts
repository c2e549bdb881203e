<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>根据照片校准时钟</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>照片中时钟显示的时间 (YYYY-MM-DDTHH:MM:SS)：</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>无法显示这张照片。</translation>
    </message>
</context>
</TS>
