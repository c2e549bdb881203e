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
    <message>
        <source>KV-70 did not report its settings. Nothing was saved.</source>
        <comment>2100</comment>
        <translation>KV-70 から設定が返ってきませんでした。何も保存していません。</translation>
    </message>
    <message>
        <source>not reported</source>
        <comment>2101</comment>
        <translation>未取得</translation>
    </message>
    <message>
        <source>KV-70 did not report how many records its data logger holds.</source>
        <comment>2102</comment>
        <translation>KV-70 からデータロガーの記録件数が返ってきませんでした。</translation>
    </message>
    <message>
        <source>KV-70 did not report everything that was asked for.</source>
        <comment>2103</comment>
        <translation>KV-70 から要求した情報の一部が返ってきませんでした。</translation>
    </message>
    <message>
        <source>Preparing the GPS receiver</source>
        <comment>2270</comment>
        <translation>GPS 受信機を準備しています</translation>
    </message>
    <message>
        <source>Downloading the assisted-GPS data</source>
        <comment>2271</comment>
        <translation>AGPS データをダウンロードしています</translation>
    </message>
    <message>
        <source>Sending to KV-70: packet %1 of %2</source>
        <comment>2272</comment>
        <translation>KV-70 に送信中：パケット %1 / %2</translation>
    </message>
    <message>
        <source>Finishing</source>
        <comment>2273</comment>
        <translation>終了処理中</translation>
    </message>
    <message>
        <source>The file&apos;s times cannot be kept (before 2000 or after March 2085): every point carries the time of saving.</source>
        <comment>2320</comment>
        <translation>ファイルの時刻は保存できません（2000 年より前、または 2085 年 3 月より後）。すべてのポイントに保存時の時刻を使用します。</translation>
    </message>
    <message>
        <source>The route holds a point that is not a valid position.</source>
        <comment>2321</comment>
        <translation>ルートに有効な位置ではないポイントが含まれています。</translation>
    </message>
    <message>
        <source>The file holds no route or track of that name or number.</source>
        <comment>2322</comment>
        <translation>ファイルにその名前または番号のルート・トラックはありません。</translation>
    </message>
    <message>
        <source>The file could not be converted to GPX.</source>
        <comment>2323</comment>
        <translation>ファイルを GPX に変換できませんでした。</translation>
    </message>
    <message>
        <source>Backup saved: </source>
        <comment>2430</comment>
        <translation>バックアップを保存しました：</translation>
    </message>
    <message>
        <source>Failed to back up.</source>
        <comment>2431</comment>
        <translation>バックアップに失敗しました。</translation>
    </message>
    <message>
        <source>The backup file cannot be read: </source>
        <comment>2432</comment>
        <translation>バックアップファイルを読み込めません：</translation>
    </message>
    <message>
        <source>The backup is of an unknown kind or version: </source>
        <comment>2433</comment>
        <translation>バックアップの種類またはバージョンが不明です：</translation>
    </message>
    <message>
        <source>A part of the backup is missing: </source>
        <comment>2434</comment>
        <translation>バックアップの一部が見つかりません：</translation>
    </message>
    <message>
        <source>A part of the backup is damaged: </source>
        <comment>2435</comment>
        <translation>バックアップの一部が破損しています：</translation>
    </message>
    <message>
        <source>A value in the backup is out of range: </source>
        <comment>2436</comment>
        <translation>バックアップに範囲外の値があります：</translation>
    </message>
    <message>
        <source>The backup holds an unexpected part: </source>
        <comment>2437</comment>
        <translation>バックアップに想定外の項目があります：</translation>
    </message>
    <message>
        <source>This backup was taken from another KV-70: </source>
        <comment>2438</comment>
        <translation>このバックアップは別の KV-70 のものです：</translation>
    </message>
    <message>
        <source>These changes will be written to the KV-70:</source>
        <comment>2439</comment>
        <translation>次の変更を KV-70 に書き込みます：</translation>
    </message>
    <message>
        <source>The KV-70 already holds what the backup holds; nothing was written.</source>
        <comment>2440</comment>
        <translation>KV-70 の内容はすでにバックアップと同じため、何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>Successfully restored.</source>
        <comment>2441</comment>
        <translation>復元しました。</translation>
    </message>
    <message>
        <source>Failed to restore: </source>
        <comment>2442</comment>
        <translation>復元に失敗しました：</translation>
    </message>
    <message>
        <source>User name</source>
        <comment>2443</comment>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>2444</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>Time zone</source>
        <comment>2445</comment>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Distance unit</source>
        <comment>2446</comment>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>Logger interval</source>
        <comment>2447</comment>
        <translation>ログ間隔</translation>
    </message>
    <message>
        <source>Logger minimum speed</source>
        <comment>2448</comment>
        <translation>ログ最低速度</translation>
    </message>
    <message>
        <source>POI </source>
        <comment>2449</comment>
        <translation>地点 </translation>
    </message>
    <message>
        <source>Plan Track </source>
        <comment>2450</comment>
        <translation>計画トラック </translation>
    </message>
    <message>
        <source>empty</source>
        <comment>2451</comment>
        <translation>空き</translation>
    </message>
    <message>
        <source> points</source>
        <comment>2452</comment>
        <translation> ポイント</translation>
    </message>
    <message>
        <source> (other points)</source>
        <comment>2453</comment>
        <translation>（ポイントが異なる）</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>2455</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>All %1 records are in the library</source>
        <comment>2470</comment>
        <translation>%1 件の記録はすべてライブラリに保存済みです</translation>
    </message>
    <message>
        <source>%1 records are not in the library yet</source>
        <comment>2471</comment>
        <translation>%1 件の記録がまだライブラリにありません</translation>
    </message>
    <message>
        <source>This file is not a trip library: </source>
        <comment>2473</comment>
        <translation>このファイルはトリップライブラリではありません：</translation>
    </message>
    <message>
        <source>This trip library was written by a newer version of the program: </source>
        <comment>2474</comment>
        <translation>このトリップライブラリは新しいバージョンのプログラムで作成されています：</translation>
    </message>
    <message>
        <source>This trip library is damaged: </source>
        <comment>2475</comment>
        <translation>このトリップライブラリは破損しています：</translation>
    </message>
    <message>
        <source>Failed to use the trip library: </source>
        <comment>2476</comment>
        <translation>トリップライブラリを使用できません：</translation>
    </message>
    <message>
        <source>The library is read-only: it can be read but not changed</source>
        <comment>2478</comment>
        <translation>トリップライブラリは読み取り専用です：読み込めますが、変更はできません</translation>
    </message>
    <message>
        <source>The trip library is sound: </source>
        <comment>2479</comment>
        <translation>トリップライブラリに異常はありません：</translation>
    </message>
    <message>
        <source>%1 records were expected, %2 were found</source>
        <comment>2480</comment>
        <translation>%1 件の記録があるはずですが、見つかったのは %2 件です</translation>
    </message>
    <message>
        <source>Trip</source>
        <comment>2371</comment>
        <translation>トリップ</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>2372</comment>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Duration</source>
        <comment>2373</comment>
        <translation>所要時間</translation>
    </message>
    <message>
        <source>Moving time</source>
        <comment>2374</comment>
        <translation>移動時間</translation>
    </message>
    <message>
        <source>Ascent</source>
        <comment>2375</comment>
        <translation>累積上昇</translation>
    </message>
    <message>
        <source>Descent</source>
        <comment>2376</comment>
        <translation>累積下降</translation>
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
        <translation>記録数</translation>
    </message>
    <message>
        <source>The KV-70 cannot take these back; a restore leaves them as they are:</source>
        <comment>2456</comment>
        <translation>次の項目は KV-70 が受け付けないため、復元しても本体の値のまま変わりません：</translation>
    </message>
    <message>
        <source>The KV-70 already holds the rest of the backup; nothing was written.</source>
        <comment>2457</comment>
        <translation>それ以外の内容は KV-70 がすでにバックアップと同じため、何も書き込みませんでした。</translation>
    </message>
    <message>
        <source>%1 is outside %2 to %3</source>
        <comment>2458</comment>
        <translation>%1 は %2～%3 の範囲外です</translation>
    </message>
    <message>
        <source>%1 lies off the globe</source>
        <comment>2459</comment>
        <translation>%1 は地球上の位置ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than 7 characters</source>
        <comment>2460</comment>
        <translation>「%1」は 7 文字を超えています</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds control characters</source>
        <comment>2461</comment>
        <translation>「%1」に制御文字が含まれています</translation>
    </message>
    <message>
        <source>more than 1000 points</source>
        <comment>2462</comment>
        <translation>ポイントが 1000 を超えています</translation>
    </message>
    <message>
        <source>its trailer checksum does not match, or a point lies off the globe</source>
        <comment>2463</comment>
        <translation>トラック末尾のチェックサムが一致しないか、地球上にないポイントがあります</translation>
    </message>
    <message>
        <source>Some points of the route have no time, or one that is no real date: every point carries the time of saving.</source>
        <comment>2325</comment>
        <translation>ルートの一部のポイントに時刻がないか、実在しない日付の時刻があります。すべてのポイントに保存時の時刻を使用します。</translation>
    </message>
    <message>
        <source>The route is in several parts: choose one of them, or join them.</source>
        <comment>2326</comment>
        <translation>このルートは複数の部分に分かれています。いずれか一つを選ぶか、すべてをつなげてください。</translation>
    </message>
    <message>
        <source>The sync stopped. %1 new records are in the library; the next sync goes on from there.</source>
        <comment>2490</comment>
        <translation>同期を中断しました。新しい記録 %1 件はライブラリに保存済みです。次回の同期はその続きから行います。</translation>
    </message>
    <message>
        <source>Failed to use the map tile store: </source>
        <comment>2551</comment>
        <translation>地図タイルの保存ファイルを使用できません：</translation>
    </message>
    <message>
        <source>This file cannot be added as an offline map: </source>
        <comment>2552</comment>
        <translation>このファイルはオフライン地図として追加できません：</translation>
    </message>
    <message>
        <source>Offline map added: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2553</comment>
        <translation>オフライン地図を追加しました：%1（タイル %2 枚、ズーム %3～%4）</translation>
    </message>
    <message>
        <source>%1 tiles were removed from the map tile store</source>
        <comment>2554</comment>
        <translation>地図タイルの保存ファイルからタイルを %1 枚削除しました</translation>
    </message>
    <message>
        <source>Tagged %1 photos, %2 left untagged, %3 failed.</source>
        <comment>2500</comment>
        <translation>%1 枚に位置情報を付けました。未設定 %2 枚、失敗 %3 枚。</translation>
    </message>
    <message>
        <source>between trips</source>
        <comment>2501</comment>
        <translation>トリップとトリップの間</translation>
    </message>
    <message>
        <source>%1 before the first fix</source>
        <comment>2502</comment>
        <translation>最初の測位より %1 前</translation>
    </message>
    <message>
        <source>%1 after the last fix</source>
        <comment>2503</comment>
        <translation>最後の測位より %1 後</translation>
    </message>
    <message>
        <source>in a gap of %1 between fixes of trip %2</source>
        <comment>2504</comment>
        <translation>トリップ %2 の測位の間隔 %1 の途中</translation>
    </message>
    <message>
        <source>no fixes to match against</source>
        <comment>2505</comment>
        <translation>照合できる測位がありません</translation>
    </message>
    <message>
        <source>the photo does not say when it was taken</source>
        <comment>2506</comment>
        <translation>写真に撮影日時がありません</translation>
    </message>
    <message>
        <source>has a position already</source>
        <comment>2507</comment>
        <translation>位置情報が既にあります</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>2508</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>2509</comment>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <comment>2510</comment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>2511</comment>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <comment>2512</comment>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>cannot be written: %1</source>
        <comment>2513</comment>
        <translation>書き込めません: %1</translation>
    </message>
    <message>
        <source>changed since the run, left alone</source>
        <comment>2514</comment>
        <translation>実行後に変更されているため、そのままにしました</translation>
    </message>
    <message>
        <source>Put back %1 files and removed %2 sidecars of run %3.</source>
        <comment>2515</comment>
        <translation>実行 %3 のファイル %1 件を元に戻し、サイドカー %2 件を削除しました。</translation>
    </message>
    <message>
        <source>No geotagging run to undo</source>
        <comment>2516</comment>
        <translation>取り消せるジオタグ付けの実行はありません</translation>
    </message>
    <message>
        <source>undone</source>
        <comment>2517</comment>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <source>%1 files replaced, %2 sidecars created</source>
        <comment>2518</comment>
        <translation>ファイル %1 件を置き換え、サイドカー %2 件を作成</translation>
    </message>
    <message>
        <source>trip %1</source>
        <comment>2519</comment>
        <translation>トリップ %1</translation>
    </message>
    <message>
        <source>nearest fix %1 away</source>
        <comment>2520</comment>
        <translation>最寄りの測位まで %1</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected while it was written to.</source>
        <comment>2580</comment>
        <translation>書き込み中に KV-70 の接続が切れました。</translation>
    </message>
    <message>
        <source>The KV-70 stopped answering while it was written to.</source>
        <comment>2581</comment>
        <translation>書き込み中に KV-70 が応答しなくなりました。</translation>
    </message>
    <message>
        <source>Planned track %1 was not changed.</source>
        <comment>2582</comment>
        <translation>計画トラック %1 は変更されていません。</translation>
    </message>
    <message>
        <source>Planned track %1 may be incomplete: write it again.</source>
        <comment>2583</comment>
        <translation>計画トラック %1 は不完全な可能性があります。もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>Planned track %1 is empty now (%2 of %3 blocks were written): write it again.</source>
        <comment>2584</comment>
        <translation>計画トラック %1 は現在空です（%3 ブロック中 %2 ブロックを書き込み済み）。もう一度書き込んでください。</translation>
    </message>
    <message>
        <source>the clocks went back at that hour</source>
        <comment>2650</comment>
        <translation>この時間帯に時計が戻されました（同じ時刻が2回あります）</translation>
    </message>
    <message>
        <source>the clocks skipped that hour</source>
        <comment>2651</comment>
        <translation>この時間帯は時計が進められました（この時刻は存在しません）</translation>
    </message>
    <message>
        <source>read-only</source>
        <comment>2652</comment>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>first of the two: before the clocks went back</source>
        <comment>2653</comment>
        <translation>2回のうち1回目：時計が戻される前</translation>
    </message>
    <message>
        <source>second of the two: after the clocks went back</source>
        <comment>2654</comment>
        <translation>2回のうち2回目：時計が戻された後</translation>
    </message>
    <message>
        <source>written into %1 instead: the photo would have lost %2 of its Exif tags</source>
        <comment>2655</comment>
        <translation>代わりに %1 に書き込みました：写真に直接書き込むと Exif タグが %2 個失われるためです</translation>
    </message>
    <message>
        <source>The map tile store was damaged; it was moved aside and a new one started: </source>
        <comment>2600</comment>
        <translation>地図タイルの保存ファイルが壊れていたため、名前を変えて退避し、新しく作成しました：</translation>
    </message>
    <message>
        <source>This file is not a map tile store of this program. It is left as it is, and map tiles are not kept: </source>
        <comment>2601</comment>
        <translation>このファイルは本プログラムの地図タイル保存ファイルではありません。ファイルはそのままにし、地図タイルは保存しません：</translation>
    </message>
    <message>
        <source>This map tile store was written by a newer version of the program. It is left as it is, and map tiles are not kept: </source>
        <comment>2602</comment>
        <translation>この地図タイル保存ファイルは新しいバージョンのプログラムで作成されています。ファイルはそのままにし、地図タイルは保存しません：</translation>
    </message>
    <message>
        <source>The map tile store is damaged: </source>
        <comment>2603</comment>
        <translation>地図タイルの保存ファイルが壊れています：</translation>
    </message>
    <message>
        <source>no library at %1</source>
        <comment>2604</comment>
        <translation>%1 にトリップライブラリがありません</translation>
    </message>
    <message>
        <source>Would tag 1 photo, %2 would stay untagged.</source>
        <comment>2700</comment>
        <translation>1 枚に位置情報を付けます。%2 枚は未設定のままになります。</translation>
    </message>
    <message>
        <source>Would tag %1 photos, %2 would stay untagged.</source>
        <comment>2701</comment>
        <translation>%1 枚に位置情報を付けます。%2 枚は未設定のままになります。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>2702</comment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>changed while it was being tagged, left as it is</source>
        <comment>2703</comment>
        <translation>位置情報を付けている間に変更されたため、そのままにしました</translation>
    </message>
    <message>
        <source>Another geotagging run or undo is under way; try again once it has finished.</source>
        <comment>2704</comment>
        <translation>別のジオタグ付けまたは取り消しが実行中です。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Run %1 was undone already.</source>
        <comment>2705</comment>
        <translation>実行 %1 はすでに取り消されています。</translation>
    </message>
    <message>
        <source>The undo journal has no run %1.</source>
        <comment>2706</comment>
        <translation>取り消し用の記録に実行 %1 はありません。</translation>
    </message>
    <message>
        <source>%1, line %2: cannot be read, skipped</source>
        <comment>2707</comment>
        <translation>%1 の %2 行目：読み取れないため、飛ばしました</translation>
    </message>
    <message>
        <source>Run %1 (%2) was dropped from the undo journal, which keeps the last %3 runs within %4; it can no longer be undone.</source>
        <comment>2708</comment>
        <translation>取り消し用の記録は直近 %3 回分を %4 以内で保持するため、実行 %1（%2）を削除しました。この実行は取り消せなくなりました。</translation>
    </message>
    <message>
        <source>%1 in %2 runs; the journal keeps the last %3 runs within %4.</source>
        <comment>2710</comment>
        <translation>%2 回分で合計 %1。記録は直近 %3 回分を %4 以内で保持します。</translation>
    </message>
    <message>
        <source>The undo journal cannot be kept, so no photo was written: %1</source>
        <comment>2711</comment>
        <translation>取り消し用の記録を残せないため、写真には何も書き込みませんでした：%1</translation>
    </message>
    <message>
        <source>%1, from the track</source>
        <comment>2800</comment>
        <translation>%1（トラックから）</translation>
    </message>
    <message>
        <source>%1, from the photo</source>
        <comment>2801</comment>
        <translation>%1（写真から）</translation>
    </message>
    <message>
        <source>%1, the computer&apos;s zone</source>
        <comment>2802</comment>
        <translation>%1（このコンピューターのタイムゾーン）</translation>
    </message>
    <message>
        <source>the unit&apos;s position there is impossible, so its zone is unknown</source>
        <comment>2803</comment>
        <translation>その時刻の本機の位置が不正なため、タイムゾーンがわかりません</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected before anything was written to it.</source>
        <comment>2880</comment>
        <translation>書き込みを始める前に KV-70 の接続が切れました。</translation>
    </message>
    <message>
        <source>Offline map replaced: %1 (%2 tiles, zoom %3 to %4)</source>
        <comment>2950</comment>
        <translation>オフライン地図を置き換えました：%1（タイル %2 枚、ズーム %3～%4）</translation>
    </message>
    <message>
        <source>An offline map named %1 is held already; nothing was added.</source>
        <comment>2951</comment>
        <translation>%1 という名前のオフライン地図はすでにあります。何も追加していません。</translation>
    </message>
    <message>
        <source>Use --replace to replace it.</source>
        <comment>2952</comment>
        <translation>置き換えるには --replace を指定してください。</translation>
    </message>
    <message>
        <source>Offline map removed: %1</source>
        <comment>2953</comment>
        <translation>オフライン地図を削除しました：%1</translation>
    </message>
    <message>
        <source>No offline map is named or numbered %1.</source>
        <comment>2954</comment>
        <translation>名前または番号が %1 のオフライン地図はありません。</translation>
    </message>
    <message>
        <source>The offline map could not be removed: </source>
        <comment>2955</comment>
        <translation>オフライン地図を削除できませんでした：</translation>
    </message>
    <message>
        <source>No offline maps are held.</source>
        <comment>2956</comment>
        <translation>オフライン地図はありません。</translation>
    </message>
