/*
 * Draws the sun's shadow map: two cascades side by side in one depth texture, a small sharp one
 * near the camera and a wide one over the distance. reach() tells how far shadows go, or 0 for
 * none; aim() then writes the matrices and texel sizes into the view block, and draw() renders the
 * casters with those matrices. aim() needs the eye and the sun's direction in the block
 * beforehand, and both steps must see the same map size.
 */
#include "engine/render/gl/shadow_pass.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/gl/draw_state.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace skyrend::gl {
namespace {

constexpr float kCockpitRadius = 4;     // m, of the inner cascade
constexpr float kChaseRadius = 16;      // m
constexpr float kLargestCockpit = 40;   // m, of a mesh in which the camera may be said to sit
constexpr float kCasterHeadroom = 150;  // m towards the sun, beyond a cascade's radius

// The limit on size keeps out large meshes whose box merely happens to surround the eye.
bool sitsInsideSomething(const DrawList& list) {
  return std::ranges::any_of(list.draws(), [&](const Draw& draw) {
    return draw.castsShadow && length(draw.bounds.size()) < kLargestCockpit &&
           draw.bounds.distanceTo(list.eye()) < 0.6f;
  });
}

/// `center` is in the sun's axes.
Mat4 cascade(Quat toSunAxes, Vec3 center, float radius) {
  // Works from right to left: turn into the sun's axes, move the center to the origin, shrink to
  // the clip cube. With a radius of 16 the sides lie at 16 m and the depth reaches 166 m, so that
  // casters far outside the cascade still count.
  const Mat4 squeeze = glm::scale(Mat4(1), 1.f / Vec3(radius, radius, radius + kCasterHeadroom));
  return glm::translate(squeeze, -center) * glm::mat4_cast(toSunAxes);
}

}  // namespace

float ShadowPass::reach(const Camera& camera, const ViewLighting& lighting) {
  const bool wanted = RenderSettings::shadows && RenderSettings::quality().shadowMapSize > 0;
  const bool cast = lighting.sun && lighting.sun->shadows;
  return wanted && cast && !camera.target && !camera.orthographic ? RenderSettings::shadowDistance
                                                                  : 0;
}

void ShadowPass::resize(int side) {
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, map_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // The map and framebuffer are bound before this return, because draw() relies on them even when
  // the size is unchanged.
  if (std::exchange(side_, side) == side) return;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, 2 * side, side, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map_, 0);
}

void ShadowPass::aim(const DrawList& list, ViewBlock& block, float reach) {
  const auto side = static_cast<float>(RenderSettings::quality().shadowMapSize);
  // The conjugate of a unit quaternion is its inverse, so this turns world directions into the
  // sun's axes.
  const Quat toSunAxes = glm::conjugate(lookRotation(-Vec3(block.toSun)));
  const Vec3 ahead = toSunAxes * list.camera().object().forward();

  // The inner one moves with the camera, as what it covers does.
  const bool inCockpit = sitsInsideSomething(list);
  const float inner = inCockpit ? kCockpitRadius : kChaseRadius;
  // In a cockpit the cascade lies around the eye. Otherwise it moves ahead by 0.8 * 16 = 12.8 m
  // and, looking across the sun's rays, covers from 3.2 m behind to 28.8 m ahead.
  block.eyeToShadow[0] = cascade(toSunAxes, inCockpit ? Vec3() : ahead * (0.8f * inner), inner);

  // The outer one moves over the ground by whole texels, so that edges do not crawl.
  const float outer = 0.65f * reach;
  const float texel = 2 * outer / side;
  const Vec3 eye = toSunAxes * Vec3(block.eye);
  // The rounding has to happen at a fixed place in the world, so the eye is added before it and
  // taken off again after, as the matrices expect positions relative to the eye.
  const Vec3 center = glm::round((eye + ahead * (0.4f * reach)) / texel) * texel - eye;
  block.eyeToShadow[1] = cascade(toSunAxes, center, outer);

  block.shadowTexels = {2 * inner / side, texel, 0, 0};
  block.toSun.w = reach;
  block.sunLight.w = 1 / side;
}

void ShadowPass::draw(const DrawList& list, const ViewBlock& block) {
  resize(RenderSettings::quality().shadowMapSize);
  // Clearing obeys the scissor and the depth mask, so both must be open or old depths would
  // remain.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDepthRangef(0, 1);
  glClear(GL_DEPTH_BUFFER_BIT);

  Material solid;
  solid.doubleSided = true;
  // Gives a polygon offset of 1.5 and 12, which raises the stored depths a little, so that lit
  // surfaces do not shadow themselves.
  solid.depthBias = -3;
  for (int i = 0; i < 2; ++i) {
    glViewport(i * side_, 0, side_, side_);
    // The bounds are in world space and the cascade's matrix is not, so the eye is subtracted
    // first.
    const Frustum covered(glm::translate(block.eyeToShadow[i], -list.eye()));
    // A new state for each cascade, because a program used for the first one still holds that
    // one's matrix.
    DrawState state(list.eye(), block.eyeToShadow[i]);
    for (const Draw& draw : list.draws()) {
      if (!draw.castsShadow || !covered.touches(draw.bounds)) continue;
      // A cutout's holes come from its own material; all other casters share the solid one, which
      // saves changes of program and state.
      const Material& material = draw.material->blend == Blend::Cutout ? *draw.material : solid;
      state.use(
          programs_.get(material, draw.instances ? Programs::kInstanced : 0U, "shadow_caster"),
          material);
      state.draw(draw);
    }
  }
}

}  // namespace skyrend::gl
