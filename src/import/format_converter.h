// Other route formats (TCX, FIT, IGC, NMEA, ...) reach the reader as GPX through GPSBabel,
// run as a child process without a shell, with a time-out; its error text is kept.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kv {

// The converter's input format for a file, by the file name's extension; nothing for GPX,
// KML and any extension it is not asked about (those are read directly).
std::optional<std::string> ConverterFormatFor(const std::string& path);

// Converts `input` of `format` to GPX 1.1 at `output`. False when the converter is missing,
// fails, takes longer than `timeoutMs` or `cancelled` answers true (it is then killed);
// `error` says which, with the converter's own error text.
bool ConvertToGpx(const std::string& format, const std::string& input, const std::string& output,
                  int timeoutMs, std::string* error, const std::function<bool()>& cancelled = {});

}  // namespace kv