</context>
<context>
    <name>kv::AboutDialog</name>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Free software under the %1 licence; there is no warranty.</source>
        <translation>本ソフトウェアは %1 ライセンスのフリーソフトウェアです。保証は一切ありません。</translation>
    </message>
    <message>
        <source>Copyright (C) 2024-%1 the KVconfig developers</source>
        <translation>Copyright (C) 2024-%1 KVconfig 開発者</translation>
    </message>
    <message>
        <source>Built on %1</source>
        <translation>ビルド日 %1</translation>
    </message>
    <message>
        <source>Time-zone boundaries (c) OpenStreetMap contributors, under the Open Database License (ODbL).</source>
        <translation>タイムゾーン境界データ (c) OpenStreetMap 寄稿者、Open Database License (ODbL) に基づきます。</translation>
    </message>
</context>
<context>
    <name>kv::ActiveTrackWindow</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
</context>
<context>
    <name>kv::BackupCommands</name>
    <message>
        <source>Back up the KV-70</source>
        <translation>KV-70 のバックアップ</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz)</source>
        <translation>KV-70 バックアップ (*.tar.gz)</translation>
    </message>
    <message>
        <source>KV-70 Backups (*.tar.gz *.tar)</source>
        <translation>KV-70 バックアップ (*.tar.gz *.tar)</translation>
    </message>
    <message>
        <source>The connected unit is %1. Restore this backup to it anyway?</source>
        <translation>接続中の本体は %1 です。それでもこのバックアップを復元しますか？</translation>
    </message>
    <message>
        <source>Recorded tracks and the data logger stay in the backup; the unit records them itself.</source>
        <translation>記録済みのトラックとデータロガーはバックアップに残ります（本体が自ら記録するため）。</translation>
    </message>
    <message>
        <source>Write these changes to the KV-70 now?</source>
        <translation>これらの変更を今すぐ KV-70 に書き込みますか？</translation>
    </message>
