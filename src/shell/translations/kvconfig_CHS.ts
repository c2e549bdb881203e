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
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the KVconfig developers</source>
        <translation>版权所有 (C) 2024 KVconfig 开发者</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>连接</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <translation>下载 AGPS</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>兴趣点(&amp;P)</translation>
    </message>
    <message>
        <source>View POI</source>
        <translation>查看兴趣点</translation>
    </message>
    <message>
        <source>Set POI</source>
        <translation>设置兴趣点</translation>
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
        <source>View Active Track</source>
        <translation>查看活动轨迹</translation>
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
        <source>Export</source>
        <translation>导出</translation>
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
        <source>Roads</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>Trails</source>
        <translation>步道</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>从原始数据导入</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>数据记录器(&amp;D)</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>查看数据记录器</translation>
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
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>原始数据文件 (*.bin)</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>数据记录器</translation>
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
        <source>Minimun Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>(km/h)</source>
        <translation>(公里/小时)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <source>Save to KV-70</source>
        <translation>保存到 KV-70</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>The downloaded installer could not be verified. It was deleted and not started.</source>
        <translation>无法验证下载的安装程序。已将其删除，未运行。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>无法启动安装程序。</translation>
    </message>
</context>
</TS>
