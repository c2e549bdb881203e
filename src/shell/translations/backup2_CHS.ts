<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>KV-70 无法接受以下内容，恢复时将保留设备原有的值：</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>KV-70 中的其余数据已与备份一致，未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 超出 %2 至 %3 的范围</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 不是地球上的有效坐标</translation>
    </message>
    <message>
        <source>"%1" is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>“%1”超过 7 个字符</translation>
    </message>
    <message>
        <source>"%1" holds control characters</source>
        <comment>2461</comment>
        <translation>“%1”含有控制字符</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>超过 1000 个点</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>轨迹末尾的校验和不符，或有点不在地球上的有效位置</translation>
    </message>
</context>
</TS>
