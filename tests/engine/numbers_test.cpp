/*
 * Checks the rotation, rounding, text, random, parallel and noise helpers by fixed examples and by
 * properties such as range and exact equality.
 */
#include "engine/math/noise.h"
#include "support/test.h"

namespace skyrend {
namespace {

TEST(Rotations, AreLeftHandedWithPitchPositiveDown) {
  EXPECT_TRUE(isNear(fromEuler(90, 0, 0) * kForward, -kUp));
  EXPECT_TRUE(isNear(fromEuler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(isNear(fromEuler(0, 0, 90) * kRight, kUp));
  // Roll acts first and leaves forward alone, pitch 30 lowers it to (0, -0.5, 0.87), and yaw 90
  // swings that to the right.
  EXPECT_TRUE(isNear(fromEuler(30, 90, 70) * kForward, {cosDeg(30), -0.5f, 0}));
  EXPECT_TRUE(isNear(toEuler(fromEuler(-20, -100, 200)), {340, 260, 200}));
  // At pitch 90, yaw and roll turn about the same axis, so the angles may come back different;
  // only the rotations are compared.
  EXPECT_LT(angleBetween(fromEuler(toEuler(fromEuler(90, 40, 10))), fromEuler(90, 40, 10)), 0.1f);
}

TEST(Rotations, SurviveZeroVerticalAndOppositeDirections) {
  EXPECT_EQ(normalized(Vec3()), Vec3());
  EXPECT_EQ(lookRotation({}), Quat());
  // Straight up and down are parallel to the up axis and leave no sideways direction to build on,
  // and straight back can be reached about many axes.
  for (const Vec3 direction : {kUp, -kUp, -kForward, normalized(Vec3(1, 2, 3))}) {
    EXPECT_TRUE(isNear(lookRotation(direction) * kForward, direction));
    EXPECT_TRUE(isNear(rotationBetween(kForward, direction) * kForward, direction));
  }
}

TEST(Numbers, RoundToEvenClampBlendsAndPrintShort) {
  EXPECT_EQ(roundToInt(2.5f), 2);
  EXPECT_EQ(roundToInt(3.5f), 4);
  EXPECT_EQ(blend(1, 2, 7), 2);
  EXPECT_EQ(toText(0.1f), "0.1");
  EXPECT_EQ(toText(1234.56789f), "1234.568");
  EXPECT_EQ(toText(-0.01f, 1), "0.0");
  EXPECT_EQ(parseInt("12x"), std::nullopt);
  EXPECT_EQ(characterCount("Müller"), 6);
  EXPECT_EQ(firstCharacters("Müller", 2), "Mü");
}

TEST(Random, RangesMayComeReversedAndIntegersExcludeTheirFarEnd) {
  std::map<int, int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    // The first bound is included and the second is not: 0, 1, 2 one way and 3, 2, 1 the other.
    ++rising[randomInt(0, 3)];
    ++falling[randomInt(3, 0)];
    EXPECT_NEAR(randomRange(3, 1), 2, 1);
  }
  EXPECT_TRUE(rising.size() == 3 && rising.contains(0) && rising.contains(2));
  EXPECT_TRUE(falling.size() == 3 && falling.contains(3) && falling.contains(1));
}

TEST(ParallelFor, VisitsEachIndexOnce) {
  std::vector<int> visits(1000);
  parallelFor(1000, 10, [&](int i) { ++visits[i]; });
  EXPECT_EQ(visits, std::vector(1000, 1));
}

// Octaves are made several at a time; the sum must not differ by a bit from one made singly.
TEST(Noise, IsTheSumOfItsOctavesMadeOneByOne) {
  const std::array points{Vec2(0.3f, 0.7f),    Vec2(-2.5f, 3),          Vec2(-0.001f, -7.999f),
                          Vec2(255.9f, -0.5f), Vec2(3200.7f, -1900.2f), Vec2(1, 1)};
  for (const int period : {0, 6}) {
    for (int octaves = 0; octaves <= 9; ++octaves) {
      for (const Vec2 point : points) {
        float sum = 0;
        float weight = 0.7f;
        for (int i = 0; i < octaves; ++i, weight /= 2) {
          // The period doubles with the scale, 6, 12, 24, so that every octave repeats over the
          // same distance. The sum runs from the first octave on, because float sums depend on
          // their order and the test asks for equality.
          const float scale = static_cast<float>(1 << i);
          sum += weight * smoothNoise(point * scale, 40 + 101 * i, period << i);
        }
        EXPECT_EQ(fractalNoise(point, octaves, 40, period), sum)
            << octaves << " octaves at " << point.x << ", " << point.y << " repeating " << period;
      }
    }
  }
}

}  // namespace
}  // namespace skyrend
