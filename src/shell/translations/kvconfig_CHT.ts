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
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 未回報其設定，未儲存任何內容。</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>未回報</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 未回報資料記錄器中的記錄筆數。</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 未回報所要求的全部資訊。</translation>
    </message>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>正在準備 GPS 接收器</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>正在下載 AGPS 輔助資料</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>正在傳送至 KV-70：第 %1 個封包，共 %2 個</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>正在收尾</translation>
    </message>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>檔案中的時間無法保留（早於 2000 年或晚於 2085 年 3 月）：所有點均使用儲存時的時間。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>路線中有一個點不是有效的位置。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>檔案中沒有該名稱或編號的路線或軌跡。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>無法將檔案轉換為 GPX。</translation>
    </message>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>備份已儲存：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>備份失敗。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>無法讀取備份檔案：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>無法識別備份檔案的類型或版本：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>備份缺少以下部分：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>備份的以下部分已損毀：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>備份中有超出範圍的值：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>備份中含有無法識別的部分：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>此備份來自另一台 KV-70：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>以下變更將寫入 KV-70：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 中的資料已與備份一致，未寫入任何內容。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>還原成功。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>還原失敗：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>語言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>時區</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距離單位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>記錄間隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>記錄最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>興趣點 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>規劃軌跡 </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>空</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> 個點</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（點不同）</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>全部 %1 筆記錄都已在軌跡庫中</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>還有 %1 筆記錄不在軌跡庫中</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>此檔案不是軌跡庫：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>此軌跡庫由較新版本的程式寫入：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>此軌跡庫已損毀：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>無法使用軌跡庫：</translation>
    </message>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>軌跡庫為唯讀：可以讀取，但無法修改</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>軌跡庫完好無損：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>應有 %1 筆記錄，實際找到 %2 筆</translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>2371</comment>
        <translation>行程</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2372</comment>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>2373</comment>
        <translation>時長</translation>
    </message>
    <message>
        <source>Moving time</source>
        <comment>2374</comment>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Ascent</source>
        <comment>2375</comment>
        <translation>累計爬升</translation>
    </message>
    <message>
        <source>Descent</source>
        <comment>2376</comment>
        <translation>累計下降</translation>
    </message>
    <message>
        <source>Max. speed</source>
        <comment>2377</comment>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Avg. speed</source>
        <comment>2378</comment>
        <translation>平均移動速度</translation>
    </message>
    <message>
        <source>Records</source>
        <comment>2379</comment>
        <translation>記錄數</translation>
    </message>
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
        <source>&quot;%1&quot; is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>「%1」超過 7 個字元</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds control characters</source>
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
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>路線中有些點沒有時間，或時間不是實際存在的日期：所有點均使用儲存時的時間。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>此路線由多個部分組成：請選擇其中一個部分，或將它們連接起來。</translation>
    </message>
    <message>
        <source>The sync stopped. %1 new records are in the library; the next sync goes on from there.</source>
        <comment>2490</comment>
        <translation>同步已中斷。%1 筆新記錄已存入軌跡庫，下次同步會從中斷處繼續。</translation>
    </message>
    <message>
        <source>Failed to use the map tile store: </source>
        <comment>2551</comment>
        <translation>無法使用地圖圖磚快取：</translation>
    </message>
    <message>
        <source>This file cannot be added as an offline map: </source>
        <comment>2552</comment>
        <translation>無法將此檔案加入為離線地圖：</translation>
    </message>
    <message>
        <source>Offline map added: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2553</comment>
        <translation>已加入離線地圖：%1（%2 個圖磚，縮放層級 %3 至 %4）</translation>
    </message>
    <message>
        <source>%1 tiles were removed from the map tile store</source>
        <comment>2554</comment>
        <translation>已從地圖圖磚快取中刪除 %1 個圖磚</translation>
    </message>
    <message>
        <source>Tagged %1 photos, %2 left untagged, %3 failed.</source>
        <comment>2500</comment>
        <translation>已標記 %1 張相片，%2 張未標記，%3 張失敗。</translation>
    </message>
    <message>
        <source>between trips</source>
        <comment>2501</comment>
        <translation>在兩段行程之間</translation>
    </message>
    <message>
        <source>%1 before the first fix</source>
        <comment>2502</comment>
        <translation>早於第一個定位點 %1</translation>
    </message>
    <message>
        <source>%1 after the last fix</source>
        <comment>2503</comment>
        <translation>晚於最後一個定位點 %1</translation>
    </message>
    <message>
        <source>in a gap of %1 between fixes of trip %2</source>
        <comment>2504</comment>
        <translation>位於行程 %2 中相隔 %1 的兩個定位點之間</translation>
    </message>
    <message>
        <source>no fixes to match against</source>
        <comment>2505</comment>
        <translation>沒有可比對的定位點</translation>
    </message>
    <message>
        <source>the photo does not say when it was taken</source>
        <comment>2506</comment>
        <translation>相片中沒有拍攝時間</translation>
    </message>
    <message>
        <source>has a position already</source>
        <comment>2507</comment>
        <translation>已有位置資訊</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>2508</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>2509</comment>
        <translation>%1 分鐘</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>2510</comment>
        <translation>%1 小時 %2 分鐘</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>2511</comment>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>2512</comment>
        <translation>無法讀取：%1</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <comment>2513</comment>
        <translation>無法寫入：%1</translation>
    </message>
    <message>
        <source>changed since the run, left alone</source>
        <comment>2514</comment>
        <translation>該次執行後已被修改，保持不動</translation>
    </message>
    <message>
        <source>Put back %1 files and removed %2 sidecars of run %3.</source>
        <comment>2515</comment>
        <translation>已還原執行 %3 的 %1 個檔案，並刪除 %2 個附屬檔案。</translation>
    </message>
    <message>
        <source>No geotagging run to undo</source>
        <comment>2516</comment>
        <translation>沒有可復原的地理標記執行</translation>
    </message>
    <message>
        <source>undone</source>
        <comment>2517</comment>
        <translation>已復原</translation>
    </message>
    <message>
        <source>%1 files replaced, %2 sidecars created</source>
        <comment>2518</comment>
        <translation>取代了 %1 個檔案，新增了 %2 個附屬檔案</translation>
    </message>
    <message>
        <source>trip %1</source>
        <comment>2519</comment>
        <translation>行程 %1</translation>
    </message>
    <message>
        <source>nearest fix %1 away</source>
        <comment>2520</comment>
        <translation>最近的定位點相距 %1</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected while it was written to.</source>
        <comment>2580</comment>
        <translation>寫入時 KV-70 的連線中斷了。</translation>
    </message>
    <message>
        <source>The KV-70 stopped answering while it was written to.</source>
        <comment>2581</comment>
        <translation>寫入時 KV-70 停止回應。</translation>
    </message>
    <message>
        <source>Planned track %1 was not changed.</source>
        <comment>2582</comment>
        <translation>規劃軌跡 %1 未變更。</translation>
    </message>
    <message>
        <source>Planned track %1 may be incomplete: write it again.</source>
        <comment>2583</comment>
        <translation>規劃軌跡 %1 可能不完整：請重新寫入。</translation>
    </message>
    <message>
        <source>Planned track %1 is empty now (%2 of %3 blocks were written): write it again.</source>
        <comment>2584</comment>
        <translation>規劃軌跡 %1 現在是空的（已寫入 %3 區塊中的 %2 區塊）：請重新寫入。</translation>
    </message>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>該時段時鐘往回撥過（同一時刻出現了兩次）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>該時段時鐘往前撥過（此時刻並不存在）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>兩次中的第一次：時鐘回撥之前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>兩次中的第二次：時鐘回撥之後</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>已改為寫入 %1：直接寫入相片會遺失其中 %2 個 Exif 標籤</translation>
    </message>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地圖圖磚快取已損毀，已將其改名移開並另建新檔：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>此檔案不是本程式的地圖圖磚快取。檔案保持原狀，地圖圖磚將不會被保存：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>此地圖圖磚快取由較新版本的程式寫入。檔案保持原狀，地圖圖磚將不會被保存：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地圖圖磚快取已損毀：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 處沒有軌跡庫</translation>
    </message>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>將標記 1 張相片，%2 張將維持未標記。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>將標記 %1 張相片，%2 張將維持未標記。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>標記過程中已被修改，維持原樣</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>另一次地理標記或復原正在進行，請在其完成後再試一次。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>執行 %1 已經復原過了。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>復原記錄中沒有執行 %1。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 第 %2 行：無法讀取，已略過</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>復原記錄只保留最近 %3 次執行且不超過 %4，因此已刪除執行 %1（%2），它已無法復原。</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 次執行共 %1；記錄保留最近 %3 次執行，且不超過 %4。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>無法保存復原記錄，因此沒有寫入任何相片：%1</translation>
    </message>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（依據軌跡）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（依據照片）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（本機時區）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>裝置在該時刻的位置無效，無法確定時區</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>KV-70 在寫入任何資料之前已中斷連線。</translation>
    </message>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>已取代離線地圖：%1（%2 個圖磚，縮放層級 %3 至 %4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>已有名為 %1 的離線地圖，未加入任何內容。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>如需取代，請使用 --replace。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>已移除離線地圖：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>沒有名稱或編號為 %1 的離線地圖。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>無法移除離線地圖：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>尚無離線地圖。</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Free software under the %1 licence; there is no warranty.</source>
        <translation>本軟體為自由軟體，以 %1 授權條款發布；不提供任何擔保。</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-%1 the KVconfig developers</source>
        <translation>版權所有 (C) 2024-%1 KVconfig 開發者</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>建置於 %1</translation>
    </message>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>時區邊界資料 (c) OpenStreetMap 貢獻者，依開放資料庫授權條款 (ODbL) 提供。</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>備份 KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 備份 (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 備份 (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>目前連接的裝置是 %1。仍要將此備份還原到該裝置嗎？</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <translation>已記錄的軌跡和資料記錄器仍保留在備份中，由裝置自行記錄。</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>現在將這些變更寫入 KV-70 嗎？</translation>
    </message>
</context>
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>依相片校正時鐘</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>相片中時鐘顯示的時間 (YYYY-MM-DDTHH:MM:SS)：</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>無法顯示這張相片。</translation>
    </message>
</context>
<context>
    <name>kv::CommonText</name>
    <message>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>匯入路線</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始時間</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>累計爬升</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記錄數</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>檢視資料記錄器</translation>
    </message>
    <message>
        <source>Library Map</source>
        <translation>軌跡庫地圖</translation>
    </message>
</context>
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的規劃軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>要刪除 KV-70 上的活動軌跡 %1 嗎？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作無法復原。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 上的規劃軌跡 %1 已有軌跡。要取代它嗎？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>要刪除 KV-70 上的資料記錄器內容嗎？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>kv::ConnectHint</name>
    <message>
        <source>The KV-70 was pulled out. Plug it in again: it is connected by itself.</source>
        <translation>KV-70 已被拔除。重新插上後會自動連線。</translation>
    </message>
    <message>
        <source>Plug the KV-70 into this computer with its USB cable and switch it on. Its port then appears in the list on the tool bar.</source>
        <translation>請用 USB 線將 KV-70 連接到這台電腦並開啟電源。它的連接埠隨後會出現在工具列的清單中。</translation>
    </message>
    <message>
        <source>This user may not open %1. Install the udev rule that comes with KVconfig (the Debian package installs it), add yourself to the dialout group with &quot;sudo usermod -aG dialout $USER&quot; and log in again.</source>
        <translation>目前的使用者無權開啟 %1。請安裝 KVconfig 附帶的 udev 規則（Debian 套件會自動安裝），以 &quot;sudo usermod -aG dialout $USER&quot; 將自己加入 dialout 群組，然後重新登入。</translation>
    </message>
    <message>
        <source>Choose the KV-70&apos;s port in the list on the tool bar (%1) and press Connect.</source>
        <translation>請在工具列的清單（%1）中選擇 KV-70 的連接埠，然後按「連線」。</translation>
    </message>
    <message>
        <source>No KV-70 is connected</source>
        <translation>未連接 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Geotag Photos</source>
        <translation>為相片加上地理標記</translation>
    </message>
    <message>
        <source>Add Photos...</source>
        <translation>加入相片...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>加入資料夾...</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Added to the camera&apos;s time: how far its clock was behind</source>
        <translation>加到相機時間上的秒數：相機時鐘慢了多少</translation>
    </message>
    <message>
        <source>Set the clock from a photo...</source>
        <translation>依相片校正時鐘...</translation>
    </message>
    <message>
        <source>Camera&apos;s time zone:</source>
        <translation>相機時區：</translation>
    </message>
    <message>
        <source>Clock offset:</source>
        <translation>時鐘偏差：</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <source>Camera time</source>
        <translation>相機時間</translation>
    </message>
    <message>
        <source>Time used (UTC)</source>
        <translation>採用的時間 (UTC)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>寫入</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>加入相片</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)</source>
        <translation>相片 (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;所有檔案 (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>加入資料夾</translation>
    </message>
    <message>
        <source>%1 photos: %2 to tag, %3 untagged, %4 unreadable</source>
        <translation>共 %1 張相片：%2 張待標記，%3 張不標記，%4 張無法讀取</translation>
    </message>
    <message>
        <source>Put back the photos of the last geotagging run?</source>
        <translation>要還原上一次地理標記執行前的相片嗎？</translation>
    </message>
    <message>
        <source>Write the time as YYYY-MM-DDTHH:MM:SS</source>
        <translation>請依 YYYY-MM-DDTHH:MM:SS 格式輸入時間</translation>
    </message>
    <message>
        <source>A photo of a clock</source>
        <translation>拍有時鐘的相片</translation>
    </message>
    <message>
        <source>Show trips on map</source>
        <translation>在地圖上顯示行程</translation>
    </message>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>依據軌跡（裝置所在地）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>本機時區（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>裝置的時區（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>大多數照片落在行程之間：相機的時區或時鐘可能不對。若按 UTC%1，%3 張照片中有 %2 張可以定位。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>大多數照片落在行程之間：相機的時區或時鐘可能不對。</translation>
    </message>
    <message>
        <source>Putting the photos back…</source>
        <translation>正在還原相片…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>正在將位置寫入相片…</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>路線與軌跡</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>track</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2，%3 個點）</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 英里</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 公里</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>保留的點</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>要匯入哪條路線或軌跡？</translation>
    </message>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 條線，共 %3 條（%4，%5 個點）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 段，共 %3 段（%4，%5 個點）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：連接全部 %2 條線（%3，%4 個點）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：連接全部 %2 段（%3，%4 個點）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在讀取 %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>正在將路線精簡為 1000 個點…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（未計入各部分之間的 %2）</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>軌跡庫</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>刪除行程</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 段行程，%2 筆記錄</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>為相片加上地理標記...</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?</source>
        <translation>要從軌跡庫中刪除 %2 的行程 %1（%3 筆記錄）嗎？</translation>
    </message>
    <message>
        <source>The trip cannot be brought back unless the unit still holds it.</source>
        <translation>除非裝置中仍保存著該行程，否則將無法復原。</translation>
    </message>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>該行程在顯示之後已有變動；以下是它目前的數據。</translation>
    </message>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>將已連線的 KV-70 中的新記錄加入軌跡庫</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Show all on map</source>
        <translation>在地圖上顯示全部</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>尚無行程。連接裝置並同步後，記錄器中的行程會保存在這裡。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 個月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 次行程</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2，移動 %3</translation>
    </message>
</context>
<context>
    <name>kv::LoggerWindow</name>
    <message>
        <source>Colour by</source>
        <translation>著色依據</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Connecting…</source>
        <translation>正在連線…</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先匯出為 GPX…</translation>
    </message>
    <message>
        <source>Back up first…</source>
        <translation>先備份…</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>將活動軌跡 %1 匯出為原始資料</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>原始資料檔案 (*.bin)</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>將規劃軌跡 %1 匯出為原始資料</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>要立即重新啟動 KVconfig 嗎？</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <translation>軌跡庫：新增 %1 筆記錄，共 %2 段行程</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Back Up KV-70…</source>
        <translation>備份 KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>還原…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>興趣點(&amp;P)</translation>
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
        <source>Track %1</source>
        <translation>軌跡 %1</translation>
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
        <source>Import Route (GPX, KML…)</source>
        <translation>匯入路線（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>從原始資料匯入</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>資料記錄器(&amp;D)</translation>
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
        <source>Library...</source>
        <translation>軌跡庫...</translation>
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
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>您對設定所做的變更未儲存。</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML 檔案 (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 檔案 (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA 文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 檔案 (*.csv)</translation>
    </message>
    <message>
        <source>Bringing the trip library up to date…</source>
        <translation>正在更新軌跡庫…</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>為相片加上地理標記...</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected. Plug it in again to reconnect.</source>
        <translation>KV-70 已中斷連線。重新插上即可再次連線。</translation>
    </message>
    <message>
        <source>The KV-70 was plugged in again and is connected on %1.</source>
        <translation>KV-70 已重新插上，並已透過 %1 連線。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sync Library</source>
        <translation>同步軌跡庫</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 已中斷連線，同步因此中斷。軌跡庫保留了先前讀取的 %1 筆新記錄（共 %2 段行程），下次同步會從中斷處繼續。</translation>
    </message>
    <message>
        <source>Offline Maps…</source>
        <translation>離線地圖…</translation>
    </message>
</context>
<context>
    <name>kv::MapWindow</name>
    <message>
        <source>Offline: showing saved map tiles</source>
        <translation>離線：顯示已儲存的地圖圖磚</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>Offline maps (*.mbtiles)</source>
        <translation>離線地圖 (*.mbtiles)</translation>
    </message>
    <message>
        <source>Adding the offline map...</source>
        <translation>正在加入離線地圖...</translation>
    </message>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>已有名為「%1」的離線地圖。要取代它嗎？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>現有：%1 個圖磚，縮放層級 %2 至 %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>此檔案：%1 個圖磚，縮放層級 %2 至 %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>離線地圖</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範圍</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放層級</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>版權資訊</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>加入...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 個圖磚，%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>要從這台電腦移除離線地圖「%1」嗎？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>正在移除離線地圖...</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <translation>無法載入地圖圖磚。</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <translation>{what}失敗：{reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>bad answer</source>
        <translation>回應無效</translation>
    </message>
    <message>
        <source>place not found</source>
        <translation>找不到該地點</translation>
    </message>
    <message>
        <source>no route found</source>
        <translation>找不到路線</translation>
    </message>
    <message>
        <source>enter both points</source>
        <translation>請輸入起點和終點</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <translation>無法查詢海拔（{reason}），高度已設為 0。</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <translation>此點的位置無效。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>路線搜尋</translation>
    </message>
    <message>
        <source>Path search</source>
        <translation>路徑搜尋</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <translation>地名或緯度, 經度</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <translation>地名、緯度, 經度或點選地圖</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <translation>在地圖上點一下以放置位置點。</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>點數</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>路線</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <translation>沿道路繪製</translation>
    </message>
    <message>
        <source>Walking time</source>
        <translation>步行時間</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>抵達</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <translation>在地圖上點一下以新增點。</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>步道</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <translation>{h} 小時 {m} 分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>offline, no network</source>
        <translation>離線，沒有網路連線</translation>
    </message>
    <message>
        <source>Trips that passed here</source>
        <translation>經過此處的行程</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working with the KV-70. Stop it and quit?</source>
        <translation>KVconfig 仍在與 KV-70 通訊。要停止並結束嗎？</translation>
    </message>
    <message>
        <source>The KV-70 is left as after an interrupted command: an update of its GPS data ends and the receiver is switched off.</source>
        <translation>KV-70 將如同指令被中斷後一樣：GPS 資料的更新會結束，接收器會關閉。</translation>
    </message>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig 仍在工作。要停止並結束嗎？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>已完成的部分會保留：工作將在目前步驟結束後停止。</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
    <message>
        <source>There is no route to save yet: get directions first.</source>
        <translation>還沒有可儲存的路線：請先取得路線。</translation>
    </message>
</context>
<context>
    <name>kv::SaveDialog</name>
    <message>
        <source>Export the active tracks</source>
        <translation>匯出活動軌跡</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>匯出資料記錄器</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>匯出所選行程</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <translation>使用者名稱最多 7 個字元。</translation>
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
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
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
        <source>Distances in</source>
        <translation>距離單位</translation>
    </message>
    <message>
        <source>km</source>
        <translation>公里</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>英里</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>kv::SettingsFileWarning</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <translation>無法讀取設定檔，將使用內建的伺服器位址。</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Read from KV-70</source>
        <translation>從 KV-70 讀取</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>變更…</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離單位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>記錄間隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>記錄最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>興趣點</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>興趣點 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>設定興趣點…</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>規劃軌跡</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>活動軌跡</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>軌跡 %1</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>原始資料…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>匯出為原始資料檔</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>資料記錄器</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>第一筆記錄</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最後一筆記錄</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>已用儲存空間</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>裝置未回報</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（無使用者名稱）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（裝置未回報使用者名稱）</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>尚未從裝置讀取</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 筆記錄）</translation>
    </message>
    <message>
        <source>Import raw file…</source>
        <translation>匯入原始檔案…</translation>
    </message>
    <message>
        <source>Import a raw track file (.bin) into this slot</source>
        <translation>將原始軌跡檔案 (.bin) 匯入到此位置</translation>
    </message>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>資料記錄器：正在與軌跡庫同步…</translation>
    </message>
</context>
<context>
    <name>kv::UnitSummary</name>
    <message>
        <source>%1 km</source>
        <translation>%1 公里</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 英里</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 個點</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 個點</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 筆記錄</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 筆記錄</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>KVconfig %1 is available; this is %2.</source>
        <translation>KVconfig %1 已推出；目前版本為 %2。</translation>
    </message>
    <message>
        <source>Download the new package and open it with the package installer?</source>
        <translation>要下載新的套件並以套件安裝程式開啟嗎？</translation>
    </message>
    <message>
        <source>Open the project&apos;s page to download it?</source>
        <translation>要開啟專案網頁下載嗎？</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified. It was deleted.</source>
        <translation>無法驗證下載的套件，已將其刪除。</translation>
    </message>
    <message>
        <source>The package installer could not be started. Install %1 with apt.</source>
        <translation>無法啟動套件安裝程式。請用 apt 安裝 %1。</translation>
    </message>
</context>
<context>
    <name>kv::UserDialogs</name>
    <message>
        <source>Open: %1</source>
        <translation>開啟：%1</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地圖上顯示</translation>
    </message>
</context>
</TS>
