<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Back up first…</source>
        <translation>先备份…</translation>
    </message>
</context>
</TS>
