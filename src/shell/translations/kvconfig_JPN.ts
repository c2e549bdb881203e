<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>ENU</source>
        <comment>1000</comment>
        <translation>JPN</translation>
    </message>
    <message>
        <source>View POI</source>
        <comment>1001</comment>
        <translation>POIを表示</translation>
    </message>
    <message>
        <source>Set POI</source>
        <comment>1002</comment>
        <translation>POIを設定</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <comment>1003</comment>
        <translation>アクティブトラックを表示</translation>
    </message>
    <message>
        <source>Roads</source>
        <comment>1004</comment>
        <translation>道路</translation>
    </message>
    <message>
        <source>Trails</source>
        <comment>1005</comment>
        <translation>トレイル</translation>
    </message>
    <message>
        <source>About</source>
        <comment>1006</comment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Active Track</source>
        <comment>1100</comment>
        <translation>アクティブトラック</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>1101</comment>
        <translation>距離</translation>
    </message>
    <message>
        <source>Minimum Altitude</source>
        <comment>1102</comment>
        <translation>最低高度</translation>
    </message>
    <message>
        <source>Maximum Altitude</source>
        <comment>1103</comment>
        <translation>最高高度</translation>
    </message>
    <message>
        <source>Maximum Speed</source>
        <comment>1104</comment>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>Start Time</source>
        <comment>1105</comment>
        <translation>開始時刻</translation>
    </message>
    <message>
        <source>End Time</source>
        <comment>1106</comment>
        <translation>終了時刻</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>1107</comment>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Longitude</source>
        <comment>1108</comment>
        <translation>経度</translation>
    </message>
    <message>
        <source>Latitude</source>
        <comment>1109</comment>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Altitude</source>
        <comment>1110</comment>
        <translation>高度</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>1111</comment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Heading</source>
        <comment>1112</comment>
        <translation>方位</translation>
    </message>
    <message>
        <source>KM</source>
        <comment>1113</comment>
        <translation>km</translation>
    </message>
    <message>
        <source>MILE</source>
        <comment>1114</comment>
        <translation>マイル</translation>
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
        <translation>mph</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <comment>1119</comment>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>1800</comment>
        <translation>出発地:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>1801</comment>
        <translation>目的地:</translation>
    </message>
    <message>
        <source>GET DIRECTIONS</source>
        <comment>1802</comment>
        <translation>ルート検索</translation>
    </message>
    <message>
        <source>Clear markers</source>
        <comment>1803</comment>
        <translation>マーカーを消去</translation>
    </message>
    <message>
        <source>Install KV-70 driver?</source>
        <comment>2001</comment>
        <translation>KV-70 ドライバーをインストールしますか？</translation>
    </message>
    <message>
        <source>No KV-70 is connected.</source>
        <comment>2002</comment>
        <translation>KV-70 が接続されていません。</translation>
    </message>
    <message>
        <source>Fail to open COM port.
Please unplug and plug KV-70.</source>
        <comment>2003</comment>
        <translation>COM ポートを開けません。
KV-70 を抜き差ししてください。</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <comment>2004</comment>
        <translation>データの送信に失敗しました</translation>
    </message>
    <message>
        <source>Fail to connect KV-70.
Please unplug and plug KV-70.</source>
        <comment>2005</comment>
        <translation>KV-70 に接続できません。
