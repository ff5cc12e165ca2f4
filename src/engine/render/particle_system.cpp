/*
 * Emits particles as time passes and the emitter travels, and draws them as sprites. Each late
 * frame merely adds to a shared lag and spawns what is due; the living particles are moved in one
 * leap by `catchUp` when they are looked at or the lag grows too long. New ones are wound back by
 * the lag, so that the whole list stands at the same moment. Motion is therefore solved in closed
 * form, and whatever reads positions or ages must catch up first.
 */
#include "engine/render/particle_system.h"

#include "engine/content/registration.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/clock.h"

namespace skyrend {
namespace {

constexpr float kLongestLag = 0.5f;        // s
constexpr float kFastestEmitter = 2000;    // m/s; anything faster was put elsewhere, not moved
constexpr float kSmallestSprite = 0.3f;    // pixels
constexpr float kDraggedOutOfRange = 4.f;  // drag times lag, beyond which running back is inexact

RandomStream& seeds() {
  static RandomStream stream(7);
  return stream;
}

Vec3 withinCone(Vec3 axis, float degrees, RandomStream& random) {
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap; 180
  // degrees gives -1 to 1, the whole sphere.
  const float ahead = random.range(cosDeg(degrees), 1);
  const float around = random.range(0, 360);
  const float aside = std::sqrt(std::max(1 - square(ahead), 0.f));
  return lookRotation(axis) * Vec3(aside * cosDeg(around), aside * sinDeg(around), ahead);
}

}  // namespace

// After the game's components, so that particles are born where the emitter has got to.
COMPONENT(ParticleSystem, BASE(Renderer),
          FIELDS(playOnEnable, looping, delay, duration, burst, rate, ratePerMetre, rateMultiplier,
                 maxParticles, worldSpace, radius, box, direction, spread, speed, inheritVelocity,
                 acceleration, drag, lifetime, size, growth, spin, color, colors, facing, stretch),
          CALLED(play), ORDER(1000));

void ParticleSystem::onEnable() {
  Renderer::onEnable();
  random_ = RandomStream(seeds().bits());
  if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
  Renderer::onDisable();
  playing_ = false;
  clear();
}

std::shared_ptr<Material> ParticleSystem::plainMaterial() const {
  return Library<Material>::get("materials/Smoke");
}

void ParticleSystem::play() {
  playing_ = burstDue_ = true;
  started_ = false;
  time_ = 0;
  // Without a last position the first frame sees no travel, so moving the emitter before playing
  // it leaves no trail.
  lastPosition_.reset();
}

void ParticleSystem::onLateFrame() {
  const float dt = Clock::delta();
  // A standing clock must stop here, since the emitter's velocity is a division by `dt`.
  if (dt <= 0 || (!playing_ && particles_.empty())) return;
  lag_ += dt;
  // Also bounds how far `spawn` runs a particle back: against drag, speed grows by exp(drag *
  // lag), about 55 times at the limit of 4.
  if (lag_ > kLongestLag || lag_ * drag > kDraggedOutOfRange) catchUp();
  if (playing_) emitOverFrame(dt);
}

void ParticleSystem::emitOverFrame(float dt) {
  // The delay is read only now, since code sets the fields of a system that is already playing.
  if (!std::exchange(started_, true)) time_ = -delay;
  // A delay of 1 s starts the clock at -1, and nothing is emitted until it reaches 0.
  time_ += dt;
  const bool idle = rateMultiplier <= 0 && !burstDue_;
  // Forgetting the position keeps the way covered while idle from being paid out as particles per
  // metre on waking.
  if (time_ < 0 || (idle && looping && burst == 0)) return lastPosition_.reset();

  const Vec3 here = object().position();
  Vec3 travel = here - lastPosition_.value_or(here);
  if (length(travel) > kFastestEmitter * dt) travel = {};
  lastPosition_ = here;
  velocity_ = travel / dt;

  if (std::exchange(burstDue_, false)) emit(burst);
  // Fractions carry over between frames: 10 a second at 0.016 s adds 0.16, so the seventh frame
  // reaches 1.12, emits one and keeps 0.12.
  owed_ += std::max(rateMultiplier, 0.f) * (rate * dt + ratePerMetre * length(travel));
  const int count = std::min(truncateToInt(owed_), maxParticles);
  owed_ = wrap(owed_, 1);
  for (int i = count; i > 0; --i) {
    // Births are spread over the frame and along the way, oldest first: two in 0.02 s are born
    // 0.015 and 0.005 s ago.
    const float ago = (static_cast<float>(i) - 0.5f) / static_cast<float>(count);
    spawn(here - travel * ago, dt * ago);
  }

  if (time_ < duration) return;
  // Subtracting, not zeroing, keeps the overshoot, so loops do not drift with the frame rate.
  time_ -= duration;
  playing_ = burstDue_ = looping;
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) spawn(object().position(), 0);
}

