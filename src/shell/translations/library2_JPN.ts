<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>トリップライブラリは読み取り専用です：読み込めますが、変更はできません</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>トリップライブラリに異常はありません：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>%1 件の記録があるはずですが、見つかったのは %2 件です</translation>
    </message>
</context>
</TS>
