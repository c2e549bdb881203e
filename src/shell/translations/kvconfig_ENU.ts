<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>ENU</source>
        <comment>1000</comment>
        <translation>ENU</translation>
    </message>
    <message>
        <source>View POI</source>
        <comment>1001</comment>
        <translation>View POI</translation>
    </message>
    <message>
        <source>Set POI</source>
        <comment>1002</comment>
        <translation>Set POI</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <comment>1003</comment>
        <translation>View Active Track</translation>
    </message>
    <message>
        <source>Roads</source>
        <comment>1004</comment>
        <translation>Roads</translation>
    </message>
    <message>
        <source>Trails</source>
        <comment>1005</comment>
        <translation>Trails</translation>
    </message>
    <message>
        <source>About</source>
        <comment>1006</comment>
        <translation>About</translation>
    </message>
    <message>
        <source>Active Track</source>
        <comment>1100</comment>
        <translation>Active Track</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>1101</comment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Minimum Altitude</source>
        <comment>1102</comment>
        <translation>Minimum Altitude</translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <comment>1103</comment>
        <translation>Maximum Altitude</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <comment>1104</comment>
        <translation>Maximum Speed</translation>
    </message>
    <message>
        <source>Start Time</source>
        <comment>1105</comment>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <comment>1106</comment>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>1107</comment>
        <translation>Time</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>1108</comment>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>1109</comment>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>1110</comment>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>1111</comment>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Heading</source>
        <comment>1112</comment>
        <translation>Heading</translation>
    </message>
    <message>
        <source>KM</source>
        <comment>1113</comment>
        <translation>KM</translation>
    </message>
    <message>
        <source>MILE</source>
        <comment>1114</comment>
        <translation>MILE</translation>
    </message>
    <message>
        <source>m</source>
        <comment>1115</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <comment>1116</comment>
        <translation>ft</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>1117</comment>
        <translation>km/h</translation>
    </message>
    <message>
        <source>MPH</source>
        <comment>1118</comment>
        <translation>MPH</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <comment>1119</comment>
        <translation>Data Logger</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>1800</comment>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>1801</comment>
        <translation>To:</translation>
    </message>
    <message>
        <source>GET DIRECTIONS</source>
        <comment>1802</comment>
        <translation>GET DIRECTIONS</translation>
    </message>
    <message>
        <source>Clear markers</source>
        <comment>1803</comment>
        <translation>Clear markers</translation>
    </message>
    <message>
        <source>Install KV-70 driver?</source>
        <comment>2001</comment>
        <translation>Install KV-70 driver?</translation>
    </message>
    <message>
        <source>No KV-70 is connected.</source>
        <comment>2002</comment>
        <translation>No KV-70 is connected.</translation>
    </message>
    <message>
        <source>Fail to open COM port.
Please unplug and plug KV-70.</source>
        <comment>2003</comment>
        <translation>Fail to open COM port.
Please unplug and plug KV-70.</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <comment>2004</comment>
        <translation>Fail to send data</translation>
    </message>
    <message>
        <source>Fail to connect KV-70.
Please unplug and plug KV-70.</source>
        <comment>2005</comment>
        <translation>Fail to connect KV-70.
Please unplug and plug KV-70.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>2006</comment>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>2007</comment>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>2008</comment>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <comment>2009</comment>
        <translation>Download AGPS</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <comment>2010</comment>
        <translation>Successfully saved</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <comment>2011</comment>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>AGPS data is up to date.</source>
        <comment>2012</comment>
        <translation>AGPS data is up to date.</translation>
    </message>
    <message>
        <source>Failed to connect internet.</source>
        <comment>2013</comment>
        <translation>Failed to connect internet.</translation>
    </message>
    <message>
        <source>Bad AGPS file.</source>
        <comment>2014</comment>
        <translation>Bad AGPS file.</translation>
    </message>
    <message>
        <source>Successfully updated AGPS.</source>
        <comment>2015</comment>
        <translation>Successfully updated AGPS.</translation>
    </message>
    <message>
        <source>Failed to get AGPS file.</source>
        <comment>2016</comment>
        <translation>Failed to get AGPS file.</translation>
    </message>
    <message>
        <source>KV-70 is disconnected.</source>
        <comment>2017</comment>
        <translation>KV-70 is disconnected.</translation>
    </message>
    <message>
        <source>No data.</source>
        <comment>2018</comment>
        <translation>No data.</translation>
    </message>
    <message>
        <source>Please enter the search point.</source>
        <comment>2019</comment>
        <translation>Please enter the search point.</translation>
    </message>
    <message>
        <source>Successfully deleted.</source>
        <comment>2020</comment>
        <translation>Successfully deleted.</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <comment>2021</comment>
        <translation>Failed to delete.</translation>
    </message>
    <message>
        <source>Failed to open the file: </source>
        <comment>2022</comment>
        <translation>Failed to open the file: </translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <comment>2023</comment>
        <translation>Wrong file format.</translation>
    </message>
    <message>
        <source>Successfully imported.</source>
        <comment>2024</comment>
        <translation>Successfully imported.</translation>
    </message>
    <message>
        <source>Failed to import.</source>
        <comment>2025</comment>
        <translation>Failed to import.</translation>
    </message>
    <message>
        <source>New version is available. Update?</source>
        <comment>2026</comment>
        <translation>New version is available. Update?</translation>
    </message>
    <message>
        <source>Failed to download.</source>
        <comment>2027</comment>
        <translation>Failed to download.</translation>
    </message>
    <message>
        <source>Your version is the latest.</source>
        <comment>2028</comment>
        <translation>Your version is the latest.</translation>
    </message>
    <message>
        <source>Failed to check for updates.</source>
        <comment>2029</comment>
        <translation>Failed to check for updates.</translation>
    </message>
    <message>
        <source>You will have to restart the application for this to take effect.</source>
        <comment>2030</comment>
        <translation>You will have to restart the application for this to take effect.</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the KVconfig developers</source>
        <translation>Copyright (C) 2024 the KVconfig developers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Action</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <translation>Download AGPS</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>&amp;POI</translation>
    </message>
    <message>
        <source>View POI</source>
        <translation>View POI</translation>
    </message>
    <message>
        <source>Set POI</source>
        <translation>Set POI</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Active &amp;Track</source>
        <translation>Active &amp;Track</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <translation>View Active Track</translation>
    </message>
    <message>
        <source>Export to KML</source>
        <translation>Export to KML</translation>
    </message>
    <message>
        <source>Export to GPX</source>
        <translation>Export to GPX</translation>
    </message>
    <message>
        <source>Export to Raw Data</source>
        <translation>Export to Raw Data</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>P&amp;lan Track</source>
        <translation>P&amp;lan Track</translation>
    </message>
    <message>
        <source>Plan by ...</source>
        <translation>Plan by ...</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>Roads</translation>
    </message>
    <message>
        <source>Trails</source>
        <translation>Trails</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>Import from Raw Data</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>&amp;Data Logger</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>View Data Logger</translation>
    </message>
    <message>
        <source>Export to NMEA</source>
        <translation>Export to NMEA</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>Raw Data Files (*.bin)</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Data Logger</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(sec)</translation>
    </message>
    <message>
        <source>Minimun Speed</source>
        <translation>Minimun Speed</translation>
    </message>
    <message>
        <source>(km/h)</source>
        <translation>(km/h)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Time Zone</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>The downloaded installer could not be verified. It was deleted and not started.</source>
        <translation>The downloaded installer could not be verified. It was deleted and not started.</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>The installer could not be started.</translation>
    </message>
</context>
</TS>
