<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>The map tile store was damaged; it was moved aside and a new one started: </translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>The map tile store is damaged: </translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>no library at %1</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>The trip has changed since it was shown; these are its figures now.</translation>
    </message>
</context>
</TS>
