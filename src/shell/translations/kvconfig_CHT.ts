<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>ENU</source>
        <comment>1000</comment>
        <translation>CHT</translation>
    </message>
    <message>
        <source>View POI</source>
        <comment>1001</comment>
        <translation>檢視興趣點</translation>
    </message>
    <message>
        <source>Set POI</source>
        <comment>1002</comment>
        <translation>設定興趣點</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <comment>1003</comment>
        <translation>檢視活動軌跡</translation>
    </message>
    <message>
        <source>Roads</source>
        <comment>1004</comment>
        <translation>道路</translation>
    </message>
    <message>
        <source>Trails</source>
        <comment>1005</comment>
        <translation>步道</translation>
    </message>
    <message>
        <source>About</source>
        <comment>1006</comment>
        <translation>關於</translation>
    </message>
    <message>
        <source>Active Track</source>
        <comment>1100</comment>
        <translation>活動軌跡</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>1101</comment>
        <translation>距離</translation>
    </message>
    <message>
        <source>Minimum Altitude</source>
        <comment>1102</comment>
        <translation>最低海拔</translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <comment>1103</comment>
        <translation>最高海拔</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <comment>1104</comment>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Start Time</source>
        <comment>1105</comment>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>End Time</source>
        <comment>1106</comment>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>1107</comment>
        <translation>時間</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>1108</comment>
        <translation>經度</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>1109</comment>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>1110</comment>
        <translation>海拔</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>1111</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Heading</source>
        <comment>1112</comment>
        <translation>方向</translation>
    </message>
    <message>
        <source>KM</source>
        <comment>1113</comment>
        <translation>公里</translation>
    </message>
    <message>
        <source>MILE</source>
        <comment>1114</comment>
        <translation>英里</translation>
    </message>
    <message>
        <source>m</source>
        <comment>1115</comment>
        <translation>公尺</translation>
    </message>
    <message>
        <source>ft</source>
        <comment>1116</comment>
        <translation>英尺</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>1117</comment>
        <translation>公里/小時</translation>
    </message>
    <message>
        <source>MPH</source>
        <comment>1118</comment>
        <translation>英里/小時</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <comment>1119</comment>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>1800</comment>
        <translation>起點:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>1801</comment>
        <translation>終點:</translation>
    </message>
    <message>
        <source>GET DIRECTIONS</source>
        <comment>1802</comment>
        <translation>取得路線</translation>
    </message>
    <message>
        <source>Clear markers</source>
        <comment>1803</comment>
        <translation>清除標記</translation>
    </message>
    <message>
        <source>Install KV-70 driver?</source>
        <comment>2001</comment>
        <translation>是否安裝 KV-70 驅動程式？</translation>
    </message>
    <message>
        <source>No KV-70 is connected.</source>
        <comment>2002</comment>
        <translation>未連接 KV-70。</translation>
    </message>
    <message>
        <source>Fail to open COM port.
Please unplug and plug KV-70.</source>
        <comment>2003</comment>
        <translation>無法開啟 COM 連接埠。
請拔除並重新插入 KV-70。</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <comment>2004</comment>
        <translation>傳送資料失敗</translation>
    </message>
    <message>
        <source>Fail to connect KV-70.
Please unplug and plug KV-70.</source>
        <comment>2005</comment>
        <translation>無法連接 KV-70。
