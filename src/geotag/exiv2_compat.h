// What differs between the libexiv2 releases the program builds with: 0.27 hands out images
// by std::auto_ptr and throws Exiv2::AnyError, 0.28 by std::unique_ptr and throws
// Exiv2::Error, and renamed Value::toLong to toInt64. Everything else of libexiv2 is used alike,
// and only this file and its .cpp name the differences.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exiv2/exiv2.hpp>
#include <memory>
#include <string>

namespace kv::exiv2 {

#if EXIV2_TEST_VERSION(0, 28, 0)
using Error = Exiv2::Error;
#else
using Error = Exiv2::AnyError;
#endif

using ImagePtr = std::unique_ptr<Exiv2::Image>;

// The image of a file, or of bytes in memory (writes then go to that memory); throws Error.
ImagePtr OpenFile(const std::string& path);
ImagePtr OpenMemory(const uint8_t* data, size_t size);
// An empty XMP packet in memory, to become a sidecar.
ImagePtr NewXmpSidecar();
// The bytes an image opened from memory holds after writeMetadata.
std::string MemoryBytes(Exiv2::Image& image);

int64_t ToInteger(const Exiv2::Value& value, size_t n = 0);

// Turns on reading ISO media files (CR3, HEIC, AVIF) where the library has it, and keeps
// libexiv2's own messages off the terminal; once per program, before the first image.
void Initialise();

}  // namespace kv::exiv2
