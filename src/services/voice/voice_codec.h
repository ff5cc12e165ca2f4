#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace skyrend {

namespace VoiceChat {

enum class VoiceChatCompression : std::uint8_t { Alaw = 0, AlawZlib = 1, Speex = 2 };

/// One encoded frame of the microphone.
struct VoiceChatPacket {
  VoiceChatCompression Compression = VoiceChatCompression::Speex;
  std::int32_t Length = 0;  ///< valid bytes at the start of Data
  std::vector<std::uint8_t> Data;
  std::int32_t NetworkId = 0;
  std::uint64_t PacketId = 0;
};

}  // namespace VoiceChat

/// How voice is cut and packed. A frame is several of the codec's own 20 ms frames, so that a
/// batch's packing costs little beside the voice in it.
struct VoiceSettings {
  static constexpr int kFrequency = 8000;  ///< Hz: narrowband
  static constexpr int kSampleSize = 640;  ///< samples of one frame, 80 ms
  static constexpr int kCodecFrame = 160;  ///< samples of one Speex frame
  static constexpr int kFramesPerBatch = 10;
  static constexpr int kSpeexQuality = 2;             ///< 5.95 kbit/s
  static constexpr std::size_t kLongestFrame = 2048;  ///< bytes of a frame's data, any mode
  /// Each speaker's voice player also plays the own microphone, to hear oneself while testing.
  static inline bool localDebug = false;
};

/// G.711 A-law, one sample a byte.
struct ALaw {
  static std::uint8_t encode(std::int16_t sample);
  static std::int16_t decode(std::uint8_t code);
};

/// Turns a frame of samples into a packet of the chosen compression.
class VoiceEncoder {
 public:
  explicit VoiceEncoder(VoiceChat::VoiceChatCompression compression);
  ~VoiceEncoder();
  VoiceEncoder(const VoiceEncoder&) = delete;
  VoiceEncoder& operator=(const VoiceEncoder&) = delete;

  /// `samples` is one frame, -1 to 1.
  VoiceChat::VoiceChatPacket encode(std::span<const float> samples, std::uint64_t packetId);

 private:
  struct Speex;
  VoiceChat::VoiceChatCompression compression_;
  std::unique_ptr<Speex> speex_;
};

/// Turns packets back into samples. A packet that does not decode gives silence of a frame.
class VoiceDecoder {
 public:
  VoiceDecoder();
  ~VoiceDecoder();
  VoiceDecoder(const VoiceDecoder&) = delete;
  VoiceDecoder& operator=(const VoiceDecoder&) = delete;

  /// At most one frame of samples; none when the packet is not one that this end can read.
  std::optional<std::vector<float>> decode(const VoiceChat::VoiceChatPacket& packet);

 private:
  struct Speex;
  std::unique_ptr<Speex> speex_;
};

/// The bytes of a batch of frames as the voice call carries them: the binary serialisation
/// format's records for exactly this graph, and nothing else is read back.
struct VoiceBatch {
  static constexpr const char* kLibrary = "SkyrendVoice";

  static std::vector<std::uint8_t> write(
      const std::array<VoiceChat::VoiceChatPacket, VoiceSettings::kFramesPerBatch>& packets);
  /// None for bytes of any other shape, with lengths beyond the bounds, or truncated.
  static std::optional<std::vector<VoiceChat::VoiceChatPacket>> read(
      std::span<const std::uint8_t> bytes);
};

}  // namespace skyrend
