<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <comment>2150</comment>
        <translation>无法读取设置文件，将使用内置的服务器地址。</translation>
    </message>
</context>
</TS>
