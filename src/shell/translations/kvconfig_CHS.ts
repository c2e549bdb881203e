<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>ENU</source>
        <comment>1000</comment>
        <translation>CHS</translation>
    </message>
    <message>
        <source>View POI</source>
        <comment>1001</comment>
        <translation>查看兴趣点</translation>
    </message>
    <message>
        <source>Set POI</source>
        <comment>1002</comment>
        <translation>设置兴趣点</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <comment>1003</comment>
        <translation>查看活动轨迹</translation>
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
        <translation>关于</translation>
    </message>
    <message>
        <source>Active Track</source>
        <comment>1100</comment>
        <translation>活动轨迹</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>1101</comment>
        <translation>距离</translation>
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
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <comment>1106</comment>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>1107</comment>
        <translation>时间</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>1108</comment>
        <translation>经度</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>1109</comment>
        <translation>纬度</translation>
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
        <translation>米</translation>
    </message>
    <message>
        <source>ft</source>
        <comment>1116</comment>
        <translation>英尺</translation>
    </message>
    <message>
        <source>km/h</source>
        <comment>1117</comment>
        <translation>公里/小时</translation>
    </message>
    <message>
        <source>MPH</source>
        <comment>1118</comment>
        <translation>英里/小时</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <comment>1119</comment>
        <translation>数据记录器</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>1800</comment>
        <translation>起点:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>1801</comment>
        <translation>终点:</translation>
    </message>
    <message>
        <source>GET DIRECTIONS</source>
        <comment>1802</comment>
        <translation>获取路线</translation>
    </message>
    <message>
        <source>Clear markers</source>
        <comment>1803</comment>
        <translation>清除标记</translation>
    </message>
    <message>
        <source>Install KV-70 driver?</source>
        <comment>2001</comment>
        <translation>是否安装 KV-70 驱动程序？</translation>
    </message>
    <message>
        <source>No KV-70 is connected.</source>
        <comment>2002</comment>
        <translation>未连接 KV-70。</translation>
    </message>
    <message>
        <source>Fail to open COM port.
Please unplug and plug KV-70.</source>
        <comment>2003</comment>
        <translation>无法打开 COM 端口。
请拔下并重新插入 KV-70。</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <comment>2004</comment>
        <translation>发送数据失败</translation>
    </message>
    <message>
        <source>Fail to connect KV-70.
Please unplug and plug KV-70.</source>
        <comment>2005</comment>
        <translation>无法连接 KV-70。
