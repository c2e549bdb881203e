<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <comment>2150</comment>
        <translation>無法讀取設定檔，將使用內建的伺服器位址。</translation>
    </message>
</context>
</TS>
