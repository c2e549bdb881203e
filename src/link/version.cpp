/*
 * Builds the --version text from the build's version and revision macros, adding the revision in
 * parentheses only when it is non-empty, and the licence line.
 */
#include "link/version.h"

#include "kv_revision.h"

namespace kv {

std::string VersionText() {
  std::string text = KV_VERSION;
  const std::string revision = KV_REVISION;
  if (!revision.empty()) text += " (git " + revision + ")";
  return text;
}

std::string LicenceLine() {
  return std::string("Licence: ") + kLicenceName +
         " (GNU GPL version 3 or later, <https://www.gnu.org/licenses/gpl-3.0.html>); "
         "there is no warranty.";
}

}  // namespace kv
