/*
 * Lists serial ports through libserialport and keeps USB ports whose vendor and product ids are
 * the unit's. A failed listing gives an empty vector.
 */
#include "link/port_discovery.h"

#include <libserialport.h>

namespace kv {

std::vector<std::string> EnumerateUnitPorts() {
  std::vector<std::string> paths;
  sp_port** ports = nullptr;
  if (sp_list_ports(&ports) != SP_OK) return paths;
  // The port list ends with a null entry; ports without readable USB ids are skipped.
  for (sp_port** port = ports; *port && paths.size() < kMaxUnitPorts; ++port) {
    if (sp_get_port_transport(*port) != SP_TRANSPORT_USB) continue;
    int vendor = 0;
    int product = 0;
    if (sp_get_port_usb_vid_pid(*port, &vendor, &product) != SP_OK) continue;
    if (vendor == kUnitUsbVendorId && product == kUnitUsbProductId) {
      paths.emplace_back(sp_get_port_name(*port));
    }
  }
  // The names were copied into strings before the list is freed.
  sp_free_port_list(ports);
  return paths;
}

}  // namespace kv
