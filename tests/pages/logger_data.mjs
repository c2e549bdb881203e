// Logger trips as the desktop program hands them to the logger page: the trips' JSON and the
// records as base64 little-endian int32 quintuples (lat, lng in 1e-7 degrees, altitude in cm,
// speed in cm/s, seconds since the trip's start).
export function encodeTrips(trips) {
  const count = trips.reduce((sum, trip) => sum + trip.points.length, 0);
  const buffer = Buffer.alloc(count * 20);
  let offset = 0;
  for (const trip of trips) {
    for (const p of trip.points) {
      buffer.writeInt32LE(Math.round(p.lat * 1e7), offset);
      buffer.writeInt32LE(Math.round(p.lng * 1e7), offset + 4);
      buffer.writeInt32LE(Math.round(p.altitude * 100), offset + 8);
      buffer.writeInt32LE(Math.round(p.kmh / 0.036), offset + 12);
      buffer.writeInt32LE(p.seconds, offset + 16);
      offset += 20;
    }
  }
  const meta = trips.map((trip) => ({name: trip.name, start: trip.start, count: trip.points.length}));
  return {meta: JSON.stringify(meta), data: buffer.toString('base64')};
}

// A trip of n points five seconds apart, climbing `climb` metres, starting at (lat, lng).
export function makeTrip(name, start, n, lat, lng, climb = 100) {
  const points = [];
  for (let i = 0; i < n; i++) {
    const t = n > 1 ? i / (n - 1) : 0;
    points.push({
      lat: lat + 0.02 * t + 0.001 * Math.sin(i / 7),
      lng: lng + 0.03 * t,
      altitude: 10 + climb * t,
      kmh: 5 + 20 * t,
      seconds: i * 5,
    });
  }
  return {name, start, points};
}

// A full logger: 129,024 records in `tripCount` trips around Taipei.
export function fullLogger(tripCount = 24) {
  const perTrip = Math.floor(129024 / tripCount);
  const trips = [];
  for (let k = 0; k < tripCount; k++) {
    const n = k === tripCount - 1 ? 129024 - perTrip * (tripCount - 1) : perTrip;
    trips.push(makeTrip(String(k + 1), '2026-11-28 09:30:00', n, 24.9 + (k % 6) * 0.03,
                        121.4 + Math.floor(k / 6) * 0.04));
  }
  return trips;
}
