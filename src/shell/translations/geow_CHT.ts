<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>將標記 1 張相片，%2 張將維持未標記。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>將標記 %1 張相片，%2 張將維持未標記。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>標記過程中已被修改，維持原樣</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>另一次地理標記或復原正在進行，請在其完成後再試一次。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>執行 %1 已經復原過了。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>復原記錄中沒有執行 %1。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 第 %2 行：無法讀取，已略過</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>復原記錄只保留最近 %3 次執行且不超過 %4，因此已刪除執行 %1（%2），它已無法復原。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>2709</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 次執行共 %1；記錄保留最近 %3 次執行，且不超過 %4。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>無法保存復原記錄，因此沒有寫入任何相片：%1</translation>
    </message>
</context>
</TS>
