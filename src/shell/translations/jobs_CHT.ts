<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>KV-70 在寫入任何資料之前已中斷連線。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Putting the photos back…</source>
        <translation>正在還原相片…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>正在將位置寫入相片…</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>將已連線的 KV-70 中的新記錄加入軌跡庫</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Sync Library</source>
        <translation>同步軌跡庫</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 已中斷連線，同步因此中斷。軌跡庫保留了先前讀取的 %1 筆新記錄（共 %2 段行程），下次同步會從中斷處繼續。</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig 仍在工作。要停止並結束嗎？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>已完成的部分會保留：工作將在目前步驟結束後停止。</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>資料記錄器：正在與軌跡庫同步…</translation>
    </message>
</context>
</TS>
