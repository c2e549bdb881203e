<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>写真から時計を合わせる</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>写真の時計が示している時刻 (YYYY-MM-DDTHH:MM:SS):</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>この写真は表示できません。</translation>
    </message>
</context>
</TS>