</context>
<context>
    <name>kv::ClockPhotoDialog</name>
    <message>
        <source>Set the clock from a photo</source>
        <translation>写真から時計を合わせる</translation>
    </message>
    <message>
        <source>The time the clock in the photo shows (YYYY-MM-DDTHH:MM:SS):</source>
        <translation>写真の時計が示している時刻 (YYYY-MM-DDTHH:MM:SS):</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>この写真は表示できません。</translation>
    </message>
</context>
<context>
    <name>kv::CommonText</name>
    <message>
        <source>Length</source>
        <translation>全長</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <translation>最大のずれ</translation>
    </message>
    <message>
        <source>Import Route</source>
        <translation>ルートの読み込み</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始日時</translation>
    </message>
    <message>
        <source>Ascent</source>
        <translation>累積上昇</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録数</translation>
    </message>
    <message>
        <source>View Data Logger</source>
        <translation>データロガーを表示</translation>
    </message>
    <message>
        <source>Library Map</source>
        <translation>ライブラリの地図</translation>
    </message>
</context>
<context>
    <name>kv::Confirmation</name>
    <message>
        <source>Delete planned track %1 on the KV-70?</source>
        <translation>KV-70 の計画トラック %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete active track %1 on the KV-70?</source>
        <translation>KV-70 のアクティブトラック %1 を削除しますか？</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>この操作は元に戻せません。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Planned track %1 on the KV-70 already holds a track. Replace it?</source>
        <translation>KV-70 の計画トラック %1 にはすでにトラックがあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Delete the data logger on the KV-70?</source>
        <translation>KV-70 のデータロガーを削除しますか？</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>kv::ConnectHint</name>
    <message>
        <source>The KV-70 was pulled out. Plug it in again: it is connected by itself.</source>
        <translation>KV-70 が取り外されました。もう一度つなぐと自動的に接続します。</translation>
    </message>
    <message>
        <source>Plug the KV-70 into this computer with its USB cable and switch it on. Its port then appears in the list on the tool bar.</source>
        <translation>USB ケーブルで KV-70 をこのパソコンにつなぎ、電源を入れてください。ポートがツールバーの一覧に表示されます。</translation>
    </message>
    <message>
        <source>This user may not open %1. Install the udev rule that comes with KVconfig (the Debian package installs it), add yourself to the dialout group with &quot;sudo usermod -aG dialout $USER&quot; and log in again.</source>
        <translation>このユーザーは %1 を開けません。KVconfig に付属の udev ルールをインストールし（Debian パッケージなら自動でインストールされます）、&quot;sudo usermod -aG dialout $USER&quot; で自分を dialout グループに加えてから、ログインし直してください。</translation>
    </message>
    <message>
        <source>Choose the KV-70&apos;s port in the list on the tool bar (%1) and press Connect.</source>
        <translation>ツールバーの一覧（%1）から KV-70 のポートを選び、「接続」を押してください。</translation>
    </message>
    <message>
        <source>No KV-70 is connected</source>
        <translation>KV-70 が接続されていません</translation>
    </message>
