/*
 * Draws lens flares as rows of sprites, and finds out by occlusion queries which of their sources
 * can be seen. probe() draws one point at each source inside a query; a later submit() collects
 * the answer and adds the sprites to the draw list. The two meet in a Sighting that hangs on the
 * flare itself, so a flare that was not probed since the last submit() shows nothing.
 */
#include "engine/render/gl/flares.h"

#include <array>

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/lens_flare.h"

namespace skyrend::gl {
namespace {

struct Ghost {
  float place;  ///< 0 on the source, 1 in the middle of the picture
  float size;   ///< of the picture's height
  Color color;
};

// A place above 1 lies beyond the middle, opposite the source: with the source at x = 0.8, place
// 1.25 gives 0.8 - 1.25 * 0.3 = 0.425.
constexpr std::array<Ghost, 7> kGhosts{{
    {0, 0.75f, {1, 0.95f, 0.85f, 0.3f}},
    {0, 0.2f, {1, 1, 1, 0.6f}},
    {0.45f, 0.07f, {1, 0.8f, 0.4f, 0.2f}},
    {0.8f, 0.04f, {0.5f, 1, 0.6f, 0.2f}},
    {1.25f, 0.13f, {0.5f, 0.6f, 1, 0.15f}},
    {1.55f, 0.06f, {1, 0.6f, 0.4f, 0.2f}},
    {1.95f, 0.26f, {0.6f, 0.9f, 0.7f, 0.1f}},
}};

struct Sighting final : GpuCopy::Data {
  QueryHandle query;
  bool asked = false;
  bool inSight = false;

  // Each answer counts once. Without a new question the source is taken as hidden.
  void collectAnswer() {
    GLuint answer = 0;
    if (asked) glGetQueryObjectuiv(query, GL_QUERY_RESULT, &answer);
    inSight = answer != 0;
    asked = false;
  }
};

// A query from an ended context is of no use in the new one, so its sighting is replaced by a
// fresh one, which starts out of sight.
Sighting& sightingOf(LensFlare& flare) {
  const auto* old = static_cast<Sighting*>(flare.gpu.data.get());
  if (!old || !old->query.alive()) flare.gpu.data = std::make_unique<Sighting>();
  return static_cast<Sighting&>(*flare.gpu.data);
}

/// From the eye.
Vec3 sourceOf(const LensFlare& flare, const Camera& camera) {
  // A directional source has a direction but no place, so it is put just inside the far plane,
  // where it is not clipped and nearly everything drawn can hide it.
  return flare.directional ? flare.object().forward() * (-0.99f * camera.farClip)
                           : flare.object().position() - camera.object().position();
}

}  // namespace

Flares::Flares(Programs& programs)
    : programs_(programs), sprites_(*Library<Material>::get("materials/Spark")) {
  // This changes the pass's own copy; the library's material stays as it is.
  sprites_.depthTest = sprites_.fog = false;
  probe_.shader = "probe";
  probe_.blend = Blend::Additive;
}

void Flares::submit(DrawList& list) const {
  const Camera& camera = list.camera();
  const float ahead = 10 * camera.nearClip;
  // Taken at the sprites' distance, so that their share of the picture does not depend on the near
  // plane.
  const float height = camera.halfExtent(ahead).y;
  for (LensFlare* flare : LensFlare::all()) {
    Sighting& sighting = sightingOf(*flare);
    sighting.collectAnswer();
    if (!sighting.inSight || flare->brightness <= 0) continue;
    const Vec2 source = camera.worldToViewport(list.eye() + sourceOf(*flare, camera));
    // The offset is 0 in the middle and 0.5 at the picture's edge, and the larger axis decides: a
    // source at (0.95, 0.5) has 0.45, halfway between the two limits below.
    const Vec2 offCenter = glm::abs(source - 0.5f);
    const float strength =
        flare->brightness * fractionOf(0.5f, 0.4f, std::max(offCenter.x, offCenter.y));
    for (const auto& [place, size, color] : kGhosts) {
      list.addSprite(camera.viewportToWorld({glm::mix(source, Vec2(0.5f), place), ahead}),
                     camera.object().right() * (size * height),
                     camera.object().up() * (size * height),
                     color * flare->color.withAlpha(strength));
    }
  }
  list.addScratch(sprites_);
}

void Flares::probe(const Camera& camera, const Mat4& eyeToClip, float nearest, float farthest) {
  for (LensFlare* flare : LensFlare::all()) {
    const Vec3 source = sourceOf(*flare, camera);
    const float ahead = dot(source, camera.object().forward());
    // The nearest distance is included and the farthest is not, so ranges that adjoin test a
    // source on their border only once.
    if (ahead < nearest || ahead >= farthest) continue;
    Program& program = programs_.get(probe_);
    DrawState({}, eyeToClip).use(program, probe_);
    // With three empty columns, every vertex position with w = 1 lands on the last column, the
    // source in clip space. The point therefore needs no vertex data.
    program.setModel(Mat4(Vec4(), Vec4(), Vec4(), eyeToClip * Vec4(source, 1)));
    Sighting& sighting = sightingOf(*flare);
    glBindVertexArray(0);
    glBeginQuery(GL_ANY_SAMPLES_PASSED, sighting.query);
    glDrawArrays(GL_POINTS, 0, 1);
    glEndQuery(GL_ANY_SAMPLES_PASSED);
    sighting.asked = true;
  }
}

}  // namespace skyrend::gl
