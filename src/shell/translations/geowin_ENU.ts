<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>Set the clock from a photo</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>The photo cannot be shown.</translation>
    </message>
</context>
</TS>