</context>
<context>
    <name>kv::GeotagWindow</name>
    <message>
        <source>Geotag Photos</source>
        <translation>写真にジオタグを付ける</translation>
    </message>
    <message>
        <source>Add Photos...</source>
        <translation>写真を追加...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Added to the camera&apos;s time: how far its clock was behind</source>
        <translation>カメラの時刻に足す秒数（カメラの時計の遅れ）</translation>
    </message>
    <message>
        <source>Set the clock from a photo...</source>
        <translation>写真から時計を合わせる...</translation>
    </message>
    <message>
        <source>Camera&apos;s time zone:</source>
        <translation>カメラのタイムゾーン:</translation>
    </message>
    <message>
        <source>Clock offset:</source>
        <translation>時計のずれ:</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Camera time</source>
        <translation>カメラの時刻</translation>
    </message>
    <message>
        <source>Time used (UTC)</source>
        <translation>使用した時刻 (UTC)</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>書き込む</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>写真を追加</translation>
    </message>
    <message>
        <source>Photos (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;All files (*)</source>
        <translation>写真 (*.jpg *.jpeg *.tif *.tiff *.dng *.png *.webp *.cr2 *.cr3 *.nef *.pef *.srw *.orf *.raf *.arw *.rw2 *.heic *.heif *.avif *.JPG *.JPEG);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>%1 photos: %2 to tag, %3 untagged, %4 unreadable</source>
        <translation>写真 %1 枚: 付与予定 %2 枚、対象外 %3 枚、読み込めない写真 %4 枚</translation>
    </message>
    <message>
        <source>Put back the photos of the last geotagging run?</source>
        <translation>前回のジオタグ付けで変更した写真を元に戻しますか?</translation>
    </message>
    <message>
        <source>Write the time as YYYY-MM-DDTHH:MM:SS</source>
        <translation>時刻は YYYY-MM-DDTHH:MM:SS の形式で入力してください</translation>
    </message>
    <message>
        <source>A photo of a clock</source>
        <translation>時計を写した写真</translation>
    </message>
    <message>
        <source>Show trips on map</source>
        <translation>トリップを地図に表示</translation>
    </message>
    <message>
        <source>From the track (where the unit was)</source>
        <translation>トラックから（本機がいた場所）</translation>
    </message>
    <message>
        <source>The computer&apos;s zone (%1)</source>
        <translation>このコンピューターのタイムゾーン（%1）</translation>
    </message>
    <message>
        <source>The unit&apos;s zone (GMT%1)</source>
        <translation>本機のタイムゾーン（GMT%1）</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off. At UTC%1, %2 of %3 photos would be placed.</source>
        <translation>ほとんどの写真がトリップの間に入ります。カメラのタイムゾーンか時計がずれている可能性があります。UTC%1 なら %3 枚中 %2 枚の位置が決まります。</translation>
    </message>
    <message>
        <source>Most photos fall between trips: the camera&apos;s zone or clock is probably off.</source>
        <translation>ほとんどの写真がトリップの間に入ります。カメラのタイムゾーンか時計がずれている可能性があります。</translation>
    </message>
    <message>
        <source>Putting the photos back…</source>
        <translation>写真を元に戻しています…</translation>
    </message>
    <message>
        <source>Writing positions into the photos…</source>
        <translation>写真に位置を書き込んでいます…</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Routes and tracks</source>
        <translation>ルートとトラック</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>route</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>%1 (%2, %3 points)</source>
        <translation>%1（%2、%3 ポイント）</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
    <message>
        <source>%1 miles</source>
        <translation>%1 マイル</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>Points kept</source>
        <translation>残したポイント</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Which route or track?</source>
        <translation>どのルート・トラックを読み込みますか？</translation>
    </message>
    <message>
        <source>%1, line %2 of %3 (%4, %5 points)</source>
        <translation>%1：ライン %2/%3（%4、%5 ポイント）</translation>
    </message>
    <message>
        <source>%1, segment %2 of %3 (%4, %5 points)</source>
        <translation>%1：セグメント %2/%3（%4、%5 ポイント）</translation>
    </message>
    <message>
        <source>%1, all %2 lines joined (%3, %4 points)</source>
        <translation>%1：全 %2 ラインを連結（%3、%4 ポイント）</translation>
    </message>
    <message>
        <source>%1, all %2 segments joined (%3, %4 points)</source>
        <translation>%1：全 %2 セグメントを連結（%3、%4 ポイント）</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 を読み込んでいます…</translation>
    </message>
    <message>
        <source>Fitting the route to 1000 points…</source>
        <translation>ルートを 1000 ポイントに間引いています…</translation>
    </message>
    <message>
        <source>%1 (gaps of %2 not counted)</source>
        <translation>%1（部分間の %2 は含みません）</translation>
    </message>
</context>
<context>
    <name>kv::LibraryWindow</name>
    <message>
        <source>Library</source>
        <translation>ライブラリ</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
    <message>
        <source>Delete trip</source>
        <translation>トリップを削除</translation>
    </message>
    <message>
        <source>%1 trips, %2 records</source>
        <translation>トリップ %1 件、記録 %2 件</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>写真にジオタグを付ける...</translation>
    </message>
    <message>
        <source>Delete trip %1 of %2 (%3 records) from the library?</source>
        <translation>%2 のトリップ %1（記録 %3 件）をライブラリから削除しますか？</translation>
    </message>
    <message>
        <source>The trip cannot be brought back unless the unit still holds it.</source>
        <translation>本体にまだ残っていない限り、元に戻せません。</translation>
    </message>
    <message>
        <source>The trip has changed since it was shown; these are its figures now.</source>
        <translation>このトリップは表示された後に変わりました。以下が現在の内容です。</translation>
    </message>
    <message>
        <source>Add the new records of the connected KV-70 to the library</source>
        <translation>接続中の KV-70 の新しい記録をライブラリに追加します</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Show all on map</source>
        <translation>すべてを地図に表示</translation>
    </message>
    <message>
        <source>No trips yet. Connect the unit and sync: the trips of its logger are kept here.</source>
        <translation>まだトリップがありません。機器を接続して同期すると、ロガーのトリップがここに保存されます。</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>過去 12 か月</translation>
    </message>
    <message>
        <source>%1: %2 trips</source>
        <translation>%1 年：%2 件のトリップ</translation>
    </message>
    <message>
        <source>%1 %2, %3 moving</source>
        <translation>%1 %2、移動 %3</translation>
    </message>
</context>
<context>
    <name>kv::LoggerWindow</name>
    <message>
        <source>Colour by</source>
        <translation>色分け</translation>
    </message>
</context>
<context>
    <name>kv::MainWindow</name>
    <message>
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message>
        <source>Export to GPX first…</source>
        <translation>先に GPX にエクスポート…</translation>
    </message>
    <message>
        <source>Back up first…</source>
        <translation>先にバックアップ…</translation>
    </message>
    <message>
        <source>Export active track %1 as raw data</source>
        <translation>アクティブトラック %1 を生データにエクスポート</translation>
    </message>
    <message>
        <source>Raw Data Files (*.bin)</source>
        <translation>生データファイル (*.bin)</translation>
    </message>
    <message>
        <source>Export planned track %1 as raw data</source>
        <translation>計画トラック %1 を生データにエクスポート</translation>
    </message>
    <message>
        <source>Restart KVconfig now?</source>
        <translation>今すぐ KVconfig を再起動しますか？</translation>
    </message>
    <message>
        <source>Library: %1 new records, %2 trips</source>
        <translation>ライブラリ：新しい記録 %1 件、トリップ %2 件</translation>
    </message>
    <message>
        <source>&amp;Action</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Back Up KV-70…</source>
        <translation>KV-70 をバックアップ…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;POI</source>
        <translation>POI(&amp;P)</translation>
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
        <source>Track %1</source>
        <translation>トラック %1</translation>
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
        <source>Import Route (GPX, KML…)</source>
        <translation>ルートの読み込み（GPX、KML…）</translation>
    </message>
    <message>
        <source>Import from Raw Data</source>
        <translation>生データからインポート</translation>
    </message>
    <message>
        <source>&amp;Data Logger</source>
        <translation>データロガー(&amp;D)</translation>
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
        <source>Library...</source>
        <translation>ライブラリ...</translation>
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
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Your changes to the settings were not saved.</source>
        <translation>設定の変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>KML files (*.kml)</source>
        <translation>KML ファイル (*.kml)</translation>
    </message>
    <message>
        <source>GPX files (*.gpx)</source>
        <translation>GPX ファイル (*.gpx)</translation>
    </message>
    <message>
        <source>NMEA text files (*.txt)</source>
        <translation>NMEA テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message>
        <source>Bringing the trip library up to date…</source>
        <translation>トリップライブラリを更新しています…</translation>
    </message>
    <message>
        <source>Geotag Photos...</source>
        <translation>写真にジオタグを付ける...</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected. Plug it in again to reconnect.</source>
        <translation>KV-70 の接続が切れました。もう一度つなぐと再接続します。</translation>
    </message>
    <message>
        <source>The KV-70 was plugged in again and is connected on %1.</source>
        <translation>KV-70 がもう一度つながれ、%1 で接続しました。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sync Library</source>
        <translation>ライブラリを同期</translation>
    </message>
    <message>
        <source>The KV-70 was disconnected, so the sync stopped. The library keeps the %1 new records read before (%2 trips in all); the next sync goes on from there.</source>
        <translation>KV-70 の接続が切れたため、同期を中断しました。それまでに読み込んだ新しい記録 %1 件はライブラリに保存済みです（トリップは合計 %2 件）。次回の同期はその続きから行います。</translation>
    </message>
    <message>
        <source>Offline Maps…</source>
        <translation>オフライン地図…</translation>
    </message>
</context>
<context>
    <name>kv::MapWindow</name>
    <message>
        <source>Offline: showing saved map tiles</source>
        <translation>オフライン：保存済みの地図タイルを表示しています</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapCommand</name>
    <message>
        <source>Offline maps (*.mbtiles)</source>
        <translation>オフライン地図 (*.mbtiles)</translation>
    </message>
    <message>
        <source>Adding the offline map...</source>
        <translation>オフライン地図を追加しています...</translation>
    </message>
    <message>
        <source>An offline map named &quot;%1&quot; is held already. Replace it?</source>
        <translation>「%1」という名前のオフライン地図はすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Held: %1 tiles, zoom %2 to %3</source>
        <translation>現在の地図：タイル %1 枚、ズーム %2～%3</translation>
    </message>
    <message>
        <source>This file: %1 tiles, zoom %2 to %3</source>
        <translation>このファイル：タイル %1 枚、ズーム %2～%3</translation>
    </message>
</context>
<context>
    <name>kv::OfflineMapsWindow</name>
    <message>
        <source>Offline Maps</source>
        <translation>オフライン地図</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Attribution</source>
        <translation>出典</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1～%2</translation>
    </message>
    <message>
        <source>%1 tiles, %2</source>
        <translation>タイル %1 枚、%2</translation>
    </message>
    <message>
        <source>Remove the offline map &quot;%1&quot; from this computer?</source>
        <translation>オフライン地図「%1」をこのコンピューターから削除しますか？</translation>
    </message>
    <message>
        <source>Removing the offline map...</source>
        <translation>オフライン地図を削除しています...</translation>
    </message>
</context>
<context>
    <name>kv::PageLabels</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <translation>地図タイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <translation>{what}に失敗しました: {reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>not reachable</source>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>bad answer</source>
        <translation>応答が正しくありません</translation>
    </message>
    <message>
        <source>place not found</source>
        <translation>場所が見つかりません</translation>
    </message>
    <message>
        <source>no route found</source>
        <translation>ルートが見つかりません</translation>
    </message>
    <message>
        <source>enter both points</source>
        <translation>出発地と目的地を入力してください</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <translation>標高を取得できませんでした（{reason}）。高さを 0 にしました。</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <translation>この地点の位置は無効です。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Directions</source>
        <translation>ルート検索</translation>
    </message>
    <message>
        <source>Path search</source>
        <translation>道の検索</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <translation>地名または緯度, 経度</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <translation>地名、緯度, 経度、または地図をクリック</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <translation>地図をクリックして地点を置きます。</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>ポイント数</translation>
    </message>
    <message>
        <source>Route</source>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <translation>道に沿って引く</translation>
    </message>
    <message>
        <source>Walking time</source>
        <translation>歩行時間</translation>
    </message>
    <message>
        <source>Arrival</source>
        <translation>到着</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <translation>地図をクリックしてポイントを追加します。</translation>
    </message>
    <message>
        <source>Trail</source>
        <translation>トレイル</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <translation>{h}時間{m}分</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了日時</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>色分け</translation>
    </message>
    <message>
        <source>offline, no network</source>
        <translation>オフライン（ネットワークに接続されていません）</translation>
    </message>
    <message>
        <source>Trips that passed here</source>
        <translation>ここを通ったトリップ</translation>
    </message>
</context>
<context>
    <name>kv::QuitGuard</name>
    <message>
        <source>KVconfig is still working with the KV-70. Stop it and quit?</source>
        <translation>KVconfig はまだ KV-70 と通信しています。中止して終了しますか？</translation>
    </message>
    <message>
        <source>The KV-70 is left as after an interrupted command: an update of its GPS data ends and the receiver is switched off.</source>
        <translation>KV-70 はコマンドを中断したときと同じ状態になります。GPS データの更新は終了し、受信機の電源は切られます。</translation>
    </message>
    <message>
        <source>KVconfig is still working. Stop it and quit?</source>
        <translation>KVconfig はまだ処理中です。中止して終了しますか？</translation>
    </message>
    <message>
        <source>What is done by then is kept: the work ends after its current step.</source>
        <translation>それまでに済んだ分は保持されます。処理は現在の手順を終えてから止まります。</translation>
    </message>
</context>
<context>
    <name>kv::RoadsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
    <message>
        <source>There is no route to save yet: get directions first.</source>
        <translation>保存するルートがまだありません。先にルートを検索してください。</translation>
    </message>
</context>
<context>
    <name>kv::SaveDialog</name>
    <message>
        <source>Export the active tracks</source>
        <translation>アクティブトラックのエクスポート</translation>
    </message>
    <message>
        <source>Export the data logger</source>
        <translation>データロガーのエクスポート</translation>
    </message>
    <message>
        <source>Export the chosen trips</source>
        <translation>選択したトリップのエクスポート</translation>
    </message>
</context>
<context>
    <name>kv::SetPoiWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
<context>
    <name>kv::SettingsDialog</name>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>The user name takes at most 7 characters.</source>
        <translation>ユーザー名は 7 文字までです。</translation>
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
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>miles</source>
        <translation>マイル</translation>
    </message>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>kv::SettingsFileWarning</name>
    <message>
        <source>The settings file cannot be read; the built-in server addresses are used.</source>
        <translation>設定ファイルを読み込めません。組み込みのサーバーアドレスを使用します。</translation>
    </message>
</context>
<context>
    <name>kv::TrailsWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
<context>
    <name>kv::UnitOverview</name>
    <message>
        <source>Read from KV-70</source>
        <translation>KV-70 から読み込む</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Distances in</source>
        <translation>距離の単位</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>記録間隔</translation>
    </message>
    <message>
        <source>Logging minimum speed</source>
        <translation>記録する最低速度</translation>
    </message>
    <message>
        <source>Points of interest</source>
        <translation>POI</translation>
    </message>
    <message>
        <source>POI %1</source>
        <translation>POI %1</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
    <message>
        <source>Set POI…</source>
        <translation>POIを設定…</translation>
    </message>
    <message>
        <source>Planned tracks</source>
        <translation>計画トラック</translation>
    </message>
    <message>
        <source>Active tracks</source>
        <translation>アクティブトラック</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>トラック %1</translation>
    </message>
    <message>
        <source>Raw data…</source>
        <translation>生データ…</translation>
    </message>
    <message>
        <source>Export to a raw data file</source>
        <translation>生データファイルにエクスポート</translation>
    </message>
    <message>
        <source>Data logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>最初の記録</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>最後の記録</translation>
    </message>
    <message>
        <source>Memory used</source>
        <translation>メモリ使用量</translation>
    </message>
    <message>
        <source>Not reported by the unit</source>
        <translation>本体から報告なし</translation>
    </message>
    <message>
        <source>(no user name)</source>
        <translation>（ユーザー名なし）</translation>
    </message>
    <message>
        <source>(user name not reported)</source>
        <translation>（ユーザー名の報告なし）</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>Not read from the unit yet</source>
        <translation>まだ本体から読み込んでいません</translation>
    </message>
    <message>
        <source>%1% of %2 records</source>
        <translation>%1%（容量 %2 件）</translation>
    </message>
    <message>
        <source>Import raw file…</source>
        <translation>生ファイルをインポート…</translation>
    </message>
    <message>
        <source>Import a raw track file (.bin) into this slot</source>
        <translation>生トラックファイル (.bin) をこのスロットにインポート</translation>
    </message>
    <message>
        <source>Data logger: syncing with the library…</source>
        <translation>データロガー：ライブラリと同期しています…</translation>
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
        <translation>%1 マイル</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 ポイント</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 ポイント</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 件の記録</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 件の記録</translation>
    </message>
</context>
<context>
    <name>kv::UpdateCheck</name>
    <message>
        <source>KVconfig %1 is available; this is %2.</source>
        <translation>KVconfig %1 が公開されています（このバージョンは %2）。</translation>
    </message>
    <message>
        <source>Download the new package and open it with the package installer?</source>
        <translation>新しいパッケージをダウンロードして、パッケージインストーラーで開きますか？</translation>
    </message>
    <message>
        <source>Open the project&apos;s page to download it?</source>
        <translation>ダウンロードのためにプロジェクトのページを開きますか？</translation>
    </message>
    <message>
        <source>The downloaded package could not be verified. It was deleted.</source>
        <translation>ダウンロードしたパッケージを検証できなかったため、削除しました。</translation>
    </message>
    <message>
        <source>The package installer could not be started. Install %1 with apt.</source>
        <translation>パッケージインストーラーを起動できませんでした。apt で %1 をインストールしてください。</translation>
    </message>
</context>
<context>
    <name>kv::UserDialogs</name>
    <message>
        <source>Open: %1</source>
        <translation>開く: %1</translation>
    </message>
</context>
<context>
    <name>kv::ViewPoiWindow</name>
    <message>
        <source>Show on map</source>
        <translation>地図に表示</translation>
    </message>
</context>
</TS>
