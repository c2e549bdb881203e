<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Show all on map</source>
        <translation>Show all on map</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Last 12 months</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1: %2 trips</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2, %3 moving</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Trips that passed here</source>
        <translation>Trips that passed here</translation>
    </message>
</context>
</TS>
