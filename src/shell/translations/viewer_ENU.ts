<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>View Data Logger</source>
        <comment>2370</comment>
        <translation>View Data Logger</translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>2371</comment>
        <translation>Trip</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2372</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>2373</comment>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Moving time</source>
        <comment>2374</comment>
        <translation>Moving time</translation>
    </message>
    <message>
        <source>Ascent</source>
        <comment>2375</comment>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Descent</source>
        <comment>2376</comment>
        <translation>Descent</translation>
    </message>
    <message>
        <source>Max. speed</source>
        <comment>2377</comment>
        <translation>Max. speed</translation>
    </message>
    <message>
        <source>Avg. speed</source>
        <comment>2378</comment>
        <translation>Avg. speed</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>2379</comment>
        <translation>Records</translation>
    </message>
    <message>
        <source>Colour by</source>
        <comment>2380</comment>
        <translation>Colour by</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>2381</comment>
        <translation>Export</translation>
    </message>
</context>
</TS>
