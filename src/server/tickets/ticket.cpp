/*
 * Signs and checks player tickets and room reports, and seals secrets for storage, all from one
 * 32-byte key. Every output is unpadded URL-safe Base64 text. Tickets are authenticated with the
 * key itself, while reports and sealed secrets use keys derived from it. Each check recomputes the
 * tag over the bytes it received, so the two sides need only share the key. Input that cannot be
 * decoded or authenticated gives an empty result or false, not an exception.
 */
#include "server/tickets/ticket.h"

#include <sodium.h>
#include <sys/stat.h>

#include <array>
#include <boost/json.hpp>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace skyrend {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

// sodium_init returns 1 when the library is already running, so only a negative result is a
// failure and repeated calls do no harm.
void needSodium() {
  if (sodium_init() < 0) throw std::runtime_error("the cryptography library cannot start");
}

std::string toBase64(std::string_view bytes) {
  // The encoded length counts a closing NUL, which the resize below cuts off: 32 bytes need a
  // buffer of 44 and give 43 characters.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), kBase64);
  text.resize(text.find('\0'));
  return text;
}

// Decoded bytes are fewer than their characters, so a buffer of the text's size is large enough.
// With no end pointer passed, libsodium refuses text that has anything left over after the Base64,
// and that gives nothing here.
std::optional<std::string> fromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr, kBase64) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string mac(std::string_view key, std::string_view payload) {
  std::string tag(crypto_auth_hmacsha256_BYTES, '\0');
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()),
                              key.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(payload.data()),
                                payload.size());
  crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(tag.data()));
  return tag;
}

}  // namespace

TicketKey TicketKey::random() {
  needSodium();
  TicketKey made;
  made.key_.resize(kSize);
  randombytes_buf(made.key_.data(), kSize);
  return made;
}

// An existing file must hold exactly `kSize` bytes. One of another length throws and is not
// replaced, because a new key would void all that the old one signed or sealed.
TicketKey TicketKey::loadOrCreate(const std::string& path) {
  needSodium();
  TicketKey loaded;
  std::ifstream in(path, std::ios::binary);
  if (in) {
    loaded.key_.assign(std::istreambuf_iterator<char>(in), {});
    if (loaded.key_.size() != kSize) throw std::runtime_error(path + " is not a ticket key");
    return loaded;
  }
  loaded = random();
  // The mask is set before the file is opened, so the file is created with mode 0600 and is at no
  // moment readable by others. It belongs to the whole process, so the previous one is put back
  // after the write.
  const mode_t previous = umask(077);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(loaded.key_.data(), static_cast<std::streamsize>(loaded.key_.size()));
  umask(previous);
  // The write may still sit in the stream's buffer; flushing first makes a full disk or a failed
  // open show here.
  if (!out.flush()) throw std::runtime_error("cannot write the ticket key " + path);
  return loaded;
}

// The text is the payload, a dot and the tag, with the tag computed over the JSON before encoding.
// The payload is only encoded, so whoever holds a ticket can read it.
std::string TicketKey::sign(const Ticket& ticket) const {
  const std::string payload = boost::json::serialize(boost::json::object{
      {"a", ticket.account},
      {"c", ticket.callsign},
      {"s", ticket.squadronTag},
      {"e", ticket.expiresAt},
  });
  return toBase64(payload) + "." + toBase64(mac(key_, payload));
}

