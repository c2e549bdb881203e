<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>备份已保存：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>备份失败。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>无法读取备份文件：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>无法识别备份文件的类型或版本：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>备份缺少以下部分：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>备份的以下部分已损坏：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>备份中有超出范围的值：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>备份中含有无法识别的部分：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>此备份来自另一台 KV-70：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>以下更改将写入 KV-70：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 中的数据已与备份一致，未写入任何内容。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>恢复成功。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>恢复失败：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>时区</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距离单位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>记录间隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>记录最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>兴趣点 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>规划轨迹 </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>空</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> 个点</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（点不同）</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <comment>2454</comment>
        <translation>已记录的轨迹和数据记录器仍保留在备份中，由设备自行记录。</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Back Up KV-70…</source>
        <translation>备份 KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>备份 KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 备份 (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 备份 (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>当前连接的设备是 %1。仍要将此备份恢复到该设备吗？</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>现在将这些更改写入 KV-70 吗？</translation>
    </message>
</context>
</TS>
