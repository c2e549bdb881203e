<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 未回報其設定，未儲存任何內容。</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>未回報</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 未回報資料記錄器中的記錄筆數。</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 未回報所要求的全部資訊。</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <comment>2104</comment>
        <translation>使用者名稱最多 7 個字元。</translation>
    </message>
</context>
</TS>
