// Service addresses of the map pages. The desktop program hands its own settings to the page
// with kvSetServices(json), before or after load; a script that runs before this one may also
// leave them in window.KVCONFIG. The defaults equal the program's built-in settings. The pages
// hold no keys: every address here is a plain, key-less URL.
var KVCONFIG = (function(preset) {
  var config = {
    tileUrl: 'https://tile.openstreetmap.org/{z}/{x}/{y}.png',
    routingUrl: 'https://router.project-osrm.org/route/v1',
    geocodeUrl: 'https://nominatim.openstreetmap.org/search',
    elevationUrl: 'https://api.open-elevation.com/api/v1/lookup',
  };
  if (preset && typeof preset === 'object') {
    Object.keys(config).forEach(function(key) {
      if (typeof preset[key] === 'string' && preset[key]) config[key] = preset[key];
    });
  }
  return config;
})(window.KVCONFIG);

// Listeners told when a service address changes (the map swaps its tile layer).
var kvServiceListeners = [];

// Takes a JSON text or an object with any of tileUrl, routingUrl, geocodeUrl, elevationUrl.
// Unknown keys and non-text values are ignored. Returns true when the input was understood.
function kvSetServices(json) {
  var values = json;
  try {
    if (typeof json === 'string') values = JSON.parse(json);
  } catch (e) {
    return false;
  }
  if (!values || typeof values !== 'object') return false;
  Object.keys(KVCONFIG).forEach(function(key) {
    if (typeof values[key] === 'string' && values[key]) KVCONFIG[key] = values[key];
  });
  kvServiceListeners.forEach(function(listener) {
    try {
      listener(KVCONFIG);
    } catch (e) {
      // A listener's fault must not stop the others.
    }
  });
  return true;
}
