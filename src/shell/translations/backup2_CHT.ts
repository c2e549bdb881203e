<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>KV-70 無法接受以下內容，還原時將保留裝置原有的值：</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>KV-70 中的其餘資料已與備份一致，未寫入任何內容。</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 超出 %2 至 %3 的範圍</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 不是地球上的有效座標</translation>
    </message>
    <message>
        <source>"%1" is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>「%1」超過 7 個字元</translation>
    </message>
    <message>
        <source>"%1" holds control characters</source>
        <comment>2461</comment>
        <translation>「%1」含有控制字元</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>超過 1000 個點</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>軌跡末端的檢查碼不符，或有點不在地球上的有效位置</translation>
    </message>
</context>
</TS>
