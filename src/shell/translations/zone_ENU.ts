<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1, from the track</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1, from the photo</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1, the computer&apos;s zone</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>the unit&apos;s position there is impossible, so its zone is unknown</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>From the track (where the unit was)</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>The computer&apos;s zone (%1)</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>The unit&apos;s zone (GMT%1)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</translation>
    </message>
</context>
</TS>
