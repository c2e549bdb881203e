// Builds the table of time-zone boundaries that the program looks places up in, from the
// boundary data of the npm package geo-tz (timezone-boundary-builder's zones, OpenStreetMap
// data under the ODbL). Run at build time:
//   node build_zone_table.mjs OUT.bin OUT.cpp
// The table is a quadtree over the world whose cells are either sea, one zone, or a few zones'
// polygons (simplified to about 50 m, coordinates in steps of about 22 m across the cell, each
// vertex after the first as the step from the one before). Layout, all little-endian:
//   header:  "KVZT" u32 version, u32 nodeCount, u32 zoneCount, u32 leafCount,
//            u32 namesOffset, u32 nodesOffset, u32 leavesOffset, u32 blobOffset, u32 size
//   names:   zoneCount NUL-terminated zone names
//   nodes:   nodeCount x 4 u32 children (quadrants NE, NW, SW, SE); a child is 0 (sea),
//            node index (top bits 00, never 0: the root), 0x40000000|zone, 0x80000000|leaf
//   leaves:  (leafCount + 1) u32 offsets into the blob
//   blob:    per leaf u8 features, u8 bitsX, u8 bitsY; per feature u16 zone, u16 rings; per
//            ring u16 vertices, first vertex u16 x, u16 y, then each as zigzag varint steps
//            dx, dy; x counts (2^bitsX - 1) steps across the cell from its west side, y from
//            its south side.
// The quadtree's cells are those of geo-tz's index (bounds +-89.9999, +-179.9999, halved at
// their midpoints) subdivided further where a cell holds many vertices.
// Any fault in the data ends the build.
import fs from 'fs';
import path from 'path';
import { createRequire } from 'module';
import { fileURLToPath } from 'url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, 'package.json'));
const Pbf = require('pbf');
const geobuf = require('geobuf');

const kVersion = 1;
const kSimplifyDegrees = 0.0005;  // about 55 m of latitude
const kLeafVertices = 256;        // a cell with more is split...
const kMaxDepth = 18;             // ...down to about 1.4 km by 0.7 km
const kMaxBytes = 4.5 * 1024 * 1024;  // two programs carry it; both must stay in 10 MB

function fail(message) {
  console.error('build_zone_table: ' + message);
  process.exit(1);
}

const [outBin, outCpp] = process.argv.slice(2);
if (!outBin || !outCpp) fail('usage: build_zone_table.mjs OUT.bin OUT.cpp');
const dataDir = path.join(here, 'node_modules', 'geo-tz', 'data');
const index = JSON.parse(fs.readFileSync(path.join(dataDir, 'timezones.geojson.index.json')));
const features = fs.readFileSync(path.join(dataDir, 'timezones.geojson.geo.dat'));
if (!Array.isArray(index.timezones) || typeof index.lookup !== 'object') fail('unexpected index');

const zoneNames = index.timezones;
const zoneOf = new Map(zoneNames.map((name, i) => [name, i]));
for (const name of zoneNames) {
  if (!/^[A-Za-z0-9_+\-/]{1,64}$/.test(name)) fail('unexpected zone name ' + JSON.stringify(name));
}

// --- geometry in degrees: [lon, lat] points ---

function simplify(ring, eps) {
  const keep = new Uint8Array(ring.length);
  keep[0] = keep[ring.length - 1] = 1;
  const stack = [[0, ring.length - 1]];
  while (stack.length) {
    const [a, b] = stack.pop();
    const [ax, ay] = ring[a];
    const [bx, by] = ring[b];
    const dx = bx - ax, dy = by - ay, length = Math.hypot(dx, dy);
    let farthest = 0, at = -1;
    for (let i = a + 1; i < b; i++) {
      const [px, py] = ring[i];
      const d = length === 0 ? Math.hypot(px - ax, py - ay)
                             : Math.abs(dx * (ay - py) - dy * (ax - px)) / length;
      if (d > farthest) { farthest = d; at = i; }
    }
    if (farthest > eps) { keep[at] = 1; stack.push([a, at], [at, b]); }
  }
  return ring.filter((_, i) => keep[i]);
}

// Sutherland-Hodgman against the cell: a concave ring may come out with edges running along
// the cell's sides, which an even-odd test inside the cell does not see.
function clip(ring, box) {
  const sides = [
    [p => p[0] >= box.left, (a, b) => cut(a, b, 0, box.left)],
    [p => p[0] <= box.right, (a, b) => cut(a, b, 0, box.right)],
    [p => p[1] >= box.bottom, (a, b) => cut(a, b, 1, box.bottom)],
    [p => p[1] <= box.top, (a, b) => cut(a, b, 1, box.top)],
  ];
  let points = ring;
  for (const [inside, cross] of sides) {
    if (points.length === 0) break;
    const out = [];
    for (let i = 0; i < points.length; i++) {
      const current = points[i], previous = points[(i + points.length - 1) % points.length];
      if (inside(current)) {
        if (!inside(previous)) out.push(cross(previous, current));
        out.push(current);
      } else if (inside(previous)) {
        out.push(cross(previous, current));
      }
    }
    points = out;
  }
  return points;
}