请拔下并重新插入 KV-70。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>2006</comment>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>2007</comment>
        <translation>连接</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>2008</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <comment>2009</comment>
        <translation>下载 AGPS</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <comment>2010</comment>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <comment>2011</comment>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>AGPS data is up to date.</source>
        <comment>2012</comment>
        <translation>AGPS 数据已是最新。</translation>
    </message>
    <message>
        <source>Failed to connect internet.</source>
        <comment>2013</comment>
        <translation>无法连接互联网。</translation>
    </message>
    <message>
        <source>Bad AGPS file.</source>
        <comment>2014</comment>
        <translation>AGPS 文件有误。</translation>
    </message>
    <message>
        <source>Successfully updated AGPS.</source>
        <comment>2015</comment>
        <translation>AGPS 更新成功。</translation>
    </message>
    <message>
        <source>Failed to get AGPS file.</source>
        <comment>2016</comment>
        <translation>获取 AGPS 文件失败。</translation>
    </message>
    <message>
        <source>KV-70 is disconnected.</source>
        <comment>2017</comment>
        <translation>KV-70 已断开连接。</translation>
    </message>
    <message>
        <source>No data.</source>
        <comment>2018</comment>
        <translation>没有数据。</translation>
    </message>
    <message>
        <source>Please enter the search point.</source>
        <comment>2019</comment>
        <translation>请输入搜索地点。</translation>
    </message>
    <message>
        <source>Successfully deleted.</source>
        <comment>2020</comment>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <comment>2021</comment>
        <translation>删除失败。</translation>
    </message>
    <message>
        <source>Failed to open the file: </source>
        <comment>2022</comment>
        <translation>无法打开文件： </translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <comment>2023</comment>
        <translation>文件格式错误。</translation>
    </message>
    <message>
        <source>Successfully imported.</source>
        <comment>2024</comment>
        <translation>导入成功。</translation>
    </message>
    <message>
        <source>Failed to import.</source>
        <comment>2025</comment>
        <translation>导入失败。</translation>
    </message>
    <message>
        <source>New version is available. Update?</source>
        <comment>2026</comment>
        <translation>有新版本可用。是否更新？</translation>
    </message>
    <message>
        <source>Failed to download.</source>
        <comment>2027</comment>
        <translation>下载失败。</translation>
    </message>
    <message>
        <source>Your version is the latest.</source>
        <comment>2028</comment>
        <translation>您的版本已是最新。</translation>
    </message>
    <message>
        <source>Failed to check for updates.</source>
        <comment>2029</comment>
        <translation>检查更新失败。</translation>
    </message>
    <message>
        <source>You will have to restart the application for this to take effect.</source>
        <comment>2030</comment>
        <translation>需要重新启动程序才能生效。</translation>
    </message>
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 未回报其设置，未保存任何内容。</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>未回报</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 未回报数据记录器中的记录数。</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 未回报所请求的全部信息。</translation>
    </message>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>正在准备 GPS 接收器</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>正在下载 AGPS 辅助数据</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>正在发送到 KV-70：第 %1 个数据包，共 %2 个</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>正在收尾</translation>
    </message>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>文件中的时间无法保存（早于 2000 年或晚于 2085 年 3 月）：所有点均使用保存时的时间。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>路线中有一个点不是有效的位置。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>文件中没有该名称或编号的路线或轨迹。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>无法将文件转换为 GPX。</translation>
    </message>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>备份已保存：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>备份失败。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>无法读取备份文件：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>无法识别备份文件的类型或版本：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>备份缺少以下部分：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>备份的以下部分已损坏：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>备份中有超出范围的值：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>备份中含有无法识别的部分：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>此备份来自另一台 KV-70：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>以下更改将写入 KV-70：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 中的数据已与备份一致，未写入任何内容。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>恢复成功。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>恢复失败：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>时区</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距离单位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>记录间隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>记录最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>兴趣点 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>规划轨迹 </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>空</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> 个点</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（点不同）</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>设置</translation>
    </message>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>全部 %1 条记录都已在轨迹库中</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>还有 %1 条记录不在轨迹库中</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>此文件不是轨迹库：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>此轨迹库由更新版本的程序写入：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>此轨迹库已损坏：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>无法使用轨迹库：</translation>
    </message>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>轨迹库为只读：可以读取，但不能修改</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>轨迹库完好无损：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>应有 %1 条记录，实际找到 %2 条</translation>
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
        <translation>时长</translation>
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
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>KV-70 无法接受以下内容，恢复时将保留设备原有的值：</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>KV-70 中的其余数据已与备份一致，未写入任何内容。</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 超出 %2 至 %3 的范围</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 不是地球上的有效坐标</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>“%1”超过 7 个字符</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds control characters</source>
        <comment>2461</comment>
        <translation>“%1”含有控制字符</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>超过 1000 个点</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>轨迹末尾的校验和不符，或有点不在地球上的有效位置</translation>
    </message>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>路线中有些点没有时间，或时间不是真实存在的日期：所有点均使用保存时的时间。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>该路线由多个部分组成：请选择其中一个部分，或将它们连接起来。</translation>
    </message>
    <message>
        <source>The sync stopped. %1 new records are in the library; the next sync goes on from there.</source>
        <comment>2490</comment>
        <translation>同步已中断。%1 条新记录已存入轨迹库，下次同步将从中断处继续。</translation>
    </message>
    <message>
        <source>Failed to use the map tile store: </source>
        <comment>2551</comment>
        <translation>无法使用地图瓦片缓存：</translation>
    </message>
    <message>
        <source>This file cannot be added as an offline map: </source>
        <comment>2552</comment>
        <translation>无法将此文件添加为离线地图：</translation>
    </message>
    <message>
        <source>Offline map added: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2553</comment>
        <translation>已添加离线地图：%1（%2 个瓦片，缩放级别 %3 至 %4）</translation>
    </message>
    <message>
        <source>%1 tiles were removed from the map tile store</source>
        <comment>2554</comment>
        <translation>已从地图瓦片缓存中删除 %1 个瓦片</translation>
    </message>
    <message>
        <source>Tagged %1 photos, %2 left untagged, %3 failed.</source>
        <comment>2500</comment>
        <translation>已标记 %1 张照片，%2 张未标记，%3 张失败。</translation>
    </message>
    <message>
        <source>between trips</source>
        <comment>2501</comment>
        <translation>在两段行程之间</translation>
    </message>
    <message>
        <source>%1 before the first fix</source>
        <comment>2502</comment>
        <translation>早于第一个定位点 %1</translation>
    </message>
    <message>
        <source>%1 after the last fix</source>
        <comment>2503</comment>
        <translation>晚于最后一个定位点 %1</translation>
    </message>
    <message>
        <source>in a gap of %1 between fixes of trip %2</source>
        <comment>2504</comment>
        <translation>位于行程 %2 中相隔 %1 的两个定位点之间</translation>
    </message>
    <message>
        <source>no fixes to match against</source>
        <comment>2505</comment>
        <translation>没有可匹配的定位点</translation>
    </message>
    <message>
        <source>the photo does not say when it was taken</source>
        <comment>2506</comment>
        <translation>照片中没有拍摄时间</translation>
    </message>
    <message>
        <source>has a position already</source>
        <comment>2507</comment>
        <translation>已有位置信息</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>2508</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>2509</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>2510</comment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>2511</comment>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>2512</comment>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <comment>2513</comment>
        <translation>无法写入：%1</translation>
    </message>
    <message>
        <source>changed since the run, left alone</source>
        <comment>2514</comment>
        <translation>该次运行后已被修改，保持不动</translation>
    </message>
    <message>
        <source>Put back %1 files and removed %2 sidecars of run %3.</source>
        <comment>2515</comment>
        <translation>已恢复运行 %3 的 %1 个文件，并删除 %2 个附属文件。</translation>
    </message>
    <message>
        <source>No geotagging run to undo</source>
        <comment>2516</comment>
        <translation>没有可撤销的地理标记运行</translation>
    </message>
    <message>
        <source>undone</source>
        <comment>2517</comment>
        <translation>已撤销</translation>
    </message>
    <message>
        <source>%1 files replaced, %2 sidecars created</source>
        <comment>2518</comment>
        <translation>替换了 %1 个文件，新建了 %2 个附属文件</translation>
    </message>
    <message>
        <source>trip %1</source>
        <comment>2519</comment>
        <translation>行程 %1</translation>
    </message>
    <message>
        <source>nearest fix %1 away</source>
        <comment>2520</comment>
        <translation>最近的定位点相距 %1</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected while it was written to.</source>
        <comment>2580</comment>
        <translation>写入时 KV-70 的连接断开了。</translation>
    </message>
    <message>
        <source>The KV-70 stopped answering while it was written to.</source>
        <comment>2581</comment>
        <translation>写入时 KV-70 停止了响应。</translation>
    </message>
    <message>
        <source>Planned track %1 was not changed.</source>
        <comment>2582</comment>
        <translation>规划轨迹 %1 未被更改。</translation>
    </message>
    <message>
        <source>Planned track %1 may be incomplete: write it again.</source>
        <comment>2583</comment>
        <translation>规划轨迹 %1 可能不完整：请重新写入。</translation>
    </message>
    <message>
        <source>Planned track %1 is empty now (%2 of %3 blocks were written): write it again.</source>
        <comment>2584</comment>
        <translation>规划轨迹 %1 现在是空的（已写入 %3 块中的 %2 块）：请重新写入。</translation>
    </message>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>该时段时钟往回拨过（同一时刻出现了两次）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>该时段时钟往前拨过（此时刻并不存在）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>只读</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>两次中的第一次：时钟回拨之前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>两次中的第二次：时钟回拨之后</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>已改为写入 %1：直接写入照片会丢失其中 %2 个 Exif 标签</translation>
    </message>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地图瓦片缓存已损坏，已将其改名移开并新建了一个：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>此文件不是本程序的地图瓦片缓存。文件保持原样，地图瓦片将不会被保存：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>此地图瓦片缓存由更新版本的程序写入。文件保持原样，地图瓦片将不会被保存：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地图瓦片缓存已损坏：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 处没有轨迹库</translation>
    </message>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>将标记 1 张照片，%2 张将保持未标记。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>将标记 %1 张照片，%2 张将保持未标记。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>标记过程中已被修改，保持原样</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>另一次地理标记或撤销正在进行，请在其完成后重试。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>运行 %1 已经撤销过了。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>撤销记录中没有运行 %1。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 第 %2 行：无法读取，已跳过</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>撤销记录只保留最近 %3 次运行且不超过 %4，因此已删除运行 %1（%2），它已无法撤销。</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 次运行共 %1；记录保留最近 %3 次运行，且不超过 %4。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>无法保存撤销记录，因此没有写入任何照片：%1</translation>
    </message>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（根据轨迹）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（根据照片）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（本机时区）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>设备在该时刻的位置无效，无法确定时区</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>KV-70 在写入任何数据之前已断开连接。</translation>
    </message>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>已替换离线地图：%1（%2 个瓦片，缩放级别 %3 至 %4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>已有名为 %1 的离线地图，未添加任何内容。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>如需替换，请使用 --replace。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>已删除离线地图：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>没有名称或编号为 %1 的离线地图。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>无法删除离线地图：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>尚无离线地图。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Free software under the %1 licence; there is no warranty.</source>
        <translation>本软件为自由软件，以 %1 许可证发布；不提供任何担保。</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-%1 the KVconfig developers</source>
        <translation>版权所有 (C) 2024-%1 KVconfig 开发者</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>构建于 %1</translation>
    </message>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>时区边界数据 (c) OpenStreetMap 贡献者，依开放数据库许可协议 (ODbL) 提供。</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>备份 KV-70</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 备份 (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 备份 (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>当前连接的设备是 %1。仍要将此备份恢复到该设备吗？</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <translation>已记录的轨迹和数据记录器仍保留在备份中，由设备自行记录。</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>现在将这些更改写入 KV-70 吗？</translation>
    </message>
</context>
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>根据照片校准时钟</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>照片中时钟显示的时间 (YYYY-MM-DDTHH:MM:SS)：</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>无法显示这张照片。</translation>
    </message>
</context>
<context>
    <name>kv::CommonText</name>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>导入路线</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>累计爬升</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>查看数据记录器</translation>
    </message>
    <message>
        <source>Library Map</source>
        <translation>轨迹库地图</translation>
    </message>
</context>
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>要删除 KV-70 上的规划轨迹 %1 吗？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>要删除 KV-70 上的活动轨迹 %1 吗？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 上的规划轨迹 %1 中已有轨迹。要替换它吗？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>要删除 KV-70 上的数据记录器内容吗？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>kv::ConnectHint</name>
    <message>
        <source>The KV-70 was pulled out. Plug it in again: it is connected by itself.</source>
        <translation>KV-70 已被拔出。重新插上后会自动连接。</translation>
    </message>
    <message>
        <source>Plug the KV-70 into this computer with its USB cable and switch it on. Its port then appears in the list on the tool bar.</source>
        <translation>请用 USB 线将 KV-70 连接到这台电脑并打开电源。它的端口随后会出现在工具栏的列表中。</translation>
    </message>
    <message>
        <source>This user may not open %1. Install the udev rule that comes with KVconfig (the Debian package installs it), add yourself to the dialout group with &quot;sudo usermod -aG dialout $USER&quot; and log in again.</source>
        <translation>当前用户无权打开 %1。请安装 KVconfig 附带的 udev 规则（Debian 软件包会自动安装），用 &quot;sudo usermod -aG dialout $USER&quot; 将自己加入 dialout 组，然后重新登录。</translation>
    </message>
    <message>
        <source>Choose the KV-70&apos;s port in the list on the tool bar (%1) and press Connect.</source>
        <translation>请在工具栏的列表（%1）中选择 KV-70 的端口，然后按“连接”。</translation>
    </message>
    <message>
        <source>No KV-70 is connected</source>
        <translation>未连接 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Geotag Photos</source>
        <translation>为照片添加地理标记</translation>
    </message>
    <message>
        <source>Add Photos...</source>
        <translation>添加照片...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>添加文件夹...</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Added to the camera&apos;s time: how far its clock was behind</source>
        <translation>加到相机时间上的秒数：相机时钟慢了多少</translation>
    </message>
    <message>
        <source>Set the clock from a photo...</source>
        <translation>根据照片校准时钟...</translation>
    </message>
    <message>
        <source>Camera&apos;s time zone:</source>
        <translation>相机时区：</translation>
    </message>
    <message>
        <source>Clock offset:</source>
        <translation>时钟偏差：</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Camera time</source>
        <translation>相机时间</translation>
    </message>
    <message>
        <source>Time used (UTC)</source>
        <translation>采用的时间 (UTC)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>写入</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)</source>
        <translation>照片 (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <source>%1 photos: %2 to tag, %3 untagged, %4 unreadable</source>
        <translation>共 %1 张照片：%2 张待标记，%3 张不标记，%4 张无法读取</translation>
    </message>
    <message>
        <source>Put back the photos of the last geotagging run?</source>
        <translation>要恢复上一次地理标记运行前的照片吗？</translation>
    </message>
    <message>
        <source>Write the time as YYYY-MM-DDTHH:MM:SS</source>
        <translation>请按 YYYY-MM-DDTHH:MM:SS 格式输入时间</translation>
    </message>
    <message>
        <source>A photo of a clock</source>
        <translation>拍有时钟的照片</translation>
    </message>
    <message>
        <source>Show trips on map</source>
        <translation>在地图上显示行程</translation>
    </message>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>根据轨迹（设备所在地）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>本机时区（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>设备的时区（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>大多数照片落在行程之间：相机的时区或时钟可能不对。若按 UTC%1，%3 张照片中有 %2 张可以定位。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>大多数照片落在行程之间：相机的时区或时钟可能不对。</translation>
    </message>
    <message>
        <source>Putting the photos back…</source>
        <translation>正在还原照片…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>正在将位置写入照片…</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>路线和轨迹</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>track</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>route</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2，%3 个点）</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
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
        <translation>保留的点</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>要导入哪条路线或轨迹？</translation>
    </message>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 条线，共 %3 条（%4，%5 个点）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：第 %2 段，共 %3 段（%4，%5 个点）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：连接全部 %2 条线（%3，%4 个点）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：连接全部 %2 段（%3，%4 个点）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>正在读取 %1…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>正在将路线精简为 1000 个点…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（未计入各部分之间的 %2）</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>轨迹库</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>删除行程</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>%1 段行程，%2 条记录</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>为照片添加地理标记...</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?</source>
        <translation>要从轨迹库中删除 %2 的行程 %1（%3 条记录）吗？</translation>
    </message>
    <message>
        <source>The trip cannot be brought back unless the unit still holds it.</source>
        <translation>除非设备中仍保存着该行程，否则将无法恢复。</translation>
    </message>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>该行程在显示之后已发生变化；以下是它现在的数据。</translation>
    </message>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>将已连接的 KV-70 中的新记录加入轨迹库</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Show all on map</source>
        <translation>在地图上显示全部</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>还没有行程。连接设备并同步后，记录器中的行程会保存在这里。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>最近 12 个月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 次行程</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2，移动 %3</translation>
    </message>
</context>
<context>
    <name>kv::LoggerWindow</name>
    <message>
        <source>Colour by</source>
        <translation>着色依据</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先导出为 GPX…</translation>
    </message>
    <message>
        <source>Back up first…</source>
        <translation>先备份…</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>将活动轨迹 %1 导出为原始数据</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>原始数据文件 (*.bin)</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>将规划轨迹 %1 导出为原始数据</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>要立即重新启动 KVconfig 吗？</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <translation>轨迹库：新增 %1 条记录，共 %2 段行程</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Back Up KV-70…</source>
        <translation>备份 KV-70…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>兴趣点(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Active &amp;Track</source>
        <translation>活动轨迹(&amp;T)</translation>
    </message>
    <message>
        <source>Export to KML</source>
        <translation>导出为 KML</translation>
    </message>
    <message>
        <source>Export to GPX</source>
        <translation>导出为 GPX</translation>
    </message>
    <message>
        <source>Export to Raw Data</source>
        <translation>导出为原始数据</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨迹 %1</translation>
    </message>
    <message>
        <source>P&amp;lan Track</source>
        <translation>规划轨迹(&amp;L)</translation>
    </message>
    <message>
        <source>Plan by ...</source>
        <translation>规划方式...</translation>
    </message>
    <message>
        <source>Import Route (GPX, KML…)</source>
        <translation>导入路线（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>从原始数据导入</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>数据记录器(&amp;D)</translation>
    </message>
    <message>
        <source>Export to NMEA</source>
        <translation>导出为 NMEA</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>导出为 CSV</translation>
    </message>
    <message>
        <source>Library...</source>
        <translation>轨迹库...</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>层叠</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>平铺</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>您对设置所做的更改未保存。</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML 文件 (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX 文件 (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA 文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Bringing the trip library up to date…</source>
        <translation>正在更新轨迹库…</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>为照片添加地理标记...</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected. Plug it in again to reconnect.</source>
        <translation>KV-70 已断开连接。重新插上即可再次连接。</translation>
    </message>
    <message>
        <source>The KV-70 was plugged in again and is connected on %1.</source>
        <translation>KV-70 已重新插上，并已通过 %1 连接。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sync Library</source>
        <translation>同步轨迹库</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 已断开连接，同步因此中断。轨迹库保留了此前读取的 %1 条新记录（共 %2 段行程），下次同步将从中断处继续。</translation>
    </message>
    <message>
        <source>Offline Maps…</source>
        <translation>离线地图…</translation>
    </message>
</context>
<context>
    <name>kv::MapWindow</name>
    <message>
        <source>Offline: showing saved map tiles</source>
        <translation>离线：显示已保存的地图瓦片</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>Offline maps (*.mbtiles)</source>
        <translation>离线地图 (*.mbtiles)</translation>
    </message>
    <message>
        <source>Adding the offline map...</source>
        <translation>正在添加离线地图...</translation>
    </message>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>已有名为“%1”的离线地图。要替换它吗？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>现有：%1 个瓦片，缩放级别 %2 至 %3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>此文件：%1 个瓦片，缩放级别 %2 至 %3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>离线地图</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放级别</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>版权信息</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>%1 个瓦片，%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>要从这台电脑删除离线地图“%1”吗？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>正在删除离线地图...</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <translation>无法加载地图图块。</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <translation>{what}失败：{reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无响应</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>无法连接</translation>
    </message>
    <message>
        <source>bad answer</source>
        <translation>响应无效</translation>
    </message>
    <message>
        <source>place not found</source>
        <translation>未找到该地点</translation>
    </message>
    <message>
        <source>no route found</source>
        <translation>未找到路线</translation>
    </message>
    <message>
        <source>enter both points</source>
        <translation>请输入起点和终点</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <translation>无法查询海拔（{reason}），高度已设为 0。</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <translation>此点的位置无效。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>路线搜索</translation>
    </message>
    <message>
        <source>Path search</source>
        <translation>路径搜索</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <translation>地名或纬度, 经度</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <translation>地名、纬度, 经度或点击地图</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <translation>在地图上点击以放置位置点。</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>路线</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <translation>沿道路绘制</translation>
    </message>
    <message>
        <source>Walking time</source>
        <translation>步行时间</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>到达</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <translation>在地图上点击以添加点。</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>步道</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <translation>{h} 小时 {m} 分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>offline, no network</source>
        <translation>离线，无网络连接</translation>
    </message>
    <message>
        <source>Trips that passed here</source>
        <translation>经过此处的行程</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working with the KV-70. Stop it and quit?</source>
        <translation>KVconfig 仍在与 KV-70 通信。要停止并退出吗？</translation>
    </message>
    <message>
        <source>The KV-70 is left as after an interrupted command: an update of its GPS data ends and the receiver is switched off.</source>
        <translation>KV-70 将如同命令被中断后一样：GPS 数据的更新会结束，接收器会关闭。</translation>
    </message>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig 仍在工作。要停止并退出吗？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>已完成的部分会保留：工作将在当前步骤结束后停止。</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
    <message>
        <source>There is no route to save yet: get directions first.</source>
        <translation>还没有可保存的路线：请先获取路线。</translation>
    </message>
</context>
<context>
    <name>kv::SaveDialog</name>
    <message>
        <source>Export the active tracks</source>
        <translation>导出活动轨迹</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>导出数据记录器</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>导出所选行程</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <translation>用户名最多 7 个字符。</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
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
        <translation>时区</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距离单位</translation>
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
        <translation>保存到 KV-70</translation>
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
        <translation>无法读取设置文件，将使用内置的服务器地址。</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Read from KV-70</source>
        <translation>从 KV-70 读取</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距离单位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>记录间隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>记录最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>兴趣点</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>兴趣点 %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>设置兴趣点…</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>规划轨迹</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>活动轨迹</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>轨迹 %1</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>原始数据…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>导出为原始数据文件</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>数据记录器</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>第一条记录</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最后一条记录</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>已用存储空间</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>设备未报告</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（无用户名）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（设备未报告用户名）</translation>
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
        <translation>尚未从设备读取</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 条记录）</translation>
    </message>
    <message>
        <source>Import raw file…</source>
        <translation>导入原始文件…</translation>
    </message>
    <message>
        <source>Import a raw track file (.bin) into this slot</source>
        <translation>将原始轨迹文件 (.bin) 导入到此位置</translation>
    </message>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>数据记录器：正在与轨迹库同步…</translation>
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
        <translation>1 个点</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 条记录</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 条记录</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>KVconfig %1 is available; this is %2.</source>
        <translation>KVconfig %1 已发布；当前版本为 %2。</translation>
    </message>
    <message>
        <source>Download the new package and open it with the package installer?</source>
        <translation>要下载新的软件包并用软件包安装程序打开吗？</translation>
    </message>
    <message>
        <source>Open the project&apos;s page to download it?</source>
        <translation>要打开项目网页下载吗？</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified. It was deleted.</source>
        <translation>无法验证下载的软件包，已将其删除。</translation>
    </message>
    <message>
        <source>The package installer could not be started. Install %1 with apt.</source>
        <translation>无法启动软件包安装程序。请用 apt 安装 %1。</translation>
    </message>
</context>
<context>
    <name>kv::UserDialogs</name>
    <message>
        <source>Open: %1</source>
        <translation>打开：%1</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
</context>
</TS>
