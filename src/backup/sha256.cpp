/*
 * Hashes the byte range with OpenSSL's one-shot EVP_Digest and writes each digest byte as two
 * lower-case hex digits, high half first; a failed digest gives an empty string.
 */
#include "backup/sha256.h"

#include <openssl/evp.h>

namespace kv {

std::string Sha256Hex(const uint8_t* data, size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) != 1) return {};
  static const char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0x0F];
  }
  return text;
}

}  // namespace kv
