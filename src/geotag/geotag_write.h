// Writing a planned photo's position: into the photo itself or into its XMP sidecar, the new
// file made whole beside the old one and renamed over it (so a photo is never left
// half-written), with the modification time it had (photo managers sort by it), and the
// original kept in the run's journal first.
#pragma once

#include <optional>
#include <string>

#include "geotag/geotag_journal.h"
#include "geotag/geotag_plan.h"
#include "geotag/tags_place.h"

namespace kv {

// Writes the tags of a plan whose outcome is Tag; false with `reason` when nothing was
// written (the photo and its sidecar are then as they were). A photo that would lose Exif
// tags to its new ones is left whole and its position written into its sidecar instead,
// which `beside` then tells.
bool WritePhotoTags(const PhotoPlan& plan, GeotagJournal& journal, std::string* reason,
                    std::optional<WrittenBeside>* beside = nullptr);

}  // namespace kv
