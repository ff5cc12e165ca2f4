/*
 * Turns frames of 640 float samples into Speex, A-law or zlib-packed A-law packets and back, and
 * turns ten packets into one message of bytes and back. On the way out, samples become 16-bit PCM,
 * then codec bytes in a packet's Data; decoding runs the same way in reverse. An encoder is fixed
 * to one compression, while a decoder chooses by the packet it is given. Both keep Speex state
 * from one packet to the next, so a stream needs its own pair, used in order. VoiceBatch writes
 * through Writer and reads through Reader from the same constants, so a layout change must be made
 * on both sides.
 */
#include "services/voice/voice_codec.h"

#include <speex/speex.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace skyrend {

using VoiceChat::VoiceChatCompression;
using VoiceChat::VoiceChatPacket;

namespace {

// 640 / 160 = 4 Speex frames to a packet. The sample size must stay a multiple of the codec frame,
// or the division drops the remainder.
constexpr int kSubFrames = VoiceSettings::kSampleSize / VoiceSettings::kCodecFrame;

std::int16_t toPcm(float sample) {
  // Without the clamp a sample beyond -1 to 1 would not fit 16 bits. 1.0 becomes 32767, which the
  // decoder's division by 32768 brings back as slightly less than 1.
  return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A-law, after ITU-T G.711.

std::uint8_t ALaw::encode(std::int16_t sample) {
  // Traced for 1000: the shift gives 125, which is over the limits 31 and 63 but not 127, so the
  // segment is 2. The mantissa is (125 >> 2) & 15 = 15, the code 0x2f, with the sign bit 0xaf, and
  // after the XOR 0xfa.
  int value = sample >> 3;  // 13 bits
  std::uint8_t sign = 0x80;
  if (value < 0) {
    sign = 0;
    // The extra -1 maps -1 to 0 and -4096 to 4095, so both signs share the range 0 to 4095 and the
    // lowest sample still fits the top segment.
    value = -value - 1;
  }
  int segment = 0;
  // Segments 0 and 1 span 32 values each, and every later one is twice as wide as the one before:
  // the limits run 31, 63, 127 and so on up to 4095.
  for (int limit = 0x1f; value > limit && segment < 8; limit = (limit << 1) | 1) ++segment;
  std::uint8_t code;
  if (segment >= 8) {
    code = 0x7f;
  } else {
    // Keeps the four bits below the leading one. Segment 0 has no leading one but the same step as
    // segment 1, hence the same shift by 1.
    const int mantissa = segment < 2 ? (value >> 1) & 0x0f : (value >> segment) & 0x0f;
    code = static_cast<std::uint8_t>((segment << 4) | mantissa);
  }
  return static_cast<std::uint8_t>((code | sign) ^ 0x55);
}

std::int16_t ALaw::decode(std::uint8_t code) {
  code ^= 0x55;
  const int segment = (code >> 4) & 0x07;
  int value = (code & 0x0f) << 4;
  // Half a step of 16, so the result is the middle of the interval that the code stands for.
  // Silence therefore comes back as 8, not 0.
  value += 8;
  // Puts back the leading one that encode() dropped. For 0xfa, 15 * 16 + 8 + 256 = 504, and the
  // shift by 1 makes it 1008, for the 1000 that went in.
  if (segment > 0) value += 0x100;
  if (segment > 1) value <<= segment - 1;
  return static_cast<std::int16_t>((code & 0x80) ? value : -value);
}

// ---------------------------------------------------------------------------------------------

struct VoiceEncoder::Speex {
  void* state = nullptr;
  SpeexBits bits;
};

VoiceEncoder::VoiceEncoder(VoiceChatCompression compression) : compression_(compression) {
  // speex_ stays null for the A-law modes; the destructor relies on that to know whether there is
  // anything to free.
  if (compression_ != VoiceChatCompression::Speex) return;
  speex_ = std::make_unique<Speex>();
  speex_->state = speex_encoder_init(&speex_nb_mode);
  int quality = VoiceSettings::kSpeexQuality;
  speex_encoder_ctl(speex_->state, SPEEX_SET_QUALITY, &quality);
  speex_bits_init(&speex_->bits);
}

VoiceEncoder::~VoiceEncoder() {
  if (!speex_) return;
  speex_bits_destroy(&speex_->bits);
  speex_encoder_destroy(speex_->state);
}

VoiceChatPacket VoiceEncoder::encode(std::span<const float> samples, std::uint64_t packetId) {
  VoiceChatPacket packet{.Compression = compression_, .PacketId = packetId};
  std::vector<std::int16_t> pcm(VoiceSettings::kSampleSize, 0);
  // A short frame is filled up with silence and samples past 640 are dropped, so each packet
  // stands for 80 ms.
  for (std::size_t i = 0; i < pcm.size() && i < samples.size(); ++i) pcm[i] = toPcm(samples[i]);
  if (compression_ == VoiceChatCompression::Speex) {
    // Only the bit buffer is emptied, or the last packet's bits would be sent again. The encoder
    // state stays, because Speex predicts each frame from the sound before it.
    speex_bits_reset(&speex_->bits);
    for (int frame = 0; frame < kSubFrames; ++frame) {
      speex_encode_int(speex_->state, pcm.data() + frame * VoiceSettings::kCodecFrame,
                       &speex_->bits);
    }
    packet.Data.resize(VoiceSettings::kLongestFrame);
    // 80 ms at 5.95 kbit/s are 476 bits, about 60 bytes, so the buffer has ample room; the count
    // returned then trims it.
    const int written = speex_bits_write(&speex_->bits, reinterpret_cast<char*>(packet.Data.data()),
                                         static_cast<int>(packet.Data.size()));
    packet.Data.resize(static_cast<std::size_t>(std::max(written, 0)));
  } else {
    std::vector<std::uint8_t> law(pcm.size());
    std::transform(pcm.begin(), pcm.end(), law.begin(), ALaw::encode);
    if (compression_ == VoiceChatCompression::Alaw) {
      packet.Data = std::move(law);
    } else {
      // size goes into compress() as the room available and comes out as the bytes used.
      // compressBound() covers the worst case, when the result is larger than the input.
      uLongf size = compressBound(static_cast<uLong>(law.size()));
      packet.Data.resize(size);
      if (compress(packet.Data.data(), &size, law.data(), static_cast<uLong>(law.size())) != Z_OK) {
        // A failure leaves an empty packet with Length 0, which decode() answers with none, as it
        // holds no zlib stream.
        size = 0;
      }
      packet.Data.resize(size);
    }
  }
  packet.Length = static_cast<std::int32_t>(packet.Data.size());
  return packet;
}

struct VoiceDecoder::Speex {
  void* state = nullptr;
  SpeexBits bits;
};

// The Speex decoder is made up front, since the compression is known only when a packet arrives.
VoiceDecoder::VoiceDecoder() : speex_(std::make_unique<Speex>()) {
  speex_->state = speex_decoder_init(&speex_nb_mode);
  int enhance = 1;  // perceptual enhancement
  speex_decoder_ctl(speex_->state, SPEEX_SET_ENH, &enhance);
  speex_bits_init(&speex_->bits);
}

VoiceDecoder::~VoiceDecoder() {
  speex_bits_destroy(&speex_->bits);
  speex_decoder_destroy(speex_->state);
}

std::optional<std::vector<float>> VoiceDecoder::decode(const VoiceChatPacket& packet) {
  // Length is carried apart from Data, so it is checked before a view of that many bytes is made.
  // Bytes of Data after Length are not decoded.
  if (packet.Length < 0 || static_cast<std::size_t>(packet.Length) > packet.Data.size() ||
      packet.Data.size() > VoiceSettings::kLongestFrame) {
    return std::nullopt;
  }
  const std::span<const std::uint8_t> data(packet.Data.data(),
                                           static_cast<std::size_t>(packet.Length));
  std::vector<float> samples;
  samples.reserve(VoiceSettings::kSampleSize);
  // Stops at 640 codes, because plain A-law Data may be up to 2048 bytes long and a frame must not
  // exceed its size.
  const auto fromLaw = [&samples](std::span<const std::uint8_t> law) {
    for (std::uint8_t code :
         law.first(std::min<std::size_t>(law.size(), VoiceSettings::kSampleSize))) {
      samples.push_back(static_cast<float>(ALaw::decode(code)) / 32768.f);
    }
  };
  switch (packet.Compression) {
    case VoiceChatCompression::Alaw: fromLaw(data); return samples;
    case VoiceChatCompression::AlawZlib: {
      std::vector<std::uint8_t> law(VoiceSettings::kSampleSize);
      uLongf size = static_cast<uLongf>(law.size());
      // The output is bounded by the frame: a packet that inflates beyond it is refused.
      if (uncompress(law.data(), &size, data.data(), static_cast<uLong>(data.size())) != Z_OK) {
        return std::nullopt;
      }
      fromLaw(std::span(law).first(size));
      return samples;
    }
    case VoiceChatCompression::Speex: {
      // Replaces the bits of the last packet, while the decoder state carries on from it. Mixing
      // two speakers in one decoder would spoil the prediction for both.
      speex_bits_read_from(&speex_->bits, reinterpret_cast<const char*>(data.data()),
                           static_cast<int>(data.size()));
      std::int16_t pcm[VoiceSettings::kCodecFrame];
      for (int frame = 0; frame < kSubFrames; ++frame) {
        // Non-zero means the bits ran out or are corrupt. The frames decoded so far are kept, so
        // the result holds a multiple of 160 samples from 0 to 640.
        if (speex_decode_int(speex_->state, &speex_->bits, pcm) != 0) break;
        for (std::int16_t sample : pcm) samples.push_back(static_cast<float>(sample) / 32768.f);
      }
      return samples;
    }
  }
  // Reached when Compression holds a number outside the enumeration.
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The batch's records.

namespace {

// The byte that opens a record and decides which fields follow it.
enum Record : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kClassWithMembersAndTypes = 5,
  kBinaryArray = 7,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kArraySinglePrimitive = 15,
};
enum BinaryType : std::uint8_t { kPrimitive = 0, kClass = 4, kPrimitiveArray = 7 };
enum Primitive : std::uint8_t { kByte = 2, kInt32 = 8, kUInt64 = 16 };

constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kBatchId = 1;
constexpr std::int32_t kArrayId = 3;
// Ids must not collide within a message: 1 to 3 are the batch, the library and the array, 4 to 13
// the packets, 14 to 23 their byte arrays, and -1 to -10 the compression values.
constexpr std::int32_t kFirstPacketId = 4;
constexpr std::int32_t kFirstDataId = kFirstPacketId + VoiceSettings::kFramesPerBatch;
// Must not be less than the longest name that read() expects, which is kCompressionType with 30
// characters.
constexpr std::size_t kLongestName = 64;
constexpr const char* kBatchType = "VoiceChat.VoiceChatPackets";
constexpr const char* kPacketType = "VoiceChat.VoiceChatPacket";
constexpr const char* kCompressionType = "VoiceChat.VoiceChatCompression";
// The order here is also the order in which each packet's values are written and read.
constexpr std::array<const char*, 5> kPacketMembers{"Compression", "Length", "Data", "NetworkId",
                                                    "PacketId"};

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void byte(std::uint8_t value) { bytes.push_back(value); }
  void int32(std::int32_t value) { little(static_cast<std::uint32_t>(value), 4); }
  void uint64(std::uint64_t value) { little(value, 8); }
  void text(std::string_view value) {
    // The length goes first, seven bits a byte from the lowest, with the high bit set while more
    // follow: 300 would be 0xac 0x02. The do loop gives an empty text its single zero byte.
    std::size_t length = value.size();
    do {
      std::uint8_t part = length & 0x7f;
      length >>= 7;
      if (length) part |= 0x80;
      byte(part);
    } while (length);
    bytes.insert(bytes.end(), value.begin(), value.end());
  }
  // Covers only the id, the name and the members' names. The caller must follow it with the member
  // types, their details and the library id.
  void classInfo(std::int32_t id, std::string_view name,
                 std::initializer_list<std::string_view> members) {
    int32(id);
    text(name);
    int32(static_cast<std::int32_t>(members.size()));
    for (std::string_view member : members) text(member);
  }

 private:
  void little(std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
};

// Reads forward through a borrowed view, which must outlive it. The first failure is final: the
// position jumps to the end, so later reads give zeros, and a caller may read several fields
// before testing failed once.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool failed = false;

  std::uint8_t byte() {
    if (at_ >= bytes_.size()) return fail();
    return bytes_[at_++];
  }
  std::int32_t int32() { return static_cast<std::int32_t>(little(4)); }
  std::uint64_t uint64() { return little(8); }
  std::string text() {
    std::size_t length = 0;
    // Five groups of seven bits at most, so a run of bytes with the high bit set cannot keep the
    // loop going.
    for (int shift = 0; shift < 35; shift += 7) {
      const std::uint8_t part = byte();
      length |= static_cast<std::size_t>(part & 0x7f) << shift;
      if (!(part & 0x80)) break;
    }
    // Compared with what is left instead of adding length to the position, so that a huge length
    // cannot overflow the sum.
    if (length > kLongestName || length > bytes_.size() - std::min(at_, bytes_.size())) {
      fail();
      return {};
    }
    std::string value(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return value;
  }
  std::vector<std::uint8_t> take(std::size_t length) {
    if (length > bytes_.size() - std::min(at_, bytes_.size())) {
      fail();
      return {};
    }
    std::vector<std::uint8_t> taken(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                                    bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
    at_ += length;
    return taken;
  }
  // A failed read returns 0, which would match an expected 0 such as kHeader if failed were not
  // tested too.
  bool expect(std::uint8_t value) { return byte() == value && !failed; }
  bool expectInt(std::int32_t value) { return int32() == value && !failed; }
  bool expectText(std::string_view value) { return text() == value && !failed; }
  // Also true after a failure, since that moves the position to the end; test failed along with
  // it.
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  std::uint8_t fail() {
    failed = true;
    at_ = bytes_.size();
    return 0;
  }
  std::uint64_t little(int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<std::uint64_t>(byte()) << (8 * i);
    return value;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> VoiceBatch::write(
    const std::array<VoiceChatPacket, VoiceSettings::kFramesPerBatch>& packets) {
  Writer out;
  out.byte(kHeader);
  out.int32(kBatchId);
  out.int32(-1);
  out.int32(1);
  out.int32(0);
  out.byte(kBinaryLibrary);
  out.int32(kLibraryId);
  out.text(kLibrary);

  out.byte(kClassWithMembersAndTypes);
  out.classInfo(kBatchId, kBatchType, {"packets", "Length"});
  // The types of both members come first, then the details of each in the same order: the array's
  // class and library, then the number type of Length.
  out.byte(kClass);
  out.byte(kPrimitive);
  out.text(std::string(kPacketType) + "[]");
  out.int32(kLibraryId);
  out.byte(kInt32);
  out.int32(kLibraryId);
  out.byte(kMemberReference);
  out.int32(kArrayId);
  out.int32(0);  // the batch's own count, which nobody reads

  out.byte(kBinaryArray);
  out.int32(kArrayId);
  out.byte(0);  // single
  out.int32(1);
  out.int32(VoiceSettings::kFramesPerBatch);
  out.byte(kClass);
  out.text(kPacketType);
  out.int32(kLibraryId);

  const std::int32_t firstCompression = -1;
  for (int i = 0; i < VoiceSettings::kFramesPerBatch; ++i) {
    const VoiceChatPacket& packet = packets[static_cast<std::size_t>(i)];
    const std::int32_t id = kFirstPacketId + i;
    // Only the first packet describes its class. Later ones name its id instead: packet 2 is
    // written as id 6 of class 4.
    if (i == 0) {
      out.byte(kClassWithMembersAndTypes);
      out.classInfo(id, kPacketType,
                    {kPacketMembers[0], kPacketMembers[1], kPacketMembers[2], kPacketMembers[3],
                     kPacketMembers[4]});
      for (std::uint8_t type : {kClass, kPrimitive, kPrimitiveArray, kPrimitive, kPrimitive}) {
        out.byte(type);
      }
      out.text(kCompressionType);
      out.int32(kLibraryId);
      out.byte(kInt32);
      out.byte(kByte);
      out.byte(kInt32);
      out.byte(kUInt64);
      out.int32(kLibraryId);
    } else {
      out.byte(kClassWithId);
      out.int32(id);
      out.int32(kFirstPacketId);
    }
    if (i == 0) {
      out.byte(kClassWithMembersAndTypes);
      out.classInfo(firstCompression, kCompressionType, {"value__"});
      out.byte(kPrimitive);
      out.byte(kByte);
      out.int32(kLibraryId);
    } else {
      out.byte(kClassWithId);
      // Compression objects count downwards, clear of the other ids: packet 3 has -4 and refers to
      // the class described under -1.
      out.int32(firstCompression - i);
      out.int32(firstCompression);
    }
    out.byte(static_cast<std::uint8_t>(packet.Compression));
    out.int32(packet.Length);
    out.byte(kMemberReference);
    // Data is only referred to here; its bytes follow after the last packet, under the same id.
    out.int32(kFirstDataId + i);
    out.int32(packet.NetworkId);
    out.uint64(packet.PacketId);
  }
  for (int i = 0; i < VoiceSettings::kFramesPerBatch; ++i) {
    const VoiceChatPacket& packet = packets[static_cast<std::size_t>(i)];
    out.byte(kArraySinglePrimitive);
    out.int32(kFirstDataId + i);
    // The whole of Data goes out, even past Length. read() refuses an array of more than
    // kLongestFrame bytes.
    out.int32(static_cast<std::int32_t>(packet.Data.size()));
    out.byte(kByte);
    out.bytes.insert(out.bytes.end(), packet.Data.begin(), packet.Data.end());
  }
  out.byte(kMessageEnd);
  return out.bytes;
}

std::optional<std::vector<VoiceChatPacket>> VoiceBatch::read(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  const auto classInfo = [&](std::string_view name,
                             std::initializer_list<std::string_view> members) {
    // Steps over the object's id, which is not compared.
    in.int32();
    if (!in.expectText(name) || !in.expectInt(static_cast<std::int32_t>(members.size()))) {
      return false;
    }
    for (std::string_view member : members) {
      if (!in.expectText(member)) return false;
    }
    return true;
  };
  // The chain follows the order of the bytes and stops at the first mismatch, so no check may be
  // moved.
  const bool head = in.expect(kHeader) && in.expectInt(kBatchId) && in.expectInt(-1) &&
                    in.expectInt(1) && in.expectInt(0) && in.expect(kBinaryLibrary) &&
                    in.expectInt(kLibraryId) && in.expectText(kLibrary);
  const bool batch = head && in.expect(kClassWithMembersAndTypes) &&
                     classInfo(kBatchType, {"packets", "Length"}) && in.expect(kClass) &&
                     in.expect(kPrimitive) && in.expectText(std::string(kPacketType) + "[]") &&
                     in.expectInt(kLibraryId) && in.expect(kInt32) && in.expectInt(kLibraryId) &&
                     in.expect(kMemberReference);
  if (!batch) return std::nullopt;
  // Any id will do, provided that the array record below carries the same one.
  const std::int32_t arrayId = in.int32();
  in.int32();  // the batch's own count: the array's is the one that holds
  const bool array = in.expect(kBinaryArray) && in.expectInt(arrayId) && in.expect(0) &&
                     in.expectInt(1) && in.expectInt(VoiceSettings::kFramesPerBatch) &&
                     in.expect(kClass) && in.expectText(kPacketType) && in.expectInt(kLibraryId);
  if (!array) return std::nullopt;

  std::vector<VoiceChatPacket> packets(VoiceSettings::kFramesPerBatch);
  std::map<std::int32_t, std::size_t> dataOf;  // byte array id to its packet
  std::int32_t packetClass = 0;
  std::int32_t compressionClass = 0;
  for (std::size_t i = 0; i < packets.size(); ++i) {
    const std::uint8_t record = in.byte();
    if (i == 0) {
      if (record != kClassWithMembersAndTypes) return std::nullopt;
      const bool described =
          classInfo(kPacketType, {kPacketMembers[0], kPacketMembers[1], kPacketMembers[2],
                                  kPacketMembers[3], kPacketMembers[4]}) &&
          in.expect(kClass) && in.expect(kPrimitive) && in.expect(kPrimitiveArray) &&
          in.expect(kPrimitive) && in.expect(kPrimitive) && in.expectText(kCompressionType) &&
          in.expectInt(kLibraryId) && in.expect(kInt32) && in.expect(kByte) && in.expect(kInt32) &&
          in.expect(kUInt64) && in.expectInt(kLibraryId);
      if (!described) return std::nullopt;
      packetClass = 1;  // known from here on
    } else {
      if (record != kClassWithId || packetClass == 0) return std::nullopt;
      // The packet's id and that of its class, stepped over to reach the compression record.
      in.int32();
      in.int32();
    }
    const std::uint8_t compression = in.byte();
    if (i == 0) {
      const bool described =
          compression == kClassWithMembersAndTypes &&
          [&] {
            // Read inside the chain, because the id lies between the record byte and the name.
            // Later compression objects must refer to it.
            compressionClass = in.int32();
            return in.expectText(kCompressionType) && in.expectInt(1) && in.expectText("value__");
          }() &&
          in.expect(kPrimitive) && in.expect(kByte) && in.expectInt(kLibraryId);
      if (!described) return std::nullopt;
    } else {
      if (compression != kClassWithId) return std::nullopt;
      in.int32();
      if (!in.expectInt(compressionClass)) return std::nullopt;
    }
    const std::uint8_t kind = in.byte();
    // Checked before the cast, so that no value outside the enumeration gets into a packet.
    if (kind > static_cast<std::uint8_t>(VoiceChatCompression::Speex)) return std::nullopt;
    VoiceChatPacket& packet = packets[i];
    packet.Compression = static_cast<VoiceChatCompression>(kind);
    packet.Length = in.int32();
    const std::uint8_t data = in.byte();
    if (data == kMemberReference) {
      const std::int32_t id = in.int32();
      // Two packets may not share one byte array, so an id seen before refuses the batch.
      if (!dataOf.emplace(id, i).second) return std::nullopt;
    } else if (data != kObjectNull) {
      return std::nullopt;
    }
    packet.NetworkId = in.int32();
    packet.PacketId = in.uint64();
    if (in.failed) return std::nullopt;
  }
  // One array is due for each reference, in any order. Each is erased once filled, so a repeated
  // or unknown id is refused.
  for (std::size_t left = dataOf.size(); left > 0; --left) {
    if (!in.expect(kArraySinglePrimitive)) return std::nullopt;
    const auto found = dataOf.find(in.int32());
    const std::int32_t length = in.int32();
    if (found == dataOf.end() || length < 0 ||
        static_cast<std::size_t>(length) > VoiceSettings::kLongestFrame || !in.expect(kByte)) {
      return std::nullopt;
    }
    packets[found->second].Data = in.take(static_cast<std::size_t>(length));
    dataOf.erase(found);
  }
  // Bytes after the end record are refused as well.
  if (!in.expect(kMessageEnd) || !in.atEnd() || in.failed) return std::nullopt;
  for (const VoiceChatPacket& packet : packets) {
    // This has to wait until here, because a packet's Length arrives before its Data. A Length of
    // 60 with 59 bytes refuses the whole batch.
    if (packet.Length < 0 || static_cast<std::size_t>(packet.Length) > packet.Data.size()) {
      return std::nullopt;
    }
  }
  return packets;
}

}  // namespace skyrend
