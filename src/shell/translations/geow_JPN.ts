<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>1 枚に位置情報を付けます。%2 枚は未設定のままになります。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>%1 枚に位置情報を付けます。%2 枚は未設定のままになります。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>位置情報を付けている間に変更されたため、そのままにしました</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>別のジオタグ付けまたは取り消しが実行中です。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>実行 %1 はすでに取り消されています。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>取り消し用の記録に実行 %1 はありません。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 の %2 行目：読み取れないため、飛ばしました</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>取り消し用の記録は直近 %3 回分を %4 以内で保持するため、実行 %1（%2）を削除しました。この実行は取り消せなくなりました。</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <comment>2709</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 回分で合計 %1。記録は直近 %3 回分を %4 以内で保持します。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>取り消し用の記録を残せないため、写真には何も書き込みませんでした：%1</translation>
    </message>
</context>
</TS>
