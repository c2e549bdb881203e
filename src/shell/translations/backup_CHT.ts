<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>備份已儲存：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>備份失敗。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>無法讀取備份檔案：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>無法識別備份檔案的類型或版本：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>備份缺少以下部分：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>備份的以下部分已損毀：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>備份中有超出範圍的值：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>備份中含有無法識別的部分：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>此備份來自另一台 KV-70：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>以下變更將寫入 KV-70：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 中的資料已與備份一致，未寫入任何內容。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>還原成功。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>還原失敗：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>語言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>時區</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距離單位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>記錄間隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>記錄最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>興趣點 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>規劃軌跡 </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>空</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> 個點</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（點不同）</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <comment>2454</comment>
        <translation>已記錄的軌跡和資料記錄器仍保留在備份中，由裝置自行記錄。</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Back Up KV-70…</source>
        <translation>備份 KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>還原…</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>備份 KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 備份 (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 備份 (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>目前連接的裝置是 %1。仍要將此備份還原到該裝置嗎？</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>現在將這些變更寫入 KV-70 嗎？</translation>
    </message>
</context>
</TS>
