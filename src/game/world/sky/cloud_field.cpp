/*
 * Scatters clouds once over a square pattern that repeats every 48 km, and draws the copies around
 * the eye as heaps of sprites that face it. The same list of clouds also yields a shadow texture,
 * handed to shaders as a global value, and a test for whether a cloud hides one point from
 * another. Scattering therefore comes first in onEnable. Drawing and hiding share their reach,
 * puff sizes and fading limits, so a change to one needs the same change in the other.
 */
#include "game/world/sky/cloud_field.h"

#include "engine/math/noise.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "game/core/settings/global_graphics.h"

namespace skyrend {
namespace {

constexpr float kPeriod = 48000;  // m, as in content/shaders/cloud_shadow.glsl
constexpr int kCells = 22;        // along that, with at most one cloud each
constexpr float kReach = 42000;   // m
constexpr float kNear = 5000;     // m; nearer clouds are sorted among smoke and tracers
constexpr int kPuffs = 30;
constexpr int kFewestPuffs = 6;
constexpr float kDenseCore = 0.6f;  // of a puff's radius, through which nothing shows

/// How near the line from a to b passes to the point.
float missBy(Vec3 a, Vec3 b, Vec3 point) {
  const Vec3 along = b - a;
  // Clamping keeps the nearest point between a and b. The floor of 1e-6 prevents a division by
  // zero when both coincide.
  const float share = clamp01(dot(point - a, along) / std::max(dot(along, along), 1e-6f));
  return distance(a + share * along, point);
}

/// Four puffs, two by two. Red and green are the normal of the billows.
Color puffAt(Vec2 uv) {
  const auto density = [&](Vec2 at) {
    // The position within a tile, from -1 to 1 each way. The tile is chosen by uv and not by the
    // sample point, so a slope taken at a tile's edge does not mix two puffs.
    const Vec2 out = glm::fract(uv * 2.f) * 2.f - 1.f + (at - uv) * 4.f;
    float billows = 0;
    for (const float scale : {1.f, 2.1f, 4.3f}) {
      billows += (std::abs(smoothNoise(at * (6 * scale), 11)) - 0.25f) / scale;
    }
    return 0.72f - dot(out, out) + 0.42f * billows;
  };
  constexpr float kStep = 0.012f;
  // Differences across 0.024 of the texture. Red rises above 0.5 where the density falls along u,
  // green where it grows along v, so the two axes have opposite signs.
  const Vec2 slope(density(uv - Vec2(kStep, 0)) - density(uv + Vec2(kStep, 0)),
                   density(uv + Vec2(0, kStep)) - density(uv - Vec2(0, kStep)));
  // Reaches 0 at the tile's edge, so that billows do not end there in a hard line.
  const float rim = fractionOf(1, 0.85f, length(glm::fract(uv * 2.f) * 2.f - 1.f));
  return {0.5f + 1.5f * slope.x, 0.5f + 1.5f * slope.y, 0,
          rim * smoothFraction(-0.05f, 0.7f, density(uv))};
}

}  // namespace

RESOURCES(clouds) {
  Library<Texture>::add("textures/cloudPuffs", [] { return Texture::generated(512, 512, puffAt); });
}

COMPONENT(CloudField, BASE(Renderer), FIELDS(cover, base, seed));

std::shared_ptr<Material> CloudField::plainMaterial() const {
  return Library<Material>::get("materials/Cloud");
}

void CloudField::onEnable() {
  Renderer::onEnable();
  scatter();
  // The callback holds this object, so onDisable has to drop the veil.
  veil_.emplace([this](Vec3 eye, Vec3 point) { return hides(eye, point); });
  Material::global().setTexture("_CloudShadows", shadows());
  Material::global().setNumber("_CloudBase", base);
}

void CloudField::onDisable() {
  Renderer::onDisable();
  veil_.reset();
  Material::global().setTexture("_CloudShadows", nullptr);
}

void CloudField::scatter() {
  clouds_.clear();
  RandomStream random(seed);
  for (int i = 0; i < kCells * kCells; ++i) {
    // Braces make the two draws happen from left to right, which parentheses would not promise. A
    // seed thus gives the same sky with any compiler.
    const Vec2 place =
        (Vec2(i % kCells, i / kCells) + Vec2{random.value(), random.value()}) / float{kCells};
    // With a cover of 0.35, noise of 0.2 gives 0.35 * 1.44, about 0.5, so half of such cells get a
    // cloud. Noise of -0.5 makes it negative and the cell stays empty, which leaves clear gaps
    // between groups.
    const float moisture = cover * (1 + 2.2f * smoothNoise(place * 4.f, seed, 4));
    if (random.value() > moisture) continue;
    // Squaring the draw favours small clouds: 0.5 adds only a quarter of the range. The radius
    // lies between 330 and 1710 m.
    const float radius = 330 + 1150 * square(random.value()) * std::min(0.5f + moisture, 1.2f);
    Cloud& cloud = clouds_.emplace_back(
        Cloud{{place.x * kPeriod, base + random.range(0, 120), place.y * kPeriod},
              radius,
              radius * random.range(0.3f, 0.7f)});
    for (int k = 0; k < kPuffs; ++k) {
      // Later puffs are smaller, may lie farther out and sit closer to the top of the dome. Their
      // order matters, as drawing and hiding use just the first ones when detail is low.
      const float small = static_cast<float>(k) / kPuffs;
      const float size = radius * blend(0.55f, 0.22f, std::sqrt(small));
      const Vec2 out = random.insideUnitCircle() * blend(0.55f, 0.95f, small);
      const float rise = cloud.height * (1 - length(out)) * blend(random.value(), 1, small);
      cloud.puffs.push_back({{out.x * radius, 0.22f * size + rise, out.y * radius}, size, k % 4});
    }
  }
}

std::shared_ptr<Texture> CloudField::shadows() const {
  constexpr int kSide = 1024;
  // The callback owns a copy of the clouds, so it does not depend on this object when it runs.
  return Texture::deferred(kSide, kSide, [clouds = clouds_] {
    Image image(kSide, kSide, colors::kWhite);
    for (const Cloud& cloud : clouds) {
      for (const Puff& puff : cloud.puffs) {
        const Vec3 center = (cloud.center + puff.offset) * (kSide / kPeriod);
        const float radius = puff.radius * (kSide / kPeriod);
        // A radius of 10.4 texels gives 23, enough to cover the circle wherever its centre falls
        // between texels.
        const int across = 2 * floorToInt(radius) + 3;
        for (int i = 0; i < across * across; ++i) {
          const Vec2 texel =
              glm::floor(Vec2(center.x, center.z) - radius) + Vec2(i % across, i / across);
          const float open =
              smoothFraction(0.2f, 1.1f, distance(texel, {center.x, center.z}) / radius);
          // Wraps around the edges, so that -1 becomes 1023 and shadows carry on into the next
          // repeat. This works only while kSide is a power of two.
          const glm::ivec2 pixel = glm::ivec2(texel) & (kSide - 1);
          // Overlapping puffs multiply: one heart leaves 0.3 of the light, two leave 0.09.
          image.set(pixel.x, pixel.y, image.at(pixel.x, pixel.y).scaled(0.3f + 0.7f * open));
        }
      }
    }
    return image;
  });
}

Bounds CloudField::bounds() const { return Bounds::around(object().position(), Vec3(kReach)); }

void CloudField::submit(DrawList& list) {
  if (list.camera().orthographic) return;
  struct Sighting {
    const Cloud* cloud;
    Vec3 center;
    float distance;
  };
  // A detail of 0.5 gives 0.65 of the full reach, or 27.3 km.
  const float reach = kReach * std::min(0.3f + 0.7f * RenderSettings::quality().detail, 1.f);
  // The corner of the repeat that the eye is in. The nine copies around it suffice because the
  // reach is shorter than one period.
  const Vec3 nearestCorner =
      object().position() +
      horizontal(glm::floor((list.eye() - object().position()) / kPeriod)) * kPeriod;
  std::vector<Sighting> seen;
  for (int copy = 0; copy < 9; ++copy) {
    for (const Cloud& cloud : clouds_) {
      const Vec3 center =
          nearestCorner + Vec3(copy % 3 - 1, 0, copy / 3 - 1) * kPeriod + cloud.center;
      const float away = distance(center, list.eye());
      if (away < reach && list.wants(Bounds::around(center, Vec3(1.5f * cloud.radius)))) {
        seen.push_back({&cloud, center, away});
      }
    }
  }
  // Farthest first, since nearer clouds are blended over those behind them.
  std::ranges::sort(seen, std::greater(), &Sighting::distance);

  distantMaterial_ = shownMaterial();
  // Distant clouds share one batch of a lower order. The first near cloud closes that batch, and
  // each near one is then handed over by itself in the usual order, so it can be sorted among
  // other transparent things.
  --distantMaterial_.order;
  for (const auto& [cloud, center, away] : seen) {
    if (away < kNear) list.addScratch(distantMaterial_);
    addPuffs(list, *cloud, center, fractionOf(reach, 0.7f * reach, away));
    if (away < kNear) list.addScratch(*material);
  }
  list.addScratch(distantMaterial_);
}

/// Whether a cloud's dense heart lies between the eye and the point. Puffs the eye is close to
/// are drawn faint, and far clouds fade out, as in addPuffs.
bool CloudField::hides(Vec3 eye, Vec3 point) const {
  const float reach = kReach * std::min(0.3f + 0.7f * RenderSettings::quality().detail, 1.f);
  // Unlike addPuffs, this ignores the cloud's size on screen. A detail of 0.5 gives 15 puffs.
  const int puffs =
      std::max(kFewestPuffs, roundToInt(kPuffs * std::min(RenderSettings::quality().detail, 1.f)));
  const Vec3 middle = (eye + point) / 2.f - object().position();
  for (const Cloud& cloud : clouds_) {
    // The copy of the pattern nearest the line.
    const Vec3 copies = horizontal(glm::round((middle - cloud.center) / kPeriod)) * kPeriod;
    const Vec3 center = object().position() + cloud.center + copies;
    // submit fades clouds between 0.7 and 1 times the reach, so at 0.85 they are half gone and
    // stop hiding things.
    if (distance(center, eye) > 0.85f * reach) continue;
    // Rejects a whole cloud before its puffs are tried one by one.
    if (missBy(eye, point, center + kUp * (cloud.height / 2)) > 1.5f * cloud.radius) continue;
    for (int i = 0; i < std::min(puffs, static_cast<int>(cloud.puffs.size())); ++i) {
      const Puff& puff = cloud.puffs[i];
      const Vec3 heart = center + puff.offset;
      // Halfway between the 0.4 and 1.8 radii over which addPuffs fades a puff close to the eye.
      if (distance(heart, eye) < 1.1f * puff.radius) continue;
      if (missBy(eye, point, heart) < kDenseCore * puff.radius) return true;
    }
  }
  return false;
}

// A vertex carries the way that its part of the cloud faces and, as its red, how high it lies.
void CloudField::addPuffs(DrawList& list, const Cloud& cloud, Vec3 center, float opacity) {
  const float detail = RenderSettings::quality().detail;
  const float pixels = cloud.radius / list.pixelSizeAt(center) * detail;
  // At full detail a cloud with a radius of 30 pixels gets 20 puffs, and one below 9 pixels keeps
  // 6.
  const float count = clamp(pixels / 1.5f, kFewestPuffs, kPuffs * std::min(detail, 1.f));
  std::vector<std::pair<float, int>> order;
  for (int i = 0; static_cast<float>(i) < count; ++i) {
    order.emplace_back(distance(center + cloud.puffs[i].offset, list.eye()), i);
  }
  std::ranges::sort(order, std::greater());

  for (const auto& [away, index] : order) {
    const Puff& puff = cloud.puffs[index];
    // The fraction of the count goes to the last puff: at 20.4, puff 20 is drawn with 0.4 of its
    // opacity. Puffs thus fade in as a cloud comes nearer and do not pop up.
    const float alpha = opacity * clamp01(count - static_cast<float>(index)) *
                        smoothFraction(0.4f * puff.radius, 1.8f * puff.radius, away);
    if (alpha <= 0) continue;
    const Quat facing = lookRotation(center + puff.offset - list.eye());
    const Vec2 corner = Vec2(puff.picture % 2, puff.picture / 2) / 2.f;
    list.addSprite(center + puff.offset, facing * kRight * puff.radius, facing * kUp * puff.radius,
                   colors::kWhite, {corner.x, corner.y, 0.5f, 0.5f});
    for (Vertex& vertex : std::span(list.scratch().vertices).last(4)) {
      const Vec3 within = vertex.position - center;
      // Normals point away from a spot inside the cloud, 0.3 of its height up, so the heap is lit
      // as one round body. The last term leans them towards the eye.
      vertex.normal =
          (within - kUp * (0.3f * cloud.height)) / cloud.radius - facing * kForward * 0.35f;
      vertex.color = {within.y / cloud.radius, 0, 0, alpha};
    }
  }
}

COMPONENT(GraphicsCloudManager, FIELDS(colorController, cloudMaterial), MESSAGES(SlowUpdate));

void GraphicsCloudManager::onStart() { repeat("SlowUpdate", 0, 2); }

void GraphicsCloudManager::onFrame() {
  cloudMaterial->setColor("_TintColor", colorController->color);
  cloudMaterial->setColor("_Color", colorController->color);
}

void GraphicsCloudManager::SlowUpdate() {
  const int setting = GlobalGraphics::isRenderCloud;
  // The initial -1 differs from both 0 and 1, so the first call applies either setting. Later
  // calls leave the children alone until it changes.
  if (std::exchange(lastSetting, setting) == setting) return;
  for (Object* child : object().children()) child->setActive(setting != 0);
}

}  // namespace skyrend
