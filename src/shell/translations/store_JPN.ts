<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地図タイルの保存ファイルが壊れていたため、名前を変えて退避し、新しく作成しました：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>このファイルは本プログラムの地図タイル保存ファイルではありません。ファイルはそのままにし、地図タイルは保存しません：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>この地図タイル保存ファイルは新しいバージョンのプログラムで作成されています。ファイルはそのままにし、地図タイルは保存しません：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地図タイルの保存ファイルが壊れています：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 にトリップライブラリがありません</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>このトリップは表示された後に変わりました。以下が現在の内容です。</translation>
    </message>
</context>
</TS>
