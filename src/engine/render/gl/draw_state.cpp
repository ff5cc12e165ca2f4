/*
 * Turns a material and a mesh's placement into the graphics library's state, and then issues the
 * triangles. A caller first names a program and a material with use(), then calls draw(), which
 * relies on the program that the last use() kept. Programs and materials are told apart by
 * address, so a material must not change between two uses in a row.
 */
#include "engine/render/gl/draw_state.h"

#include <glm/mat3x3.hpp>

#include "engine/render/gl/uploads.h"

namespace skyrend::gl {
namespace {

void setRules(const Material& material) {
  setEnabled(GL_BLEND, material.seeThrough());
  if (material.blend == Blend::Alpha) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else if (material.blend == Blend::Additive) {
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else if (material.blend == Blend::Multiply) {
    glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
  }
  setEnabled(GL_CULL_FACE, !material.doubleSided);
  glEnable(GL_DEPTH_TEST);
  // The test stays enabled even to let everything pass, because the library writes no depths while
  // it is off.
  glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
  glDepthMask(!material.seeThrough());
  setEnabled(GL_POLYGON_OFFSET_FILL, material.depthBias != 0);
  const auto bias = static_cast<float>(material.depthBias);
  glPolygonOffset(-0.5f * bias, -4 * bias);
}

}  // namespace

void DrawState::use(Program& program, const Material& material) {
  const bool newProgram = std::exchange(program_, &program) != &program;
  const bool newMaterial = std::exchange(material_, &material) != &material;
  if (newProgram) {
    program.use();
    program.setEyeToClip(eyeToClip_);
  }
  if (newMaterial) setRules(material);
  // Uniform values belong to a program, so a new one needs even an unchanged material's values.
  if (newProgram || newMaterial) program.apply(material);
}

void DrawState::draw(const Draw& draw) {
  Mat4 model = draw.model;
  model[3] -= Vec4(eye_, 0);
  program_->setModel(model);
  if (forTheEye_ && draw.swelling > 0) {
    program_->setSwelling(draw.mesh->bounds().center(), draw.swelling);
  } else {
    program_->setSwelling({}, 0);
  }
  // A mirroring scale reverses the winding, and so does a picture with its top row first; both
  // together cancel out.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  glFrontFace(mirrored == topRowFirst_ ? GL_CW : GL_CCW);
  drawTriangles(draw);
}

}  // namespace skyrend::gl
