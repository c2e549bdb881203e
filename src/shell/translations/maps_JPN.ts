<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>オフライン地図を置き換えました：%1（タイル %2 枚、ズーム %3～%4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>%1 という名前のオフライン地図はすでにあります。何も追加していません。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>置き換えるには --replace を指定してください。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>オフライン地図を削除しました：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>名前または番号が %1 のオフライン地図はありません。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>オフライン地図を削除できませんでした：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>オフライン地図はありません。</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Offline Maps…</source>
        <translation>オフライン地図…</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>「%1」という名前のオフライン地図はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>現在の地図：タイル %1 枚、ズーム %2～%3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>このファイル：タイル %1 枚、ズーム %2～%3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>オフライン地図</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>タイル %1 枚、%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>オフライン地図「%1」をこのコンピューターから削除しますか？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>オフライン地図を削除しています...</translation>
    </message>
</context>
</TS>
