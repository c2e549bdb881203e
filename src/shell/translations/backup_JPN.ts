<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>バックアップを保存しました：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>バックアップに失敗しました。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>バックアップファイルを読み込めません：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>バックアップの種類またはバージョンが不明です：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>バックアップの一部が見つかりません：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>バックアップの一部が破損しています：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>バックアップに範囲外の値があります：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>バックアップに想定外の項目があります：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>このバックアップは別の KV-70 のものです：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>次の変更を KV-70 に書き込みます：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 の内容はすでにバックアップと同じため、何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>復元しました。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>復元に失敗しました：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>ログ間隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>ログ最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>地点 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>計画トラック </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> ポイント</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（ポイントが異なる）</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <comment>2454</comment>
        <translation>記録済みのトラックとデータロガーはバックアップに残ります（本体が自ら記録するため）。</translation>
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
        <translation>KV-70 をバックアップ…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>KV-70 のバックアップ</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 バックアップ (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 バックアップ (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>接続中の本体は %1 です。それでもこのバックアップを復元しますか？</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>これらの変更を今すぐ KV-70 に書き込みますか？</translation>
    </message>
</context>
</TS>
