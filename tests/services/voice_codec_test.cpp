/*
 * Sends a test tone through encoder, batch format and decoder for three compressions, then feeds
 * the batch reader and the decoder damaged input that they have to refuse. The batch reader checks
 * the shape of the bytes, while the decoder has to hold its own limit on what a compressed frame
 * may grow to.
 */
#include "services/voice/voice_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <numbers>

namespace skyrend {
namespace {

using VoiceChat::VoiceChatCompression;
using VoiceChat::VoiceChatPacket;

// Makes one frame of a sine. The start offset lets the next frame go on at the phase where the
// last one ended; without it each frame border would be a jump in the signal.
std::vector<float> tone(float hertz, std::size_t start = 0) {
  std::vector<float> samples(VoiceSettings::kSampleSize);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz *
                                 static_cast<float>(start + i) / VoiceSettings::kFrequency);
  }
  return samples;
}

// Root mean square. A sine with a peak of 0.5 gives 0.5 / √2, about 0.354. The list must not be
// empty, or this divides zero by zero.
float loudness(const std::vector<float>& samples) {
  double sum = 0;
  for (float sample : samples) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

std::array<VoiceChatPacket, VoiceSettings::kFramesPerBatch> batchOf(VoiceChatCompression kind) {
  // One encoder for the whole batch, so any state it keeps runs from frame to frame as in real
  // speech.
  VoiceEncoder encoder(kind);
  std::array<VoiceChatPacket, VoiceSettings::kFramesPerBatch> packets;
  for (std::size_t i = 0; i < packets.size(); ++i) {
    packets[i] = encoder.encode(tone(440, i * VoiceSettings::kSampleSize), 100 + i);
  }
  return packets;
}

TEST(VoiceCodec, EveryCompressionCarriesAToneThroughABatch) {
  for (VoiceChatCompression kind :
       {VoiceChatCompression::Alaw, VoiceChatCompression::AlawZlib, VoiceChatCompression::Speex}) {
    const auto packets = batchOf(kind);
    const std::vector<std::uint8_t> bytes = VoiceBatch::write(packets);
    const auto read = VoiceBatch::read(bytes);
    ASSERT_TRUE(read) << static_cast<int>(kind);
    // Shared by all packets of the batch and fed in their order, as the encoder was.
    VoiceDecoder decoder;
    std::vector<float> heard;
    for (std::size_t i = 0; i < read->size(); ++i) {
      EXPECT_EQ((*read)[i].PacketId, 100 + i);
      EXPECT_EQ((*read)[i].Data, packets[i].Data);
      const auto samples = decoder.decode((*read)[i]);
      ASSERT_TRUE(samples);
      EXPECT_EQ(samples->size(), static_cast<std::size_t>(VoiceSettings::kSampleSize));
      heard.insert(heard.end(), samples->begin(), samples->end());
    }
    // The tone's loudness (0.35) comes through, give or take the codec.
    EXPECT_NEAR(loudness(std::vector<float>(heard.begin() + 1600, heard.end())), 0.35f, 0.12f)
        << static_cast<int>(kind);
  }
  EXPECT_LT(batchOf(VoiceChatCompression::Speex)[0].Data.size(), 70u);
  // A-law is lossy, so only the step of 64 is compared: 1000 / 64 is 15, which any decoded value
  // from 960 to 1023 meets.
  EXPECT_EQ(ALaw::decode(ALaw::encode(1000)) / 64, 1000 / 64);
}

TEST(VoiceCodec, BytesOfAnyOtherShapeAreRefused) {
  const std::vector<std::uint8_t> good = VoiceBatch::write(batchOf(VoiceChatCompression::Speex));
  ASSERT_TRUE(VoiceBatch::read(good));
  // Every truncation fails, as does anything after the end.
  for (std::size_t length = 0; length < good.size(); length += 7) {
    EXPECT_FALSE(VoiceBatch::read(std::span(good).first(length))) << length;
  }
  std::vector<std::uint8_t> longer = good;
  longer.push_back(0);
  EXPECT_FALSE(VoiceBatch::read(longer));

  // A frame whose length claims more than its data, or data beyond the bound.
  auto packets = batchOf(VoiceChatCompression::Alaw);
  // One more than the bytes that are there. The writer passes it on as it is, and the reader has
  // to catch it.
  packets[3].Length = packets[3].Data.size() + 1;
  EXPECT_FALSE(VoiceBatch::read(VoiceBatch::write(packets)));
  packets = batchOf(VoiceChatCompression::Alaw);
  packets[0].Data.resize(VoiceSettings::kLongestFrame + 1);
  EXPECT_FALSE(VoiceBatch::read(VoiceBatch::write(packets)));

  // A zlib frame that would inflate beyond a frame decodes to nothing.
  const std::vector<std::uint8_t> zeros(64 * 1024, 0xd5);
  // Goes in as the room available and comes back from compress as the bytes used, which is why the
  // data is resized again afterwards.
  uLongf size = compressBound(static_cast<uLong>(zeros.size()));
  VoiceChatPacket bomb{.Compression = VoiceChatCompression::AlawZlib};
  bomb.Data.resize(size);
  ASSERT_EQ(compress(bomb.Data.data(), &size, zeros.data(), static_cast<uLong>(zeros.size())),
            Z_OK);
  bomb.Data.resize(size);
  bomb.Length = static_cast<std::int32_t>(size);
  // The stream itself is valid zlib, as the Z_OK shows, so the refusal has to come from the 65536
  // bytes it would inflate to.
  EXPECT_FALSE(VoiceDecoder().decode(bomb));
}

}  // namespace
}  // namespace skyrend
