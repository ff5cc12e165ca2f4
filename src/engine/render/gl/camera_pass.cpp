/*
 * Draws one camera's picture into a canvas. draw() gathers the list and lighting, cuts the view
 * into depth slices, and draws shadows, then solid things with projected pictures on them, the
 * sky, and last what is see-through. The helpers share the members that draw(), gather() and
 * cutSlices() fill for the camera in hand, so they work only after those, in that order.
 */
#include "engine/render/gl/camera_pass.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"

namespace skyrend::gl {
namespace {

constexpr float kDeepestSlice = 300;      // its far distance over its near one
constexpr float kSliceOverlap = 1.0002f;  // closes the seam between two

}  // namespace

CameraPass::CameraPass(Programs& programs, PaintPass& paintPass)
    : programs_(programs), paintPass_(paintPass), shadowPass_(programs), flares_(programs) {
  plainSky_.shader = "sky";
}

void CameraPass::draw(const Camera& camera, const Canvas& canvas) {
  // Must be set before cutSlices(), which builds the vertical flip into each slice's projection.
  topRowFirst_ = canvas.topRowFirst();
  gather(camera);
  cutSlices();

  ViewBlock& block = lighting_->block;
  if (shadowReach_ > 0) shadowPass_.aim(list_, block, shadowReach_);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(block), &block, GL_STREAM_DRAW);
  if (shadowReach_ > 0) shadowPass_.draw(list_, block);

  canvas.use(camera.pixelRect(canvas.size()));
  clear(canvas);
  for (const Slice& slice : slices_) {
    drawMeshes(slice, false);
    for (const Projector* projector : Projector::all()) project(slice, *projector);
    if (isMain_) flares_.probe(camera, slice.eyeToClip, slice.nearest, slice.farthest);
  }
  // After the solid things, which leave less of it to shade, and before the see-through ones,
  // which blend over it.
  if (camera.clear == Camera::Clear::Sky) drawSky();
  // Farthest slice first, because blending needs what lies behind to be there already. Within a
  // slice the list is sorted the same way.
  for (auto slice = slices_.rbegin(); slice != slices_.rend(); ++slice) drawMeshes(*slice, true);
}

void CameraPass::gather(const Camera& camera) {
  forward_ = camera.object().forward();
  isMain_ = Camera::main().get() == &camera;
  shadowReach_ = ShadowPass::reach(camera, lighting_.emplace(camera));
  // The reach has to be known first, as the list keeps casters out of view within it.
  list_.gather(camera, shadowReach_);
  // Only after the list is gathered, which begins by emptying it.
  if (isMain_) flares_.submit(list_);

  for (const Draw& draw : list_.draws()) paintPass_.prepare(*draw.material);
  for (const Projector* projector : Projector::all()) {
    if (projector->material) paintPass_.prepare(*projector->material);
  }
}

void CameraPass::cutSlices() {
  const Camera& camera = list_.camera();
  // The floor of 1 mm keeps the division below from meeting a near distance of zero.
  const float nearest = camera.orthographic ? camera.nearClip : std::max(camera.nearClip, 1e-3f);
  const float span = camera.orthographic ? 1 : std::max(camera.farClip / nearest, 1.f);
  // From 0.1 m to 30000 m the span is 300000, and 12.61 / 5.70 = 2.2 gives 3 slices. They meet at
  // about 6.7 m and 448 m, each with a ratio of 67, well under the limit. An orthographic view has
  // a span of 1 and so one slice.
  const int count = floorToInt(std::log(span) / std::log(kDeepestSlice)) + 1;
  const Mat4 flip = glm::scale(Mat4(1), {1, topRowFirst_ ? -1 : 1, 1});
  // Only the rotation goes in: these matrices expect positions measured from the eye, which keeps
  // the numbers small far from the world's origin.
  const Mat4 turn = glm::mat4_cast(glm::conjugate(camera.object().rotation()));

  slices_.clear();
  for (int i = 0; i < count; ++i) {
    // Serves as the slice's part of the depth range as well. Nearer slices get smaller depths, so
    // they cover the farther ones with no clearing in between.
    const Vec2 share = Vec2(i, i + 1) / static_cast<float>(count);
    const float from = nearest * std::pow(span, share.x);
    // The last slice ends at the far distance itself. In an orthographic view the power would give
    // back the near distance, leaving no depth at all.
    const float to = i + 1 == count ? camera.farClip : nearest * std::pow(span, share.y);
    slices_.push_back({from, to, share, flip * camera.projection(from, to * kSliceOverlap) * turn});
  }
}

