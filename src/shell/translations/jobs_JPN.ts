<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>書き込みを始める前に KV-70 の接続が切れました。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Putting the photos back…</source>
        <translation>写真を元に戻しています…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>写真に位置を書き込んでいます…</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>接続中の KV-70 の新しい記録をライブラリに追加します</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Sync Library</source>
        <translation>ライブラリを同期</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 の接続が切れたため、同期を中断しました。それまでに読み込んだ新しい記録 %1 件はライブラリに保存済みです（トリップは合計 %2 件）。次回の同期はその続きから行います。</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig はまだ処理中です。中止して終了しますか？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>それまでに済んだ分は保持されます。処理は現在の手順を終えてから止まります。</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>データロガー：ライブラリと同期しています…</translation>
    </message>
</context>
</TS>