void ParticleSystem::spawn(Vec3 origin, float age) {
  if (std::ssize(particles_) >= maxParticles) return;
  const auto pick = [&](Vec2 range) { return random_.range(range.x, range.y); };
  const Vec2 half(-0.5f, 0.5f);
  Particle particle{
      .position =
          random_.insideUnitSphere() * radius + box * Vec3{pick(half), pick(half), pick(half)},
      .velocity = withinCone(direction, spread, random_),
      .lifetime = pick(lifetime),
      .size = pick(size),
      .angle = pick({0, 360}),
      .spin = pick({-spin, spin}),
      .color = color,
  };
  particle.velocity *= pick(speed);
  // Particles in the emitter's space skip this: the object's matrix places them when drawn, and
  // `origin` does not matter to them.
  if (worldSpace) {
    const Vec3 scale = object().scale();
    particle.position = origin + object().directionToWorld(particle.position * scale);
    particle.velocity =
        object().directionToWorld(particle.velocity * scale) + velocity_ * inheritVelocity;
    particle.size *= std::abs(scale.x);
  }
  // With a lag of 0.3 s, a particle aged 0.01 s is moved by -0.29, and the next catching up brings
  // it to 0.01.
  advance(particle, age - lag_);  // backwards, to the time at which the others stand
  particles_.push_back(particle);
}

// Exact for any span of time, in either direction.
void ParticleSystem::advance(Particle& particle, float dt) const {
  particle.age += dt;
  particle.angle += particle.spin * dt;
  // Drag this weak is ignored, as the formulas below divide by it. The position is moved before
  // the velocity because it needs the old one.
  if (drag < 0.01f) {
    particle.position += (particle.velocity + acceleration * (dt / 2)) * dt;
    particle.velocity += acceleration * dt;
    return;
  }
  // Drag pulls the velocity towards this one, at which it balances the acceleration. Only the
  // excess decays: at drag 1, about half is left after 0.69 s.
  const Vec3 terminal = acceleration / drag;
  const Vec3 excess = particle.velocity - terminal;
  const float kept = std::exp(-drag * dt);
  particle.position += terminal * dt + excess * ((1 - kept) / drag);
  particle.velocity = terminal + excess * kept;
}

void ParticleSystem::catchUp() const {
  if (lag_ == 0) return;
  // Those that would outlive their time go before the others are moved, so no work is spent on
  // them.
  std::erase_if(particles_, [&](const Particle& p) { return p.age + lag_ >= p.lifetime; });
  for (Particle& particle : particles_) advance(particle, lag_);
  lag_ = 0;
}

std::vector<Particle>& ParticleSystem::particles() {
  // Callers thus see the present state, and their changes are not overtaken by motion still owed.
  catchUp();
  return particles_;
}

void ParticleSystem::shift(Vec3 offset) {
  // Otherwise the shift would look like travel and emit a trail. The lag may stay, since the
  // motion does not depend on where a particle is.
  if (lastPosition_) *lastPosition_ += offset;
  if (!worldSpace) return;
  for (Particle& particle : particles_) particle.position += offset;
}

Color ParticleSystem::colorAt(float life) const {
  if (colors.empty()) return skyrend::colors::kWhite.withAlpha(1 - life);
  // Three colours at life 0.25 give place 0.5, halfway from the first to the second. At life 1 the
  // place is the last index, and the `min` below keeps its neighbour in range.
  const float place = clamp01(life) * static_cast<float>(colors.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return blend(colors[before], colors[std::min(before + 1, colors.size() - 1)],
               place - static_cast<float>(before));
}

float ParticleSystem::sizeOf(const Particle& particle) const {
  // With a growth of 3, a particle halfway through life has 1/4 of the way left and is 2.5 times
  // its first size.
  return particle.size * blend(growth, 1.f, square(1 - particle.age / particle.lifetime));
}

Bounds ParticleSystem::bounds() const {
  catchUp();
  Bounds bounds;
  for (const Particle& particle : particles_) bounds.include(particle.position, sizeOf(particle));
  return worldSpace ? bounds : bounds.transformed(object().matrix());
}

void ParticleSystem::submit(DrawList& list) {
  // `bounds` also catches up, so the loop below reads present positions and ages.
  if (particles_.empty() || !list.wants(bounds())) return;
  const Object& view = list.camera().object();
  const Vec3 right = facing == Facing::Up ? kRight : view.right();
  const Vec3 up = facing == Facing::Up ? kForward : view.up();
  const float scale = worldSpace ? 1 : std::abs(object().scale().x);

  for (const Particle& particle : particles_) {
    const Vec3 center = worldSpace ? particle.position : object().pointToWorld(particle.position);
    const float half = sizeOf(particle) * scale / 2;
    if (2 * half < kSmallestSprite * list.pixelSizeAt(center)) continue;
    Vec3 across = (right * cosDeg(particle.angle) + up * sinDeg(particle.angle)) * half;
    Vec3 along = (up * cosDeg(particle.angle) - right * sinDeg(particle.angle)) * half;
    if (facing == Facing::Velocity && particle.velocity != Vec3()) {
      const Vec3 motion =
          worldSpace ? particle.velocity : object().directionToWorld(particle.velocity);
      // Square to both the motion and the line of sight, so the streak turns its flat side to the
      // eye.
      across = normalized(cross(motion, center - list.eye())) * half;
      // At 20 m/s and a stretch of 0.05 s, each half gains 0.5 m and the whole streak 1 m.
      along = normalized(motion) * half + motion * (stretch / 2);
    }
    // One that is about to swallow the camera fades, rather than fill the view and then vanish.
    Color tint = particle.color * colorAt(particle.age / particle.lifetime);
    // A sprite 1 m across starts to fade at 1 m from the eye and is gone at 0.25 m.
    tint.a *= fractionOf(half / 2, half * 2, distance(center, list.eye()));
    if (tint.a > 0) list.addSprite(center, across, along, tint);
  }
  list.addScratch(shownMaterial());
}

}  // namespace skyrend
