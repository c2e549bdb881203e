<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>将标记 1 张照片，%2 张将保持未标记。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>将标记 %1 张照片，%2 张将保持未标记。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>标记过程中已被修改，保持原样</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>另一次地理标记或撤销正在进行，请在其完成后重试。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>运行 %1 已经撤销过了。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>撤销记录中没有运行 %1。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 第 %2 行：无法读取，已跳过</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>撤销记录只保留最近 %3 次运行且不超过 %4，因此已删除运行 %1（%2），它已无法撤销。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>2709</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 次运行共 %1；记录保留最近 %3 次运行，且不超过 %4。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>无法保存撤销记录，因此没有写入任何照片：%1</translation>
    </message>
</context>
</TS>
