<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>Backup saved: </translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>Failed to back up.</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>The backup file cannot be read: </translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>The backup is of an unknown kind or version: </translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>A part of the backup is missing: </translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>A part of the backup is damaged: </translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>A value in the backup is out of range: </translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>The backup holds an unexpected part: </translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>This backup was taken from another KV-70: </translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>These changes will be written to the KV-70:</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>The KV-70 already holds what the backup holds; nothing was written.</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>Successfully restored.</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>Failed to restore: </translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>User name</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>Logger interval</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>Logger minimum speed</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>POI </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>Plan Track </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>empty</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> points</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation> (other points)</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <comment>2454</comment>
        <translation>Recorded tracks and the data logger stay in the backup; the unit records them itself.</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Back Up KV-70…</source>
        <translation>Back Up KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restore…</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>Back up the KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 Backups (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 Backups (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>The connected unit is %1. Restore this backup to it anyway?</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>Write these changes to the KV-70 now?</translation>
    </message>
</context>
</TS>
