/*
 * Makes and checks tokens, passwords and digests with libsodium. Each public function calls
 * `needSodium()` before it touches the library, so callers have no start-up step to remember. Raw
 * bytes leave through `hex()`.
 */
#include "server/services/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace skyrend {
namespace {

void needSodium() {
  // `sodium_init` returns 1 when the library is already set up, so only a negative result is a
  // failure and repeated calls are fine.
  if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

std::string hex(const unsigned char* bytes, std::size_t size) {
  // `sodium_bin2hex` also writes a closing zero, which needs one more place: 32 bytes take 65
  // characters here and are returned as 64.
  std::string text(size * 2 + 1, '\0');
  sodium_bin2hex(text.data(), text.size(), bytes, size);
  text.pop_back();
  return text;
}

}  // namespace

std::string randomToken() {
  needSodium();
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return hex(bytes.data(), bytes.size());
}

std::string randomPassword() {
  needSodium();
  // Neither 0 nor O, nor 1 nor l: it is read from a mail and typed.
  static constexpr std::string_view kLetters = "abcdefghjkmnpqrstuvwxyz23456789";
  std::string password(10, ' ');
  for (char& letter : password) {
    // `randombytes_uniform` gives each of the 31 letters the same chance; a plain remainder would
    // favour the first ones, as 31 does not divide 2^32.
    letter = kLetters[randombytes_uniform(static_cast<std::uint32_t>(kLetters.size()))];
  }
  return password;
}

std::string digestHex(std::string_view text) {
  needSodium();
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size());
  return hex(digest.data(), digest.size());
}

std::string hashPassword(std::string_view password) {
  needSodium();
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                            crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                            crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  // The hash ends at its first zero, so the unused rest of the array is left out.
  return hash.data();
}

bool passwordMatches(std::string_view hash, std::string_view password) {
  needSodium();
  if (hash.empty()) return false;
  // The library reads the hash up to a closing zero, which a string_view does not promise.
  const std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

bool sameSecret(std::string_view a, std::string_view b) {
  needSodium();
  // `sodium_memcmp` reads the same number of bytes from both, so the sizes must be equal first.
  return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace skyrend
