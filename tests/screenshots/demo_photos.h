// Photos of the demo day, for the Geotag Photos window's picture: small drawn scenes whose
// camera times (in Taipei's zone, as the camera wrote them) fall on the demo's walk and drive,
// and one at lunch between the two trips, which stays untagged with its reason.
#pragma once

#include <QString>

namespace kv::screenshots {

// Writes the photos into `folder` (made when missing); false with the reason on standard
// error.
bool WriteDemoPhotos(const QString& folder);

}  // namespace kv::screenshots
