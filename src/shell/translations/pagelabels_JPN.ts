<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <comment>2200</comment>
        <translation>地図タイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <comment>2201</comment>
        <translation>{what}に失敗しました: {reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <comment>2202</comment>
        <translation>応答がありません</translation>
    </message>
    <message>
        <source>not reachable</source>
        <comment>2203</comment>
        <translation>接続できません</translation>
    </message>
    <message>
        <source>bad answer</source>
        <comment>2204</comment>
        <translation>応答が正しくありません</translation>
    </message>
    <message>
        <source>place not found</source>
        <comment>2205</comment>
        <translation>場所が見つかりません</translation>
    </message>
    <message>
        <source>no route found</source>
        <comment>2206</comment>
        <translation>ルートが見つかりません</translation>
    </message>
    <message>
        <source>enter both points</source>
        <comment>2207</comment>
        <translation>出発地と目的地を入力してください</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <comment>2208</comment>
        <translation>標高を取得できませんでした（{reason}）。高さを 0 にしました。</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <comment>2209</comment>
        <translation>この地点の位置は無効です。</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>2210</comment>
        <translation>検索</translation>
    </message>
    <message>
        <source>Directions</source>
        <comment>2211</comment>
        <translation>ルート検索</translation>
    </message>
    <message>
        <source>Path search</source>
        <comment>2212</comment>
        <translation>道の検索</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>2213</comment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>2214</comment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <comment>2215</comment>
        <translation>地名または緯度, 経度</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <comment>2216</comment>
        <translation>地名、緯度, 経度、または地図をクリック</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>2217</comment>
        <translation>地点</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <comment>2218</comment>
        <translation>地図をクリックして地点を置きます。</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>2219</comment>
        <translation>ポイント数</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>2220</comment>
        <translation>全長</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <comment>2221</comment>
        <translation>最大のずれ</translation>
    </message>
    <message>
        <source>Route</source>
        <comment>2222</comment>
        <translation>ルート</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <comment>2223</comment>
        <translation>道に沿って引く</translation>
    </message>
    <message>
        <source>Walking time</source>
        <comment>2224</comment>
        <translation>歩行時間</translation>
    </message>
    <message>
        <source>Arrival</source>
        <comment>2225</comment>
        <translation>到着</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <comment>2226</comment>
        <translation>地図をクリックしてポイントを追加します。</translation>
    </message>
    <message>
        <source>Trail</source>
        <comment>2227</comment>
        <translation>トレイル</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <comment>2228</comment>
        <translation>{h}時間{m}分</translation>
    </message>
    <message>
        <source>End</source>
        <comment>2229</comment>
        <translation>終了日時</translation>
    </message>
    <message>
        <source>Track</source>
        <comment>2230</comment>
        <translation>トラック</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>2231</comment>
        <translation>色分け</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>KV-70 に保存</translation>
    </message>
</context>
</TS>
