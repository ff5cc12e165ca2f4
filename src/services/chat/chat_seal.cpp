/*
 * Seals and opens message bodies with libsodium. The constructor makes a key pair and digests the
 * session, and `agree` mixes both with the other end's public key into one key per direction;
 * until it succeeds, `seal` and `open` yield nothing. From then on `seal` numbers each body
 * through its nonce, and `open` accepts only numbers above the last one it opened. Both ends must
 * hold the same session and take opposite roles in `agree`, or nothing opens.
 */
#include "services/chat/chat_seal.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace skyrend {
namespace {

// One `Key` type serves as public key, exchanged key and cipher key, so the build stops if the
// library's sizes ever differ.
static_assert(ChatSeal::kKeyBytes == crypto_kx_PUBLICKEYBYTES &&
              ChatSeal::kKeyBytes == crypto_kx_SESSIONKEYBYTES &&
              ChatSeal::kKeyBytes == crypto_aead_xchacha20poly1305_ietf_KEYBYTES);

constexpr std::size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// Keys the session's digest, setting it apart from other hashes of the same session. Both ends
// must use the same text.
constexpr std::string_view kSessionContext = "skyrend chat session";

const unsigned char* bytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

// The library's length includes a terminating zero: 32 bytes need 45 characters, of which 44 are
// returned.
std::string base64(const unsigned char* bytes, std::size_t size) {
  const int variant = sodium_base64_VARIANT_ORIGINAL;
  std::string text(sodium_base64_ENCODED_LEN(size, variant), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, variant);
  text.pop_back();  // the terminating zero
  return text;
}

std::optional<std::vector<unsigned char>> unbase64(std::string_view text) {
  // Room for the whole groups of four characters plus a remainder: 44 characters reserve 36 bytes,
  // and `size` then trims them to the 32 decoded.
  std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
  std::size_t size = 0;
  const char* end = nullptr;
  // Given `end`, the decoder stops at the first foreign character without failing, so only
  // comparing `end` with the text's end refuses trailing characters.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

/// A direction's key: the exchanged key, keyed over the session's digest.
void derive(ChatSeal::Key& key, const ChatSeal::Key& exchanged, const ChatSeal::Key& session) {
  // Both inputs shape the result, so an end that holds another session gets other keys even when
  // the key exchange itself succeeded.
  crypto_generichash(key.data(), key.size(), session.data(), session.size(), exchanged.data(),
                     exchanged.size());
}

}  // namespace

ChatSeal::ChatSeal(std::string_view session) {
  // A repeated start returns 1, not an error, so each new connection may call it.
  if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
  crypto_kx_keypair(public_.data(), secret_.data());
  crypto_generichash(session_.data(), session_.size(), bytesOf(session), session.size(),
                     bytesOf(kSessionContext), kSessionContext.size());
}

ChatSeal::~ChatSeal() {
  // `sodium_memzero` is not optimised away, as a plain fill before destruction could be.
  sodium_memzero(secret_.data(), secret_.size());
  sodium_memzero(session_.data(), session_.size());
  sodium_memzero(transmit_.data(), transmit_.size());
  sodium_memzero(receive_.data(), receive_.size());
}

std::string ChatSeal::publicKey() const { return base64(public_.data(), public_.size()); }

bool ChatSeal::agree(std::string_view otherKey, bool asClient) {
  const auto other = unbase64(otherKey);
  // Returns before the secret is touched, so text that is not a key leaves this end able to agree
  // later.
  if (ready_ || !other || other->size() != kKeyBytes) return false;
  Key received{};
  Key transmitted{};
  // The client's receiving key is the server's transmitting key and the reverse, which is why the
  // two ends must pass different values of `asClient`.
  const int failed =
      asClient ? crypto_kx_client_session_keys(received.data(), transmitted.data(), public_.data(),
                                               secret_.data(), other->data())
               : crypto_kx_server_session_keys(received.data(), transmitted.data(), public_.data(),
                                               secret_.data(), other->data());
  if (failed == 0) {
    derive(receive_, received, session_);
    derive(transmit_, transmitted, session_);
    ready_ = true;
  }
  sodium_memzero(received.data(), received.size());
  sodium_memzero(transmitted.data(), transmitted.size());
  // The secret is not needed after the exchange. The public key stays, as the chat client sends it
  // after agreeing.
  sodium_memzero(secret_.data(), secret_.size());
  return ready_;
}

std::string ChatSeal::seal(std::string_view body, std::string_view boundTo) {
  if (!ready_) return {};
  // Nonce, cipher text, tag: a body of 3 bytes takes 24 + 3 + 16 = 43.
  std::vector<unsigned char> out(kNonceBytes + body.size() + kTagBytes);
  // Raised before use, so the first nonce is 1, above the other end's starting 0. A nonce must not
  // repeat under one key; both ends may count from 1 because each direction has its own key.
  ++sent_;
  // Lowest byte first, so 258 is written as 2, 1, 0 and so on; the rest of the nonce stays zero.
  // `open` reads it back in the same order.
  for (std::size_t i = 0; i < sizeof sent_; ++i)
    out[i] = static_cast<unsigned char>(sent_ >> (8 * i));
  unsigned long long written = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + kNonceBytes, &written, bytesOf(body),
                                             body.size(), bytesOf(boundTo), boundTo.size(), nullptr,
                                             out.data(), transmit_.data());
  return base64(out.data(), kNonceBytes + written);
}

std::optional<std::string> ChatSeal::open(std::string_view sealed, std::string_view boundTo) {
  const auto in = unbase64(sealed);
  // The length check also protects the reading of the counter and the subtraction below, which
  // would wrap around on a shorter input.
  if (!ready_ || !in || in->size() < kNonceBytes + kTagBytes) return std::nullopt;
  std::uint64_t counter = 0;
  for (std::size_t i = 0; i < sizeof counter; ++i) {
    counter |= static_cast<std::uint64_t>((*in)[i]) << (8 * i);
  }
  std::string body(in->size() - kNonceBytes - kTagBytes, '\0');
  unsigned long long size = 0;
  // Gaps are accepted but not a step back: after 5, 7 opens and 6 is then refused.
  if (counter <= received_ ||
      crypto_aead_xchacha20poly1305_ietf_decrypt(
          reinterpret_cast<unsigned char*>(body.data()), &size, nullptr, in->data() + kNonceBytes,
          in->size() - kNonceBytes, bytesOf(boundTo), boundTo.size(), in->data(),
          receive_.data()) != 0) {
    return std::nullopt;
  }
  // Moved only once the tag has proved the text, so a damaged or forged one with a high number
  // cannot shut out the genuine ones after it.
  received_ = counter;
  body.resize(size);
  return body;
}

}  // namespace skyrend
