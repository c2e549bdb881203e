#include "geotag/exiv2_compat.h"

#include <mutex>

namespace kv::exiv2 {
namespace {

#if EXIV2_TEST_VERSION(0, 28, 0)
ImagePtr Owned(Exiv2::Image::UniquePtr image) { return image; }
#else
// 0.27 hands images out as std::auto_ptr, deprecated since C++11.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
ImagePtr Owned(Exiv2::Image::AutoPtr image) { return ImagePtr(image.release()); }
#pragma GCC diagnostic pop
#endif

}  // namespace

ImagePtr OpenFile(const std::string& path) {
  Initialise();
  return Owned(Exiv2::ImageFactory::open(path, false));
}

ImagePtr OpenMemory(const uint8_t* data, size_t size) {
  Initialise();
#if EXIV2_TEST_VERSION(0, 28, 0)
  return Owned(Exiv2::ImageFactory::open(data, size));
#else
  return Owned(Exiv2::ImageFactory::open(data, static_cast<long>(size)));
#endif
}

ImagePtr NewXmpSidecar() {
  Initialise();
  return Owned(Exiv2::ImageFactory::create(Exiv2::ImageType::xmp));
}

std::string MemoryBytes(Exiv2::Image& image) {
  Exiv2::BasicIo& io = image.io();
  if (io.open() != 0) return {};
  std::string bytes(io.size(), '\0');
  io.seek(0, Exiv2::BasicIo::beg);
  const size_t read = io.read(reinterpret_cast<Exiv2::byte*>(bytes.data()), bytes.size());
  io.close();
  bytes.resize(read);
  return bytes;
}

int64_t ToInteger(const Exiv2::Value& value, size_t n) {
#if EXIV2_TEST_VERSION(0, 28, 0)
  return value.toInt64(n);
#else
  return value.toLong(static_cast<long>(n));
#endif
}

void Initialise() {
  static std::once_flag once;
  std::call_once(once, [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
#if defined(EXV_ENABLE_BMFF) && !EXIV2_TEST_VERSION(0, 28, 0)
    // 0.27 reads ISO media files only when asked to; 0.28 always does where it was built to.
    Exiv2::enableBMFF(true);
#endif
    // Photos are read and written on several threads: libexiv2 registers XMP namespaces under
    // this lock once it is initialised with it (recursive, as the toolkit may take it twice).
    static std::recursive_mutex xmpMutex;
    Exiv2::XmpParser::initialize(
        [](void* data, bool lock) {
          auto* mutex = static_cast<std::recursive_mutex*>(data);
          if (lock) {
            mutex->lock();
          } else {
            mutex->unlock();
          }
        },
        &xmpMutex);
  });
}

}  // namespace kv::exiv2
