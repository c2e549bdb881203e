<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>ファイルの時刻は保存できません（2000 年より前、または 2085 年 3 月より後）。すべてのポイントに保存時の時刻を使用します。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>ルートに有効な位置ではないポイントが含まれています。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>ファイルにその名前または番号のルート・トラックはありません。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>ファイルを GPX に変換できませんでした。</translation>
    </message>
    <message>
        <source>Import Route</source>
        <comment>2324</comment>
        <translation>ルートの読み込み</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Import Route (GPX, KML…)</source>
        <translation>ルートの読み込み（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>ルートの読み込み</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>ルートとトラック</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>route</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2、%3 ポイント）</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 マイル</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>残したポイント</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大のずれ</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Planned track %1 holds a track. Replace it?</source>
        <translation>計画トラック %1 にはすでにトラックがあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>どのルート・トラックを読み込みますか？</translation>
    </message>
</context>
</TS>
