/*
 * Wraps OpenSSL's digests, random bytes and Base64 for callers that deal in strings and vectors.
 * Failures of the library throw, whereas text that is not Base64 is an ordinary outcome and gives
 * an empty optional.
 */
#include "engine/device/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace skyrend {
namespace {

std::string toHex(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string digestHex(std::string_view data, const EVP_MD* algorithm) {
  // Large enough for the longest digest; EVP_Digest reports in `size` how much of it was filled.
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  if (!EVP_Digest(data.data(), data.size(), digest.data(), &size, algorithm, nullptr)) {
    throw std::runtime_error("a digest is not available");
  }
  return toHex({digest.data(), size});
}

}  // namespace

std::string md5Hex(std::string_view data) { return digestHex(data, EVP_md5()); }
std::string sha256Hex(std::string_view data) { return digestHex(data, EVP_sha256()); }

std::string randomHex(int byteCount) {
  std::vector<std::uint8_t> bytes(byteCount);
  if (RAND_bytes(bytes.data(), byteCount) != 1) throw std::runtime_error("there is no entropy");
  return toHex(bytes);
}

std::string toBase64(std::span<const std::uint8_t> bytes) {
  // Every three bytes begun take four characters, and EVP_EncodeBlock adds a terminating zero that
  // its result does not count: 5 bytes need 8 characters and room for 9.
  std::vector<std::uint8_t> text((bytes.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
  return {text.begin(), text.begin() + length};
}

std::optional<std::vector<std::uint8_t>> fromBase64(std::string_view text) {
  // Text without any digit makes the search return npos, and adding one wraps that to 0. So "===="
  // has 0 digits and a padding of 4, and is refused below.
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits) return std::nullopt;

  const std::vector<std::uint8_t> encoded(text.begin(), text.end());
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
  // Empty text is valid and stands for no bytes, which differs from the empty optional.
  if (bytes.empty()) return bytes;
  const int size = EVP_DecodeBlock(bytes.data(), encoded.data(), static_cast<int>(encoded.size()));
  if (size != static_cast<int>(bytes.size())) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which the last 2
  // are dropped.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace skyrend
