<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>依相片校正時鐘</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>相片中時鐘顯示的時間 (YYYY-MM-DDTHH:MM:SS)：</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>無法顯示這張相片。</translation>
    </message>
</context>
</TS>