請拔除並重新插入 KV-70。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>2006</comment>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>2007</comment>
        <translation>連線</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>2008</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <comment>2009</comment>
        <translation>下載 AGPS</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <comment>2010</comment>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <comment>2011</comment>
        <translation>儲存失敗</translation>
    </message>
    <message>
        <source>AGPS data is up to date.</source>
        <comment>2012</comment>
        <translation>AGPS 資料已是最新。</translation>
    </message>
    <message>
        <source>Failed to connect internet.</source>
        <comment>2013</comment>
        <translation>無法連線網際網路。</translation>
    </message>
    <message>
        <source>Bad AGPS file.</source>
        <comment>2014</comment>
        <translation>AGPS 檔案錯誤。</translation>
    </message>
    <message>
        <source>Successfully updated AGPS.</source>
        <comment>2015</comment>
        <translation>AGPS 更新成功。</translation>
    </message>
    <message>
        <source>Failed to get AGPS file.</source>
        <comment>2016</comment>
        <translation>取得 AGPS 檔案失敗。</translation>
    </message>
    <message>
        <source>KV-70 is disconnected.</source>
        <comment>2017</comment>
        <translation>KV-70 已中斷連線。</translation>
    </message>
    <message>
        <source>No data.</source>
        <comment>2018</comment>
        <translation>沒有資料。</translation>
    </message>
    <message>
        <source>Please enter the search point.</source>
        <comment>2019</comment>
        <translation>請輸入搜尋地點。</translation>
    </message>
    <message>
        <source>Successfully deleted.</source>
        <comment>2020</comment>
        <translation>刪除成功。</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <comment>2021</comment>
        <translation>刪除失敗。</translation>
    </message>
    <message>
        <source>Failed to open the file: </source>
        <comment>2022</comment>
        <translation>無法開啟檔案： </translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <comment>2023</comment>
        <translation>檔案格式錯誤。</translation>
    </message>
    <message>
        <source>Successfully imported.</source>
        <comment>2024</comment>
        <translation>匯入成功。</translation>
    </message>
    <message>
        <source>Failed to import.</source>
        <comment>2025</comment>
        <translation>匯入失敗。</translation>
    </message>
    <message>
        <source>New version is available. Update?</source>
        <comment>2026</comment>
        <translation>有新版本可用。是否更新？</translation>
    </message>
    <message>
        <source>Failed to download.</source>
        <comment>2027</comment>
        <translation>下載失敗。</translation>
    </message>
    <message>
        <source>Your version is the latest.</source>
        <comment>2028</comment>
        <translation>您的版本已是最新。</translation>
    </message>
    <message>
        <source>Failed to check for updates.</source>
        <comment>2029</comment>
        <translation>檢查更新失敗。</translation>
    </message>
    <message>
        <source>You will have to restart the application for this to take effect.</source>
        <comment>2030</comment>
        <translation>必須重新啟動程式才會生效。</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the KVconfig developers</source>
        <translation>版權所有 (C) 2024 KVconfig 開發者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <translation>下載 AGPS</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>興趣點(&amp;P)</translation>
    </message>
    <message>
        <source>View POI</source>
        <translation>檢視興趣點</translation>
    </message>
    <message>
        <source>Set POI</source>
        <translation>設定興趣點</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Active &amp;Track</source>
        <translation>活動軌跡(&amp;T)</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <translation>檢視活動軌跡</translation>
    </message>
    <message>
        <source>Export to KML</source>
        <translation>匯出為 KML</translation>
    </message>
    <message>
        <source>Export to GPX</source>
        <translation>匯出為 GPX</translation>
    </message>
    <message>
        <source>Export to Raw Data</source>
        <translation>匯出為原始資料</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>P&amp;lan Track</source>
        <translation>規劃軌跡(&amp;L)</translation>
    </message>
    <message>
        <source>Plan by ...</source>
        <translation>規劃方式...</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>Trails</source>
        <translation>步道</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>從原始資料匯入</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>資料記錄器(&amp;D)</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>檢視資料記錄器</translation>
    </message>
    <message>
        <source>Export to NMEA</source>
        <translation>匯出為 NMEA</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>匯出為 CSV</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>重疊顯示</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>並排顯示</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部關閉</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>原始資料檔案 (*.bin)</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>(sec)</source>
        <translation>(秒)</translation>
    </message>
    <message>
        <source>Minimun Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>(km/h)</source>
        <translation>(公里/小時)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>The downloaded installer could not be verified. It was deleted and not started.</source>
        <translation>無法驗證下載的安裝程式。已將其刪除，未執行。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>無法啟動安裝程式。</translation>
    </message>
</context>
</TS>
