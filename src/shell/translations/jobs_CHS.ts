<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>KV-70 在写入任何数据之前已断开连接。</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Putting the photos back…</source>
        <translation>正在还原照片…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>正在将位置写入照片…</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>将已连接的 KV-70 中的新记录加入轨迹库</translation>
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
        <translation>同步轨迹库</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 已断开连接，同步因此中断。轨迹库保留了此前读取的 %1 条新记录（共 %2 段行程），下次同步将从中断处继续。</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig 仍在工作。要停止并退出吗？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>已完成的部分会保留：工作将在当前步骤结束后停止。</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>数据记录器：正在与轨迹库同步…</translation>
    </message>
</context>
</TS>
