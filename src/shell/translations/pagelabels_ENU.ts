<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>StringTable</name>
    <message>
        <source>Map tiles could not be loaded.</source>
        <comment>2200</comment>
        <translation>Map tiles could not be loaded.</translation>
    </message>
    <message>
        <source>{what} failed: {reason}</source>
        <comment>2201</comment>
        <translation>{what} failed: {reason}</translation>
    </message>
    <message>
        <source>no answer</source>
        <comment>2202</comment>
        <translation>no answer</translation>
    </message>
    <message>
        <source>not reachable</source>
        <comment>2203</comment>
        <translation>not reachable</translation>
    </message>
    <message>
        <source>bad answer</source>
        <comment>2204</comment>
        <translation>bad answer</translation>
    </message>
    <message>
        <source>place not found</source>
        <comment>2205</comment>
        <translation>place not found</translation>
    </message>
    <message>
        <source>no route found</source>
        <comment>2206</comment>
        <translation>no route found</translation>
    </message>
    <message>
        <source>enter both points</source>
        <comment>2207</comment>
        <translation>enter both points</translation>
    </message>
    <message>
        <source>Elevation lookup failed ({reason}): heights set to 0.</source>
        <comment>2208</comment>
        <translation>Elevation lookup failed ({reason}): heights set to 0.</translation>
    </message>
    <message>
        <source>This point has no valid position.</source>
        <comment>2209</comment>
        <translation>This point has no valid position.</translation>
    </message>
    <message>
        <source>Search</source>
        <comment>2210</comment>
        <translation>Search</translation>
    </message>
    <message>
        <source>Directions</source>
        <comment>2211</comment>
        <translation>Directions</translation>
    </message>
    <message>
        <source>Path search</source>
        <comment>2212</comment>
        <translation>Path search</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <comment>2213</comment>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <comment>2214</comment>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Place or lat, lng</source>
        <comment>2215</comment>
        <translation>Place or lat, lng</translation>
    </message>
    <message>
        <source>Place, lat, lng or click</source>
        <comment>2216</comment>
        <translation>Place, lat, lng or click</translation>
    </message>
    <message>
        <source>Point</source>
        <comment>2217</comment>
        <translation>Point</translation>
    </message>
    <message>
        <source>Click on the map to place the point.</source>
        <comment>2218</comment>
        <translation>Click on the map to place the point.</translation>
    </message>
    <message>
        <source>Points</source>
        <comment>2219</comment>
        <translation>Points</translation>
    </message>
    <message>
        <source>Length</source>
        <comment>2220</comment>
        <translation>Length</translation>
    </message>
    <message>
        <source>Largest deviation</source>
        <comment>2221</comment>
        <translation>Largest deviation</translation>
    </message>
    <message>
        <source>Route</source>
        <comment>2222</comment>
        <translation>Route</translation>
    </message>
    <message>
        <source>Follow paths</source>
        <comment>2223</comment>
        <translation>Follow paths</translation>
    </message>
    <message>
        <source>Walking time</source>
        <comment>2224</comment>
        <translation>Walking time</translation>
    </message>
    <message>
        <source>Arrival</source>
        <comment>2225</comment>
        <translation>Arrival</translation>
    </message>
    <message>
        <source>Click on the map to add points.</source>
        <comment>2226</comment>
        <translation>Click on the map to add points.</translation>
    </message>
    <message>
        <source>Trail</source>
        <comment>2227</comment>
        <translation>Trail</translation>
    </message>
    <message>
        <source>{h} h {m} min</source>
        <comment>2228</comment>
        <translation>{h} h {m} min</translation>
    </message>
    <message>
        <source>End</source>
        <comment>2229</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Track</source>
        <comment>2230</comment>
        <translation>Track</translation>
    </message>
    <message>
        <source>Colours</source>
        <comment>2231</comment>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>kv::ImportRouteWindow</name>
    <message>
        <source>Save to KV-70</source>
        <translation>Save to KV-70</translation>
    </message>
</context>
</TS>
