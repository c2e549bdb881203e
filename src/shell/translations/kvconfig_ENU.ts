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
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 did not report its settings. Nothing was saved.</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>not reported</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 did not report how many records its data logger holds.</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 did not report everything that was asked for.</translation>
    </message>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>Preparing the GPS receiver</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>Downloading the assisted-GPS data</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>Sending to KV-70: packet %1 of %2</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>Finishing</translation>
    </message>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>The route holds a point that is not a valid position.</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>The file holds no route or track of that name or number.</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>The file could not be converted to GPX.</translation>
    </message>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>Backup saved: </translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>Failed to back up.</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>The backup file cannot be read: </translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>The backup is of an unknown kind or version: </translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>A part of the backup is missing: </translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>A part of the backup is damaged: </translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>A value in the backup is out of range: </translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>The backup holds an unexpected part: </translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>This backup was taken from another KV-70: </translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>These changes will be written to the KV-70:</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>The KV-70 already holds what the backup holds; nothing was written.</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>Successfully restored.</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>Failed to restore: </translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>User name</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>Language</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>Distance unit</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>Logger interval</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>Logger minimum speed</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>POI </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>Plan Track </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>empty</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> points</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation> (other points)</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>Settings</translation>
    </message>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>All %1 records are in the library</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>%1 records are not in the library yet</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>This file is not a trip library: </translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>This trip library was written by a newer version of the program: </translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>This trip library is damaged: </translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>Failed to use the trip library: </translation>
    </message>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>The library is read-only: it can be read but not changed</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>The trip library is sound: </translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>%1 records were expected, %2 were found</translation>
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
        <source>&quot;%1&quot; is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>&quot;%1&quot; is longer than 7 characters</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds control characters</source>
        <comment>2461</comment>
        <translation>&quot;%1&quot; holds control characters</translation>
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
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>The route is in several parts: choose one of them, or join them.</translation>
    </message>
    <message>
        <source>The sync stopped. %1 new records are in the library; the next sync goes on from there.</source>
        <comment>2490</comment>
        <translation>The sync stopped. %1 new records are in the library; the next sync goes on from there.</translation>
    </message>
    <message>
        <source>Failed to use the map tile store: </source>
        <comment>2551</comment>
        <translation>Failed to use the map tile store: </translation>
    </message>
    <message>
        <source>This file cannot be added as an offline map: </source>
        <comment>2552</comment>
        <translation>This file cannot be added as an offline map: </translation>
    </message>
    <message>
        <source>Offline map added: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2553</comment>
        <translation>Offline map added: %1 (%2 tiles, zoom %3 to %4)</translation>
    </message>
    <message>
        <source>%1 tiles were removed from the map tile store</source>
        <comment>2554</comment>
        <translation>%1 tiles were removed from the map tile store</translation>
    </message>
    <message>
        <source>Tagged %1 photos, %2 left untagged, %3 failed.</source>
        <comment>2500</comment>
        <translation>Tagged %1 photos, %2 left untagged, %3 failed.</translation>
    </message>
    <message>
        <source>between trips</source>
        <comment>2501</comment>
        <translation>between trips</translation>
    </message>
    <message>
        <source>%1 before the first fix</source>
        <comment>2502</comment>
        <translation>%1 before the first fix</translation>
    </message>
    <message>
        <source>%1 after the last fix</source>
        <comment>2503</comment>
        <translation>%1 after the last fix</translation>
    </message>
    <message>
        <source>in a gap of %1 between fixes of trip %2</source>
        <comment>2504</comment>
        <translation>in a gap of %1 between fixes of trip %2</translation>
    </message>
    <message>
        <source>no fixes to match against</source>
        <comment>2505</comment>
        <translation>no fixes to match against</translation>
    </message>
    <message>
        <source>the photo does not say when it was taken</source>
        <comment>2506</comment>
        <translation>the photo does not say when it was taken</translation>
    </message>
    <message>
        <source>has a position already</source>
        <comment>2507</comment>
        <translation>has a position already</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>2508</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>2509</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>2510</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>2511</comment>
        <translation>%1 days</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>2512</comment>
        <translation>cannot be read: %1</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <comment>2513</comment>
        <translation>cannot be written: %1</translation>
    </message>
    <message>
        <source>changed since the run, left alone</source>
        <comment>2514</comment>
        <translation>changed since the run, left alone</translation>
    </message>
    <message>
        <source>Put back %1 files and removed %2 sidecars of run %3.</source>
        <comment>2515</comment>
        <translation>Put back %1 files and removed %2 sidecars of run %3.</translation>
    </message>
    <message>
        <source>No geotagging run to undo</source>
        <comment>2516</comment>
        <translation>No geotagging run to undo</translation>
    </message>
    <message>
        <source>undone</source>
        <comment>2517</comment>
        <translation>undone</translation>
    </message>
    <message>
        <source>%1 files replaced, %2 sidecars created</source>
        <comment>2518</comment>
        <translation>%1 files replaced, %2 sidecars created</translation>
    </message>
    <message>
        <source>trip %1</source>
        <comment>2519</comment>
        <translation>trip %1</translation>
    </message>
    <message>
        <source>nearest fix %1 away</source>
        <comment>2520</comment>
        <translation>nearest fix %1 away</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected while it was written to.</source>
        <comment>2580</comment>
        <translation>The KV-70 was disconnected while it was written to.</translation>
    </message>
    <message>
        <source>The KV-70 stopped answering while it was written to.</source>
        <comment>2581</comment>
        <translation>The KV-70 stopped answering while it was written to.</translation>
    </message>
    <message>
        <source>Planned track %1 was not changed.</source>
        <comment>2582</comment>
        <translation>Planned track %1 was not changed.</translation>
    </message>
    <message>
        <source>Planned track %1 may be incomplete: write it again.</source>
        <comment>2583</comment>
        <translation>Planned track %1 may be incomplete: write it again.</translation>
    </message>
    <message>
        <source>Planned track %1 is empty now (%2 of %3 blocks were written): write it again.</source>
        <comment>2584</comment>
        <translation>Planned track %1 is empty now (%2 of %3 blocks were written): write it again.</translation>
    </message>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>the clocks went back at that hour</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>the clocks skipped that hour</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>read-only</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>first of the two: before the clocks went back</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>second of the two: after the clocks went back</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>written into %1 instead: the photo would have lost %2 of its Exif tags</translation>
    </message>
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
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>Would tag 1 photo, %2 would stay untagged.</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>Would tag %1 photos, %2 would stay untagged.</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>changed while it was being tagged, left as it is</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>Another geotagging run or undo is under way; try again once it has finished.</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>Run %1 was undone already.</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>The undo journal has no run %1.</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1, line %2: cannot be read, skipped</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%1 in %2 runs; the journal keeps the last %3 runs within %4.</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>The undo journal cannot be kept, so no photo was written: %1</translation>
    </message>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1, from the track</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1, from the photo</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1, the computer&apos;s zone</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>the unit&apos;s position there is impossible, so its zone is unknown</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>The KV-70 was disconnected before anything was written to it.</translation>
    </message>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>An offline map named %1 is held already; nothing was added.</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>Use --replace to replace it.</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>Offline map removed: %1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>No offline map is named or numbered %1.</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>The offline map could not be removed: </translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>No offline maps are held.</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the %1 licence; there is no warranty.</source>
        <translation>Free software under the %1 licence; there is no warranty.</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-%1 the KVconfig developers</source>
        <translation>Copyright (C) 2024-%1 the KVconfig developers</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>Built on %1</translation>
    </message>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>Back up the KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 Backups (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 Backups (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>The connected unit is %1. Restore this backup to it anyway?</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <translation>Recorded tracks and the data logger stay in the backup; the unit records them itself.</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>Write these changes to the KV-70 now?</translation>
    </message>
</context>
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>Set the clock from a photo</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>The photo cannot be shown.</translation>
    </message>
</context>
<context>
    <name>kv::CommonText</name>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>Largest deviation</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>Import Route</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>Ascent</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>View Data Logger</translation>
    </message>
    <message>
        <source>Library Map</source>
        <translation>Library Map</translation>
    </message>
</context>
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>Delete planned track %1 on the KV-70?</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>Delete active track %1 on the KV-70?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>This cannot be undone.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>Planned track %1 on the KV-70 already holds a track. Replace it?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>Delete the data logger on the KV-70?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>kv::ConnectHint</name>
    <message>
        <source>The KV-70 was pulled out. Plug it in again: it is connected by itself.</source>
        <translation>The KV-70 was pulled out. Plug it in again: it is connected by itself.</translation>
    </message>
    <message>
        <source>Plug the KV-70 into this computer with its USB cable and switch it on. Its port then appears in the list on the tool bar.</source>
        <translation>Plug the KV-70 into this computer with its USB cable and switch it on. Its port then appears in the list on the tool bar.</translation>
    </message>
    <message>
        <source>This user may not open %1. Install the udev rule that comes with KVconfig (the Debian package installs it), add yourself to the dialout group with &quot;sudo usermod -aG dialout $USER&quot; and log in again.</source>
        <translation>This user may not open %1. Install the udev rule that comes with KVconfig (the Debian package installs it), add yourself to the dialout group with &quot;sudo usermod -aG dialout $USER&quot; and log in again.</translation>
    </message>
    <message>
        <source>Choose the KV-70&apos;s port in the list on the tool bar (%1) and press Connect.</source>
        <translation>Choose the KV-70&apos;s port in the list on the tool bar (%1) and press Connect.</translation>
    </message>
    <message>
        <source>No KV-70 is connected</source>
        <translation>No KV-70 is connected</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Geotag Photos</source>
        <translation>Geotag Photos</translation>
    </message>
    <message>
        <source>Add Photos...</source>
        <translation>Add Photos...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Add Folder...</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Added to the camera&apos;s time: how far its clock was behind</source>
        <translation>Added to the camera&apos;s time: how far its clock was behind</translation>
    </message>
    <message>
        <source>Set the clock from a photo...</source>
        <translation>Set the clock from a photo...</translation>
    </message>
    <message>
        <source>Camera&apos;s time zone:</source>
        <translation>Camera&apos;s time zone:</translation>
    </message>
    <message>
        <source>Clock offset:</source>
        <translation>Clock offset:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Camera time</source>
        <translation>Camera time</translation>
    </message>
    <message>
        <source>Time used (UTC)</source>
        <translation>Time used (UTC)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Add Photos</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)</source>
        <translation>Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>%1 photos: %2 to tag, %3 untagged, %4 unreadable</source>
        <translation>%1 photos: %2 to tag, %3 untagged, %4 unreadable</translation>
    </message>
    <message>
        <source>Put back the photos of the last geotagging run?</source>
        <translation>Put back the photos of the last geotagging run?</translation>
    </message>
    <message>
        <source>Write the time as YYYY-MM-DDTHH:MM:SS</source>
        <translation>Write the time as YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>A photo of a clock</source>
        <translation>A photo of a clock</translation>
    </message>
    <message>
        <source>Show trips on map</source>
        <translation>Show trips on map</translation>
    </message>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>From the track (where the unit was)</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>The computer&apos;s zone (%1)</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>The unit&apos;s zone (GMT%1)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</translation>
    </message>
    <message>
        <source>Putting the photos back…</source>
        <translation>Putting the photos back…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>Writing positions into the photos…</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>Routes and tracks</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>track</source>
        <translation>track</translation>
    </message>
    <message>
        <source>route</source>
        <translation>route</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1 (%2, %3 points)</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>Points kept</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>Which route or track?</translation>
    </message>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1, line %2 of %3 (%4, %5 points)</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1, segment %2 of %3 (%4, %5 points)</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1, all %2 lines joined (%3, %4 points)</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1, all %2 segments joined (%3, %4 points)</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Reading %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>Fitting the route to 1000 points…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1 (gaps of %2 not counted)</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>Delete trip</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 trips, %2 records</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>Geotag Photos...</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?</source>
        <translation>Delete trip %1 of %2 (%3 records) from the library?</translation>
    </message>
    <message>
        <source>The trip cannot be brought back unless the unit still holds it.</source>
        <translation>The trip cannot be brought back unless the unit still holds it.</translation>
    </message>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>The trip has changed since it was shown; these are its figures now.</translation>
    </message>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>Add the new records of the connected KV-70 to the library</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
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
    <name>kv::LoggerWindow</name>
    <message>
        <source>Colour by</source>
        <translation>Colour by</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Connecting…</source>
        <translation>Connecting…</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>Export to GPX first…</translation>
    </message>
    <message>
        <source>Back up first…</source>
        <translation>Back up first…</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>Export active track %1 as raw data</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>Raw Data Files (*.bin)</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>Export planned track %1 as raw data</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>Restart KVconfig now?</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <translation>Library: %1 new records, %2 trips</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>&amp;Action</translation>
    </message>
    <message>
        <source>Back Up KV-70…</source>
        <translation>Back Up KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>&amp;POI</translation>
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
        <source>Track %1</source>
        <translation>Track %1</translation>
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
        <source>Import Route (GPX, KML…)</source>
        <translation>Import Route (GPX, KML…)</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>Import from Raw Data</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>&amp;Data Logger</translation>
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
        <source>Library...</source>
        <translation>Library...</translation>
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
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>Your changes to the settings were not saved.</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML files (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX files (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA text files (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Bringing the trip library up to date…</source>
        <translation>Bringing the trip library up to date…</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>Geotag Photos...</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected. Plug it in again to reconnect.</source>
        <translation>The KV-70 was disconnected. Plug it in again to reconnect.</translation>
    </message>
    <message>
        <source>The KV-70 was plugged in again and is connected on %1.</source>
        <translation>The KV-70 was plugged in again and is connected on %1.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sync Library</source>
        <translation>Sync Library</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</translation>
    </message>
    <message>
        <source>Offline Maps…</source>
        <translation>Offline Maps…</translation>
    </message>
</context>
<context>
    <name>kv::MapWindow</name>
    <message>
        <source>Offline: showing saved map tiles</source>
        <translation>Offline: showing saved map tiles</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>Offline maps (*.mbtiles)</source>
        <translation>Offline maps (*.mbtiles)</translation>
    </message>
    <message>
        <source>Adding the offline map...</source>
        <translation>Adding the offline map...</translation>
    </message>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>An offline map named &quot;%1&quot; is held already. Replace it?</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>Held: %1 tiles, zoom %2 to %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>This file: %1 tiles, zoom %2 to %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>Offline Maps</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>Attribution</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 tiles, %2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>Remove the offline map &quot;%1&quot; from this computer?</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>Removing the offline map...</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <translation>Map tiles could not be loaded.</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <translation>{what} failed: {reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>not reachable</translation>
    </message>
    <message>
        <source>bad answer</source>
        <translation>bad answer</translation>
    </message>
    <message>
        <source>place not found</source>
        <translation>place not found</translation>
    </message>
    <message>
        <source>no route found</source>
        <translation>no route found</translation>
    </message>
    <message>
        <source>enter both points</source>
        <translation>enter both points</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <translation>Elevation lookup failed ({reason}): heights set to 0.</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <translation>This point has no valid position.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>Path search</source>
        <translation>Path search</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <translation>Place or lat, lng</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <translation>Place, lat, lng or click</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <translation>Click on the map to place the point.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <translation>Follow paths</translation>
    </message>
    <message>
        <source>Walking time</source>
        <translation>Walking time</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <translation>Click on the map to add points.</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>Trail</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <translation>{h} h {m} min</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>offline, no network</source>
        <translation>offline, no network</translation>
    </message>
    <message>
        <source>Trips that passed here</source>
        <translation>Trips that passed here</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working with the KV-70. Stop it and quit?</source>
        <translation>KVconfig is still working with the KV-70. Stop it and quit?</translation>
    </message>
    <message>
        <source>The KV-70 is left as after an interrupted command: an update of its GPS data ends and the receiver is switched off.</source>
        <translation>The KV-70 is left as after an interrupted command: an update of its GPS data ends and the receiver is switched off.</translation>
    </message>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig is still working. Stop it and quit?</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>What is done by then is kept: the work ends after its current step.</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
    <message>
        <source>There is no route to save yet: get directions first.</source>
        <translation>There is no route to save yet: get directions first.</translation>
    </message>
</context>
<context>
    <name>kv::SaveDialog</name>
    <message>
        <source>Export the active tracks</source>
        <translation>Export the active tracks</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>Export the data logger</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>Export the chosen trips</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <translation>The user name takes at most 7 characters.</translation>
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
        <source>Minimum Speed</source>
        <translation>Minimum Speed</translation>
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
        <source>Distances in</source>
        <translation>Distances in</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>miles</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kv::SettingsFileWarning</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <translation>The settings file cannot be read; the built-in server addresses are used.</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Read from KV-70</source>
        <translation>Read from KV-70</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Change…</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>Distances in</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>Logging interval</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>Logging minimum speed</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>Points of interest</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>POI %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>Set POI…</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>Planned tracks</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>Active tracks</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>Raw data…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>Export to a raw data file</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>Data logger</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>Memory used</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>Not reported by the unit</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>(no user name)</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>(user name not reported)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>Not read from the unit yet</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1% of %2 records</translation>
    </message>
    <message>
        <source>Import raw file…</source>
        <translation>Import raw file…</translation>
    </message>
    <message>
        <source>Import a raw track file (.bin) into this slot</source>
        <translation>Import a raw track file (.bin) into this slot</translation>
    </message>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>Data logger: syncing with the library…</translation>
    </message>
</context>
<context>
    <name>kv::UnitSummary</name>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 miles</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 record</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>KVconfig %1 is available; this is %2.</source>
        <translation>KVconfig %1 is available; this is %2.</translation>
    </message>
    <message>
        <source>Download the new package and open it with the package installer?</source>
        <translation>Download the new package and open it with the package installer?</translation>
    </message>
    <message>
        <source>Open the project&apos;s page to download it?</source>
        <translation>Open the project&apos;s page to download it?</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified. It was deleted.</source>
        <translation>The downloaded package could not be verified. It was deleted.</translation>
    </message>
    <message>
        <source>The package installer could not be started. Install %1 with apt.</source>
        <translation>The package installer could not be started. Install %1 with apt.</translation>
    </message>
</context>
<context>
    <name>kv::UserDialogs</name>
    <message>
        <source>Open: %1</source>
        <translation>Open: %1</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
</context>
</TS>
