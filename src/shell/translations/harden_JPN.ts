<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <comment>2150</comment>
        <translation>設定ファイルを読み込めません。組み込みのサーバーアドレスを使用します。</translation>
    </message>
</context>
</TS>
