// The Set POI page: the user places one point by clicking or by searching; the program reads
// it from "latLng" as "lat,lng<br>" in 1e-7 degrees (empty while no point is placed).
var kvMap = KvPage.createMap('map');
var kvPoiMarker = null;

var KV_FOUND_ZOOM = 15;

function kvPlacePoint(position) {
  var p = KvPage.normalise(position);
  if (!kvPoiMarker) {
    kvPoiMarker = L.marker([p.lat, p.lng], {draggable: true}).addTo(kvMap);
    kvPoiMarker.on('dragend', function() {
      kvPlacePoint(kvPoiMarker.getLatLng());
    });
  } else {
    kvPoiMarker.setLatLng([p.lat, p.lng]);
  }
  document.getElementById('latLng').innerHTML =
      KvPage.toE7(p.lat) + ',' + KvPage.toE7(p.lng) + '<br>';
  document.getElementById('pointText').textContent = KvPage.formatPosition(p);
}

kvMap.on('click', function(event) {
  kvPlacePoint(event.latlng);
});

document.getElementById('searchForm').addEventListener('submit', function(event) {
  event.preventDefault();
  var text = document.getElementById('searchInput').value.trim();
  if (!text) return;
  var typed = KvPage.parsePosition(text);
  var found = typed ? Promise.resolve(typed) : KvServices.geocode(text);
  KvPage.busy(
      found.then(function(place) {
        kvPlacePoint(place);
        kvMap.setView([place.lat, place.lng], KV_FOUND_ZOOM);
      }),
      KvPage.text('search'));
});
