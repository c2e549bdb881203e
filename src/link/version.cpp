#include "link/version.h"

#include "kv_revision.h"

namespace kv {

std::string VersionText() {
  std::string text = KV_VERSION;
  const std::string revision = KV_REVISION;
  if (!revision.empty()) text += " (git " + revision + ")";
  return text;
}

}  // namespace kv