std::optional<Ticket> TicketKey::verify(std::string_view text, std::int64_t now) const {
  // The Base64 alphabet has no dot, so the first one is the separator.
  const std::size_t dot = text.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const auto payload = fromBase64(text.substr(0, dot));
  const auto tag = fromBase64(text.substr(dot + 1));
  // The comparison below reads 32 bytes from both tags, so a tag of another length must be refused
  // first.
  if (!payload || !tag || tag->size() != crypto_auth_hmacsha256_BYTES) return std::nullopt;
  const std::string expected = mac(key_, *payload);
  // Takes the same time wherever the tags differ, and comes before parsing, so that the JSON
  // parser sees only payloads this key signed.
  if (sodium_memcmp(expected.data(), tag->data(), expected.size()) != 0) return std::nullopt;

  boost::system::error_code failure;
  const boost::json::value parsed = boost::json::parse(*payload, failure);
  const auto* fields = parsed.if_object();
  if (failure || !fields) return std::nullopt;
  try {
    Ticket ticket{
        .account = std::string(fields->at("a").as_string()),
        .callsign = std::string(fields->at("c").as_string()),
        .squadronTag = std::string(fields->at("s").as_string()),
        .expiresAt = fields->at("e").as_int64(),
    };
    // A ticket that expires at 1000 passes at 999 and is refused at 1000.
    if (ticket.expiresAt <= now) return std::nullopt;
    return ticket;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

namespace {

/// The sealing key, apart from the signing key that it comes from.
std::array<unsigned char, crypto_secretbox_KEYBYTES> sealingKey(const std::string& key) {
  // The derivation reads 32 bytes from the key without being told its length. The number 1 and the
  // eight-byte context select the derived key; changing either makes secrets already sealed
  // impossible to open.
  static_assert(TicketKey::kSize == crypto_kdf_KEYBYTES);
  std::array<unsigned char, crypto_secretbox_KEYBYTES> derived{};
  crypto_kdf_derive_from_key(derived.data(), derived.size(), 1, "sealsecr",
                             reinterpret_cast<const unsigned char*>(key.data()));
  return derived;
}

/// The key of the rooms' reports, apart from the signing key that it comes from.
std::string reportKey(const std::string& key) {
  std::string derived(crypto_auth_hmacsha256_KEYBYTES, '\0');
  crypto_kdf_derive_from_key(reinterpret_cast<unsigned char*>(derived.data()), derived.size(), 2,
                             "roomrprt", reinterpret_cast<const unsigned char*>(key.data()));
  return derived;
}

}  // namespace

std::string TicketKey::tagReport(std::string_view report) const {
  return toBase64(mac(reportKey(key_), report));
}

// `report` must be the exact text that was tagged: JSON that is parsed and written again may
// differ in its bytes and fail.
bool TicketKey::reportIsTagged(std::string_view report, std::string_view tag) const {
  const auto given = fromBase64(tag);
  if (!given || given->size() != crypto_auth_hmacsha256_BYTES) return false;
  const std::string expected = mac(reportKey(key_), report);
  return sodium_memcmp(expected.data(), given->data(), expected.size()) == 0;
}

std::string TicketKey::seal(std::string_view secret) const {
  if (secret.empty()) return {};
  const auto key = sealingKey(key_);
  // The box is a 24-byte nonce, a 16-byte tag and the encrypted secret: a 10-byte secret makes 50
  // bytes, or 67 characters.
  std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
  auto* nonce = reinterpret_cast<unsigned char*>(box.data());
  // A fresh nonce each time means that sealing one secret twice gives different texts, so sealed
  // texts cannot be compared to find equal secrets.
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nonce,
                        key.data());
  return toBase64(box);
}

std::optional<std::string> TicketKey::unseal(std::string_view sealed) const {
  if (sealed.empty()) return std::string();
  const auto box = fromBase64(sealed);
  // Without this check the unsigned subtraction below would wrap around for a box shorter than 40
  // bytes.
  if (!box || box->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    return std::nullopt;
  }
  const auto key = sealingKey(key_);
  const auto* nonce = reinterpret_cast<const unsigned char*>(box->data());
  std::string secret(box->size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
  // Opening checks the tag too, so a changed box or another key ends in nothing. Of a 50-byte box,
  // the 26 bytes after the nonce go in and 10 come out.
  if (crypto_secretbox_open_easy(
          reinterpret_cast<unsigned char*>(secret.data()), nonce + crypto_secretbox_NONCEBYTES,
          box->size() - crypto_secretbox_NONCEBYTES, nonce, key.data()) != 0) {
    return std::nullopt;
  }
  return secret;
}

}  // namespace skyrend
