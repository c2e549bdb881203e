#include "backup/backup_archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace kv {
namespace {

using ArchivePtr = std::unique_ptr<archive, int (*)(archive*)>;
using EntryPtr = std::unique_ptr<archive_entry, void (*)(archive_entry*)>;

// A backup's tar is a little over 4 MiB at most (a full logger and four track areas).
constexpr size_t kMaxUnpackedSize = 8 * 1024 * 1024;

la_ssize_t AppendToVector(archive*, void* client, const void* buffer, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(client);
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  out->insert(out->end(), bytes, bytes + length);
  return static_cast<la_ssize_t>(length);
}

bool Fail(UnpackProblem* problem, std::string entry, std::string detail, bool unexpected = false) {
  *problem = {std::move(entry), std::move(detail), unexpected};
  return false;
}

std::string ErrorText(archive* handle) {
  const char* text = archive_error_string(handle);
  return text ? text : "the archive cannot be read";
}

// The tar inside a gzip stream (an uncompressed tar is taken as it is), up to
// kMaxUnpackedSize. zlib checks the stream to its end, trailer CRC and length included.
// False with `error` set when the stream is cut short or damaged; `out` then holds what came
// before the fault.
bool Decompress(const uint8_t* data, size_t size, std::vector<uint8_t>* out, std::string* error) {
  out->clear();
  if (size < 2 || data[0] != 0x1F || data[1] != 0x8B) {
    out->assign(data, data + size);
    return true;
  }
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    *error = "out of memory";
    return false;
  }
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  uint8_t buffer[65536];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out->insert(out->end(), buffer, buffer + (sizeof buffer - stream.avail_out));
    if (out->size() > kMaxUnpackedSize) {
      inflateEnd(&stream);
      *error = "far larger than a backup can be";
      return false;
    }
    // Z_BUF_ERROR: no progress is possible, the input has ended before the stream.
  }
  inflateEnd(&stream);
  // Block padding of zeros after the stream, as some tar writers leave it, is not data.
  const uint8_t* rest = stream.next_in;
  if (status == Z_STREAM_END &&
      std::all_of(rest, rest + stream.avail_in, [](uint8_t byte) { return byte == 0; })) {
    return true;
  }
  *error = status == Z_STREAM_END  ? "bytes follow the compressed stream"
           : status == Z_BUF_ERROR ? "the file is cut short"
                                   : std::string("the compressed stream is damaged");
  return false;
}

bool ReadTar(const std::vector<uint8_t>& tar, const EntryLimit& limit,
             std::vector<ArchiveEntry>* entries, UnpackProblem* problem) {
  entries->clear();
  ArchivePtr reader(archive_read_new(), archive_read_free);
  if (!reader || archive_read_support_format_tar(reader.get()) != ARCHIVE_OK ||
      archive_read_open_memory(reader.get(), tar.data(), tar.size()) != ARCHIVE_OK) {
    return Fail(problem, "", reader ? ErrorText(reader.get()) : "out of memory");
  }
  for (;;) {
    archive_entry* header = nullptr;
    const int status = archive_read_next_header(reader.get(), &header);
    if (status == ARCHIVE_EOF) break;
    if (status != ARCHIVE_OK) return Fail(problem, "", ErrorText(reader.get()));
    const char* path = archive_entry_pathname(header);
    const std::string name = path ? path : "";
    if (archive_entry_filetype(header) != AE_IFREG) {
      return Fail(problem, name, "not a regular file");
    }
    const size_t largest = limit(name);
    if (largest == 0) return Fail(problem, name, "not a part of a backup", true);
    for (const auto& seen : *entries) {
      if (seen.name == name) return Fail(problem, name, "given twice");
    }
    if (!archive_entry_size_is_set(header) || archive_entry_size(header) < 0 ||
        static_cast<uint64_t>(archive_entry_size(header)) > largest) {
      return Fail(problem, name, "larger than the part can be");
    }
    ArchiveEntry entry{name, std::vector<uint8_t>(static_cast<size_t>(archive_entry_size(header)))};
    size_t filled = 0;
    while (filled < entry.data.size()) {
      const la_ssize_t got =
          archive_read_data(reader.get(), entry.data.data() + filled, entry.data.size() - filled);
      if (got < 0) return Fail(problem, name, ErrorText(reader.get()));
      if (got == 0) return Fail(problem, name, "the file ends inside this part");
      filled += static_cast<size_t>(got);
    }
    entries->push_back(std::move(entry));
  }
  return true;
}

}  // namespace

bool PackArchive(const std::vector<ArchiveEntry>& entries, int64_t modified,
                 std::vector<uint8_t>* out) {
  out->clear();
  ArchivePtr writer(archive_write_new(), archive_write_free);
  if (!writer || archive_write_set_format_pax_restricted(writer.get()) != ARCHIVE_OK ||
      archive_write_add_filter_gzip(writer.get()) != ARCHIVE_OK ||
      // No zero padding after the compressed stream: the file ends where gzip ends.
      archive_write_set_bytes_in_last_block(writer.get(), 1) != ARCHIVE_OK ||
      archive_write_open(writer.get(), out, nullptr, AppendToVector, nullptr) != ARCHIVE_OK) {
    return false;
  }
  for (const auto& entry : entries) {
    EntryPtr header(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname(header.get(), entry.name.c_str());
    archive_entry_set_filetype(header.get(), AE_IFREG);
    archive_entry_set_perm(header.get(), 0644);
    archive_entry_set_size(header.get(), static_cast<la_int64_t>(entry.data.size()));
    archive_entry_set_mtime(header.get(), static_cast<time_t>(modified), 0);
    if (archive_write_header(writer.get(), header.get()) != ARCHIVE_OK) return false;
    if (!entry.data.empty() &&
        archive_write_data(writer.get(), entry.data.data(), entry.data.size()) !=
            static_cast<la_ssize_t>(entry.data.size())) {
      return false;
    }
  }
  return archive_write_close(writer.get()) == ARCHIVE_OK;
}

bool UnpackArchive(const uint8_t* data, size_t size, const EntryLimit& limit,
                   std::vector<ArchiveEntry>* entries, UnpackProblem* problem) {
  // The tar reader takes an archive that stops between two entries for a whole one, so the
  // compressed stream is first taken whole on its own: a file cut anywhere, even in the tar's
  // closing blocks, is refused.
  std::vector<uint8_t> tar;
  std::string streamError;
  if (!Decompress(data, size, &tar, &streamError) && tar.empty()) {
    return Fail(problem, "", streamError);
  }
  if (!ReadTar(tar, limit, entries, problem)) return false;
  if (!streamError.empty()) return Fail(problem, "", streamError);
  return true;
}

}  // namespace kv