void CameraPass::clear(const Canvas& canvas) const {
  const Camera& camera = list_.camera();
  if (camera.clear == Camera::Clear::Color) {
    canvas.clear(camera.background);
  } else if (camera.clear != Camera::Clear::Nothing) {
    canvas.clear(std::nullopt);
  }
}

DrawState CameraPass::enter(const Slice& slice) const {
  glDepthRangef(slice.depthRange.x, slice.depthRange.y);
  return {list_.eye(), slice.eyeToClip, topRowFirst_, true};
}

// Compares the stretch of the box along the view direction with the slice. A box that crosses a
// seam is drawn in both slices, each of which clips it to its own part.
bool CameraPass::shows(const Slice& slice, const Draw& draw) const {
  const float ahead = dot(draw.bounds.center() - list_.eye(), forward_);
  const float halfDepth = dot(draw.bounds.size(), glm::abs(forward_)) / 2;
  if (!draw.inView || ahead + halfDepth < slice.nearest || ahead - halfDepth > slice.farthest) {
    return false;
  }
  // A mirror cannot be drawn into its own picture.
  const auto& target = list_.camera().target;
  return !target || draw.material->texture() != target;
}

unsigned CameraPass::featuresOf(const Draw& draw) const {
  unsigned features = draw.instances ? Programs::kInstanced : 0U;
  if (draw.material->fog && RenderSettings::ambience().fog) features |= Programs::kFog;
  // Shadows, lamps and plainness concern only lit shaders, so an unlit one stops at instancing and
  // fog.
  if (draw.material->shader == "unlit") return features;
  if (RenderSettings::quality().plain) features |= Programs::kPlain;
  if (draw.bounds.distanceTo(list_.eye()) < shadowReach_) features |= Programs::kShadows;
  if (lighting_->lampsReach(draw.bounds)) features |= Programs::kLamps;
  return features;
}

void CameraPass::drawMeshes(const Slice& slice, bool seeThrough) {
  DrawState state = enter(slice);
  for (const Draw& draw : list_.draws()) {
    const Material& material = *draw.material;
    if (material.seeThrough() != seeThrough || !shows(slice, draw)) continue;
    state.use(programs_.get(material, featuresOf(draw), list_.camera().replacementShader),
              material);
    state.draw(draw);
  }
}

// Draws the solid things in the beam a second time, with the projector's picture blended over
// them. The beam is a box 2 * size wide and high that starts at the projector and runs for its
// range.
void CameraPass::project(const Slice& slice, const Projector& projector) {
  if (!projector.material) return;
  const Object& object = projector.object();
  const float size = projector.size;
  const Mat4 worldToPicture =
      glm::translate(glm::orthoLH_NO(-size, size, -size, size, 0.f, projector.range) *
                         glm::mat4_cast(glm::conjugate(object.rotation())),
                     -object.position());
  const Frustum beam(worldToPicture);
  // A copy, so that the changes made here do not reach the projector's own material.
  Material picture = *projector.material;
  picture.shader = "projected";
  picture.blend = Blend::Alpha;

  for (const Draw& draw : list_.draws()) {
    if (draw.material->seeThrough() || draw.instances || !shows(slice, draw)) continue;
    if (projector.ignoreLayers & layerBit(draw.layer) || !beam.touches(draw.bounds)) continue;
    // The depth test below passes only on equal depths, so the bias must match that of the first
    // drawing.
    picture.depthBias = draw.material->depthBias;
    Program& program = programs_.get(picture);
    DrawState state = enter(slice);
    state.use(program, picture);
    glDepthFunc(GL_EQUAL);  // only the topmost of surfaces that lie on each other
    // Positions come in measured from the eye; moving them by the eye's place first leads back to
    // the world.
    program.setEyeToPicture(glm::translate(worldToPicture, list_.eye()));
    state.draw(draw);
  }
}

void CameraPass::drawSky() {
  const Camera& camera = list_.camera();
  const auto& own = RenderSettings::ambience().sky;
  const Material& sky = own ? *own : plainSky_;
  const Vec2 half = camera.halfExtent(1) * Vec2(1, topRowFirst_ ? -1 : 1);
  Program& program = programs_.get(sky, RenderSettings::quality().plain ? Programs::kPlain : 0U);
  DrawState({}, Mat4(1)).use(program, sky);
  // Takes (1, 1, 1) to a corner of the view 1 m ahead, turned into the world, so corners of the
  // picture become directions into the sky.
  program.setModel(glm::scale(glm::mat4_cast(camera.object().rotation()), {half, 1}));
  glDisable(GL_CULL_FACE);
  glDepthRangef(0, 1);
  // The three vertices have no buffers behind them.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace skyrend::gl
