<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>次の項目は KV-70 が受け付けないため、復元しても本体の値のまま変わりません：</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>それ以外の内容は KV-70 がすでにバックアップと同じため、何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 は %2～%3 の範囲外です</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 は地球上の位置ではありません</translation>
    </message>
    <message>
        <source>"%1" is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>「%1」は 7 文字を超えています</translation>
    </message>
    <message>
        <source>"%1" holds control characters</source>
        <comment>2461</comment>
        <translation>「%1」に制御文字が含まれています</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>ポイントが 1000 を超えています</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>トラック末尾のチェックサムが一致しないか、地球上にないポイントがあります</translation>
    </message>
</context>
</TS>
