<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>Preparing the GPS receiver</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>Downloading the assisted-GPS data</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>Sending to KV-70: packet %1 of %2</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>Finishing</translation>
    </message>
</context>
</TS>
