<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>View Data Logger</source>
        <comment>2370</comment>
        <translation>查看数据记录器</translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>2371</comment>
        <translation>行程</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2372</comment>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>2373</comment>
        <translation>用时</translation>
    </message>
    <message>
        <source>Moving time</source>
        <comment>2374</comment>
        <translation>移动时间</translation>
    </message>
    <message>
        <source>Ascent</source>
        <comment>2375</comment>
        <translation>累计爬升</translation>
    </message>
    <message>
        <source>Descent</source>
        <comment>2376</comment>
        <translation>累计下降</translation>
    </message>
    <message>
        <source>Max. speed</source>
        <comment>2377</comment>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Avg. speed</source>
        <comment>2378</comment>
        <translation>平均移动速度</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>2379</comment>
        <translation>记录数</translation>
    </message>
    <message>
        <source>Colour by</source>
        <comment>2380</comment>
        <translation>着色依据</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>2381</comment>
        <translation>导出</translation>
    </message>
</context>
</TS>
