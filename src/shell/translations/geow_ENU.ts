<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>Would tag 1 photo, %2 would stay untagged.</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>Would tag %1 photos, %2 would stay untagged.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>changed while it was being tagged, left as it is</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>Another geotagging run or undo is under way; try again once it has finished.</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>Run %1 was undone already.</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>The undo journal has no run %1.</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1, line %2: cannot be read, skipped</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>2709</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%1 in %2 runs; the journal keeps the last %3 runs within %4.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>The undo journal cannot be kept, so no photo was written: %1</translation>
    </message>
</context>
</TS>
