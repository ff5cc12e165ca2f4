#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace skyrend {

struct Particle {
  Vec3 position;  ///< in the world, or in the emitter's space if that is how it simulates
  Vec3 velocity;
  float age = 0;       ///< s
  float lifetime = 1;  ///< s
  float size = 1;      ///< m across, at birth
  float angle = 0;     ///< degrees
  float spin = 0;      ///< degrees a second
  Color color;
};

/// Emits and draws sprites: smoke, fire, spray. A Vec2 is a range to pick from. Particles in world
/// space follow origin shifts by themselves. The plain material is "materials/Smoke".
class ParticleSystem final : public Renderer {
  // What a late frame reads of a system that has nothing to emit comes first, in the cache line
  // after the renderer's, which the callback list fetches ahead of each turn: a battle has
  // thousands of systems and most of them are idle at any moment. The block, with the four public
  // fields that follow it, fills those 64 bytes.
  // Their motion is worked out only when somebody looks.
  mutable std::vector<Particle> particles_;
  std::optional<Vec3> lastPosition_;
  mutable float lag_ = 0;  ///< s by which the particles are behind
  float time_ = 0;         ///< s into the loop
  bool playing_ = false;
  bool started_ = false;
  bool burstDue_ = false;

 public:
  bool looping = true;
  float rateMultiplier = 1;  ///< scales both rates
  float drag = 0;            ///< per second, of the particles
  int burst = 0;             ///< at the start of each loop

  enum class Facing {
    Camera,
    Velocity,  ///< stretched along the motion: sparks
    Up,        ///< lying flat: foam
  };

  // When; with `looping`, `burst` and `rateMultiplier` above.
  bool playOnEnable = true;
  float delay = 0;         ///< s
  float duration = 1;      ///< s of emission, or of one loop
  float rate = 10;         ///< per second
  float ratePerMetre = 0;  ///< of the emitter's travel
  int maxParticles = 1000;

  // Where and how.
  bool worldSpace = true;
  float radius = 0;           ///< m, of the ball in which they are born
  Vec3 box;                   ///< m, the size of a box that adds to the ball
  Vec3 direction = kForward;  ///< in the emitter's space
  float spread = 15;          ///< degrees off the direction; 180 is all round
  Vec2 speed{1, 1};           ///< m/s
  float inheritVelocity = 0;  ///< fraction of the emitter's
  Vec3 acceleration;          ///< m/s², in the space of the particles; `drag` is above

  // How they look.
  Vec2 lifetime{1, 1};        ///< s
  Vec2 size{1, 1};            ///< m
  float growth = 1;           ///< the size at death over that at birth; most of it comes early
  float spin = 0;             ///< degrees a second, at most, either way
  Color color;                ///< given to each at birth
  std::vector<Color> colors;  ///< multiply it, evenly spaced over a life; none fades it out
  Facing facing = Facing::Camera;
  float stretch = 0.05f;  ///< s of motion that Facing::Velocity shows

  /// Starts emitting from the beginning.
  void play();
  /// Those that live go on.
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  void emit(int count);
  void clear() { particles_.clear(); }
  /// The live ones, to read or change. Good until the next frame.
  std::vector<Particle>& particles();

  Bounds bounds() const override;
  void submit(DrawList& list) override;
  void shift(Vec3 offset) override;

 private:
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;
  std::shared_ptr<Material> plainMaterial() const override;

  void emitOverFrame(float dt);
  void spawn(Vec3 origin, float age);
  void advance(Particle& particle, float dt) const;
  void catchUp() const;
  Color colorAt(float life) const;
  float sizeOf(const Particle& particle) const;

  RandomStream random_;
  Vec3 velocity_;
  float owed_ = 0;  ///< the fraction of a particle that is yet to be emitted
};

}  // namespace skyrend
