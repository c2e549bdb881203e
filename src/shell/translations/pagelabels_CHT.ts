<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <comment>2200</comment>
        <translation>無法載入地圖圖磚。</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <comment>2201</comment>
        <translation>{what}失敗：{reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <comment>2202</comment>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>not reachable</source>
        <comment>2203</comment>
        <translation>無法連線</translation>
    </message>
    <message>
        <source>bad answer</source>
        <comment>2204</comment>
        <translation>回應無效</translation>
    </message>
    <message>
        <source>place not found</source>
        <comment>2205</comment>
        <translation>找不到該地點</translation>
    </message>
    <message>
        <source>no route found</source>
        <comment>2206</comment>
        <translation>找不到路線</translation>
    </message>
    <message>
        <source>enter both points</source>
        <comment>2207</comment>
        <translation>請輸入起點和終點</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <comment>2208</comment>
        <translation>無法查詢海拔（{reason}），高度已設為 0。</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <comment>2209</comment>
        <translation>此點的位置無效。</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>2210</comment>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Directions</source>
        <comment>2211</comment>
        <translation>路線搜尋</translation>
    </message>
    <message>
        <source>Path search</source>
        <comment>2212</comment>
        <translation>路徑搜尋</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>2213</comment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>2214</comment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <comment>2215</comment>
        <translation>地名或緯度, 經度</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <comment>2216</comment>
        <translation>地名、緯度, 經度或點選地圖</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>2217</comment>
        <translation>位置</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <comment>2218</comment>
        <translation>在地圖上點一下以放置位置點。</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>2219</comment>
        <translation>點數</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>2220</comment>
        <translation>長度</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <comment>2221</comment>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Route</source>
        <comment>2222</comment>
        <translation>路線</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <comment>2223</comment>
        <translation>沿道路繪製</translation>
    </message>
    <message>
        <source>Walking time</source>
        <comment>2224</comment>
        <translation>步行時間</translation>
    </message>
    <message>
        <source>Arrival</source>
        <comment>2225</comment>
        <translation>抵達</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <comment>2226</comment>
        <translation>在地圖上點一下以新增點。</translation>
    </message>
    <message>
        <source>Trail</source>
        <comment>2227</comment>
        <translation>步道</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <comment>2228</comment>
        <translation>{h} 小時 {m} 分</translation>
    </message>
    <message>
        <source>End</source>
        <comment>2229</comment>
        <translation>結束時間</translation>
    </message>
    <message>
        <source>Track</source>
        <comment>2230</comment>
        <translation>軌跡</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>2231</comment>
        <translation>顏色</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>儲存至 KV-70</translation>
    </message>
</context>
</TS>