function cut(a, b, axis, value) {
  const t = (value - a[axis]) / (b[axis] - a[axis]);
  const p = [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t];
  p[axis] = value;
  return p;
}

function area(ring) {
  let sum = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    sum += (ring[j][0] - ring[i][0]) * (ring[j][1] + ring[i][1]);
  }
  return Math.abs(sum) / 2;
}

// --- the tree ---

const nodes = [];   // [ne, nw, sw, se]
const leaves = [];  // Buffers
const kZoneTag = 0x40000000, kLeafTag = 0x80000000;

function quadrants(box) {
  const midLat = (box.top + box.bottom) / 2, midLon = (box.left + box.right) / 2;
  return [
    { top: box.top, bottom: midLat, left: midLon, right: box.right },
    { top: box.top, bottom: midLat, left: box.left, right: midLon },
    { top: midLat, bottom: box.bottom, left: box.left, right: midLon },
    { top: midLat, bottom: box.bottom, left: midLon, right: box.right },
  ];
}

// geo-tz descends with the midpoint of the parent's bounds and tests lat >= mid, lon >= mid;
// its first step splits at (0, 0) with the world's bounds, as these do.
const kWorld = { top: 89.9999, bottom: -89.9999, left: -179.9999, right: 179.9999 };

function fromIndex(entry, box) {
  if (entry === undefined || entry === null) return 0;
  if (Array.isArray(entry)) {
    if (entry.length === 0) return 0;
    const zone = entry[0];
    if (!Number.isInteger(zone) || zone < 0 || zone >= zoneNames.length) fail('bad zone index');
    return (kZoneTag | zone) >>> 0;
  }
  if (typeof entry !== 'object') fail('unexpected index entry');
  if (entry.pos >= 0 && entry.len) {
    if (entry.pos + entry.len > features.length) fail('index points past the boundary data');
    const collection = geobuf.decode(new Pbf(features.subarray(entry.pos, entry.pos + entry.len)));
    const feats = [];
    for (const feature of collection.features) {
      const zone = zoneOf.get(feature.properties.tzid);
      if (zone === undefined) fail('feature of unknown zone ' + feature.properties.tzid);
      const geometry = feature.geometry;
      const polygons = geometry.type === 'Polygon' ? [geometry.coordinates]
                     : geometry.type === 'MultiPolygon' ? geometry.coordinates : null;
      if (!polygons) fail('unexpected geometry ' + geometry.type);
      feats.push({
        zone,
        polygons: polygons.map(polygon => polygon.map(ring => simplify(ring, kSimplifyDegrees))),
      });
    }
    return build(feats, box, 0);
  }
  const node = nodes.length;
  nodes.push([0, 0, 0, 0]);
  const boxes = quadrants(box);
  ['a', 'b', 'c', 'd'].forEach((key, i) => { nodes[node][i] = fromIndex(entry[key], boxes[i]); });
  if (node === 0) fail('the index has no root');
  return node;
}

function build(feats, box, depth) {
  const cellArea = (box.right - box.left) * (box.top - box.bottom);
  const clipped = [];
  let vertices = 0;
  for (const feat of feats) {
    let covered = 0;
    const polygons = [];
    for (const polygon of feat.polygons) {
      // A polygon whose outer ring was cut away goes, its holes with it.
      const outer = clip(polygon[0], box);
      if (outer.length < 3 || area(outer) === 0) continue;
      const holes = polygon.slice(1).map(ring => clip(ring, box)).filter(r => r.length >= 3 && area(r) > 0);
      const rings = [outer, ...holes];
      covered += area(rings[0]) - rings.slice(1).reduce((sum, r) => sum + area(r), 0);
      polygons.push(rings);
      vertices += rings.reduce((sum, r) => sum + r.length, 0);
    }
    if (polygons.length) clipped.push({ zone: feat.zone, polygons, covered });
  }
  const full = clipped.find(f => f.covered >= cellArea * (1 - 1e-9));
  if (full) return (kZoneTag | full.zone) >>> 0;
  if (clipped.every(f => f.covered <= cellArea * 1e-9)) return 0;
  if (vertices <= kLeafVertices || depth >= kMaxDepth) return leaf(clipped, box);
  const node = nodes.length;
  nodes.push([0, 0, 0, 0]);
  quadrants(box).forEach((quadrant, i) => { nodes[node][i] = build(clipped, quadrant, depth + 1); });
  return node;
}

// Vertices are counted in steps of the cell, about 2e-4 degrees (22 m) or finer, in 2^bits - 1
// steps across the cell; each ring's first vertex as it is, the others as zigzag varint steps
// from the one before.
const kStepDegrees = 2e-4;
function stepBits(span) {
  return Math.max(1, Math.min(16, Math.ceil(Math.log2(span / kStepDegrees + 1))));
}

