<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>The KV-70 cannot take these back; a restore leaves them as they are:</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>The KV-70 already holds the rest of the backup; nothing was written.</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 lies off the globe</translation>
    </message>
    <message>
        <source>"%1" is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>"%1" is longer than 7 characters</translation>
    </message>
    <message>
        <source>"%1" holds control characters</source>
        <comment>2461</comment>
        <translation>"%1" holds control characters</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>more than 1000 points</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>its trailer checksum does not match, or a point lies off the globe</translation>
    </message>
</context>
</TS>
