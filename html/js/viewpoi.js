// The View POI page: the program shows one stored point with ShowMarker and clears it with
// HideMarker.
var kvMap = KvPage.createMap('map');
var kvPoiMarker = null;

var KV_POI_ZOOM = 15;

// Shows the point (degrees) and centres the map on it. The third argument is unused.
function ShowMarker(lat, lng) {
  lat = Number(lat);
  lng = Number(lng);
  if (!isFinite(lat) || !isFinite(lng) || Math.abs(lat) > 90 || Math.abs(lng) > 180) {
    KvPage.note(KvPage.text('noValidPosition'));
    return;
  }
  HideMarker();
  var popup = document.createElement('div');
  popup.className = 'kv-popup';
  popup.textContent = KvPage.formatPosition({lat: lat, lng: lng});
  kvPoiMarker = L.marker([lat, lng]).bindPopup(popup).addTo(kvMap);
  kvMap.setView([lat, lng], KV_POI_ZOOM);
}

function HideMarker() {
  if (kvPoiMarker) kvMap.removeLayer(kvPoiMarker);
  kvPoiMarker = null;
}
