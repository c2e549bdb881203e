// GPX 1.1 documents: one trk per active track or one for the data logger, trkpt with the
// elevation and UTC time, and for logger records the satellites used and the HDOP. Pure
// writers; lines end with LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "export/text_output.h"
#include "protocol/records.h"

namespace kv {

// The XML declaration, the gpx start tag and the metadata naming the unit.
void WriteGpxHeader(TextOutput& out, const std::string& userName, uint32_t serialNumber);
void WriteGpxFooter(TextOutput& out);

// One trk for an active-track block (its trailer's points), named `name`.
void WriteActiveTrackGpx(TextOutput& out, const std::string& name, const uint8_t* block);
void WriteLoggerGpx(TextOutput& out, const std::string& name, std::span<const LoggerRecord> records,
                    const ProgressFn& progress);

}  // namespace kv