KV-70 を抜き差ししてください。</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <comment>2006</comment>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>2007</comment>
        <translation>接続</translation>
    </message>
    <message>
        <source>Setting</source>
        <comment>2008</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <comment>2009</comment>
        <translation>AGPS をダウンロード</translation>
    </message>
    <message>
        <source>Successfully saved</source>
        <comment>2010</comment>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <comment>2011</comment>
        <translation>保存に失敗しました</translation>
    </message>
    <message>
        <source>AGPS data is up to date.</source>
        <comment>2012</comment>
        <translation>AGPS データは最新です。</translation>
    </message>
    <message>
        <source>Failed to connect internet.</source>
        <comment>2013</comment>
        <translation>インターネットに接続できません。</translation>
    </message>
    <message>
        <source>Bad AGPS file.</source>
        <comment>2014</comment>
        <translation>AGPS ファイルが不正です。</translation>
    </message>
    <message>
        <source>Successfully updated AGPS.</source>
        <comment>2015</comment>
        <translation>AGPS を更新しました。</translation>
    </message>
    <message>
        <source>Failed to get AGPS file.</source>
        <comment>2016</comment>
        <translation>AGPS ファイルを取得できませんでした。</translation>
    </message>
    <message>
        <source>KV-70 is disconnected.</source>
        <comment>2017</comment>
        <translation>KV-70が切断されました。</translation>
    </message>
    <message>
        <source>No data.</source>
        <comment>2018</comment>
        <translation>データがありません。</translation>
    </message>
    <message>
        <source>Please enter the search point.</source>
        <comment>2019</comment>
        <translation>検索地点を入力してください。</translation>
    </message>
    <message>
        <source>Successfully deleted.</source>
        <comment>2020</comment>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Failed to delete.</source>
        <comment>2021</comment>
        <translation>削除に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to open the file: </source>
        <comment>2022</comment>
        <translation>ファイルを開けません： </translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <comment>2023</comment>
        <translation>ファイル形式が正しくありません。</translation>
    </message>
    <message>
        <source>Successfully imported.</source>
        <comment>2024</comment>
        <translation>インポートしました。</translation>
    </message>
    <message>
        <source>Failed to import.</source>
        <comment>2025</comment>
        <translation>インポートに失敗しました。</translation>
    </message>
    <message>
        <source>New version is available. Update?</source>
        <comment>2026</comment>
        <translation>新しいバージョンがあります。更新しますか？</translation>
    </message>
    <message>
        <source>Failed to download.</source>
        <comment>2027</comment>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>Your version is the latest.</source>
        <comment>2028</comment>
        <translation>お使いのバージョンは最新です。</translation>
    </message>
    <message>
        <source>Failed to check for updates.</source>
        <comment>2029</comment>
        <translation>更新の確認に失敗しました。</translation>
    </message>
    <message>
        <source>You will have to restart the application for this to take effect.</source>
        <comment>2030</comment>
        <translation>変更を有効にするにはアプリケーションを再起動してください。</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Copyright (C) 2024 the KVconfig developers</source>
        <translation>Copyright (C) 2024 KVconfig 開発者</translation>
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
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Download AGPS</source>
        <translation>AGPS をダウンロード</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>POI(&amp;P)</translation>
    </message>
    <message>
        <source>View POI</source>
        <translation>POIを表示</translation>
    </message>
    <message>
        <source>Set POI</source>
        <translation>POIを設定</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Active &amp;Track</source>
        <translation>アクティブトラック(&amp;T)</translation>
    </message>
    <message>
        <source>View Active Track</source>
        <translation>アクティブトラックを表示</translation>
    </message>
    <message>
        <source>Export to KML</source>
        <translation>KML にエクスポート</translation>
    </message>
    <message>
        <source>Export to GPX</source>
        <translation>GPX にエクスポート</translation>
    </message>
    <message>
        <source>Export to Raw Data</source>
        <translation>生データにエクスポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>P&amp;lan Track</source>
        <translation>計画トラック(&amp;L)</translation>
    </message>
    <message>
        <source>Plan by ...</source>
        <translation>計画方法...</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>道路</translation>
    </message>
    <message>
        <source>Trails</source>
        <translation>トレイル</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>生データからインポート</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>データロガー(&amp;D)</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>データロガーを表示</translation>
    </message>
    <message>
        <source>Export to NMEA</source>
        <translation>NMEA にエクスポート</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV にエクスポート</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>Cascade</source>
        <translation>重ねて表示</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>すべて閉じる</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>生データファイル (*.bin)</translation>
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
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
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
        <translation>(km/h)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>The downloaded installer could not be verified. It was deleted and not started.</source>
        <translation>ダウンロードしたインストーラーを検証できませんでした。削除し、実行していません。</translation>
    </message>
    <message>
        <source>The installer could not be started.</source>
        <translation>インストーラーを起動できませんでした。</translation>
    </message>
</context>
</TS>
