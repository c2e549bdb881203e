<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>正在準備 GPS 接收器</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>正在下載 AGPS 輔助資料</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>正在傳送至 KV-70：第 %1 個封包，共 %2 個</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>正在收尾</translation>
    </message>
</context>
</TS>