function leaf(feats, box) {
  const bytes = [];
  const u16 = v => bytes.push(v & 0xff, v >> 8);
  const varint = v => {
    let z = v >= 0 ? v * 2 : -v * 2 - 1;
    while (z >= 0x80) { bytes.push((z & 0x7f) | 0x80); z >>>= 7; }
    bytes.push(z);
  };
  if (feats.length > 255) fail('too many zones in one cell');
  const bitsX = stepBits(box.right - box.left), bitsY = stepBits(box.top - box.bottom);
  const stepsX = 2 ** bitsX - 1, stepsY = 2 ** bitsY - 1;
  bytes.push(feats.length, bitsX, bitsY);
  const qx = lon => Math.min(stepsX, Math.max(0, Math.round((lon - box.left) / (box.right - box.left) * stepsX)));
  const qy = lat => Math.min(stepsY, Math.max(0, Math.round((lat - box.bottom) / (box.top - box.bottom) * stepsY)));
  for (const feat of feats) {
    const rings = feat.polygons.flat();
    if (rings.length > 65535) fail('too many rings');
    u16(feat.zone);
    u16(rings.length);
    for (const ring of rings) {
      if (ring.length > 65535) fail('ring too long');
      u16(ring.length);
      let x = qx(ring[0][0]), y = qy(ring[0][1]);
      u16(x); u16(y);
      for (let i = 1; i < ring.length; i++) {
        const nx = qx(ring[i][0]), ny = qy(ring[i][1]);
        varint(nx - x);
        varint(ny - y);
        x = nx; y = ny;
      }
    }
  }
  leaves.push(Buffer.from(bytes));
  return (kLeafTag | (leaves.length - 1)) >>> 0;
}

const root = (() => {
  nodes.push([0, 0, 0, 0]);
  const boxes = quadrants(kWorld);
  ['a', 'b', 'c', 'd'].forEach((key, i) => { nodes[0][i] = fromIndex(index.lookup[key], boxes[i]); });
  return 0;
})();
if (root !== 0 || nodes.length >= kZoneTag || leaves.length >= kZoneTag) fail('tree too large');

// --- write ---

const names = Buffer.from(zoneNames.join('\0') + '\0', 'latin1');
const headerSize = 40;
const namesOffset = headerSize;
const nodesOffset = (namesOffset + names.length + 3) & ~3;
const leavesOffset = nodesOffset + nodes.length * 16;
const blobOffset = leavesOffset + (leaves.length + 1) * 4;
const blobSize = leaves.reduce((sum, b) => sum + b.length, 0);
const size = blobOffset + blobSize;
console.log({nodes: nodes.length, leaves: leaves.length, blobSize});
if (size > kMaxBytes) fail(`table of ${size} bytes is larger than ${kMaxBytes}`);
const out = Buffer.alloc(size);
out.write('KVZT', 0, 'latin1');
[kVersion, nodes.length, zoneNames.length, leaves.length, namesOffset, nodesOffset, leavesOffset,
 blobOffset, size].forEach((v, i) => out.writeUInt32LE(v, 4 + i * 4));
names.copy(out, namesOffset);
nodes.forEach((children, i) => children.forEach((c, j) => out.writeUInt32LE(c, nodesOffset + i * 16 + j * 4)));
let at = 0;
leaves.forEach((bytes, i) => {
  out.writeUInt32LE(at, leavesOffset + i * 4);
  bytes.copy(out, blobOffset + at);
  at += bytes.length;
});
out.writeUInt32LE(at, leavesOffset + leaves.length * 4);

fs.writeFileSync(outBin + '.tmp', out);
fs.renameSync(outBin + '.tmp', outBin);
// The program carries the table as read-only data; the digest makes a compiler cache see a
// new table as a new source.
const digest = require('crypto').createHash('sha256').update(out).digest('hex');
const binPath = path.resolve(outBin).replace(/\\/g, '/').replace(/"/g, '\\"');
const source = `// Generated by build_zone_table.mjs from the zone boundaries; table digest ${digest}.
// The assembler takes the table in as it is (.incbin), which compiles in a moment where an
// array of 4 million numbers would take the compiler minutes.
#include <cstddef>
#include <cstdint>
#if defined(__APPLE__)
#define KV_TABLE_SECTION ".const_data\\n"
#define KV_TABLE_SYMBOL "_kv_zone_table"
#elif defined(__ELF__)
#define KV_TABLE_SECTION ".section .rodata\\n"
#define KV_TABLE_SYMBOL "kv_zone_table"
#else
#error "the zone table is taken in with .incbin: an ELF or Mach-O assembler is needed"
#endif
asm(KV_TABLE_SECTION
    ".balign 8\\n"
    ".globl " KV_TABLE_SYMBOL "\\n"
    KV_TABLE_SYMBOL ":\\n"
    ".incbin \\"${binPath}\\"\\n"
    ".text\\n");
extern "C" const unsigned char kv_zone_table[];
namespace kv {
extern const unsigned char* const kZoneTable = kv_zone_table;
extern const size_t kZoneTableSize = ${size};
}  // namespace kv
`;
fs.writeFileSync(outCpp + '.tmp', source);
fs.renameSync(outCpp + '.tmp', outCpp);
console.log(`zone table: ${zoneNames.length} zones, ${nodes.length} nodes, ${leaves.length} ` +
            `cells with boundaries, ${size} bytes`);
