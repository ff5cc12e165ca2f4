#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/handle.h"
#include "engine/render/material.h"

namespace skyrend::gl {

/// The texture unit of the shadow map; materials use those above it.
inline constexpr int kShadowUnit = 0;

/// A linked pair of shaders. It ends with its context.
class Program {
 public:
  /// Throws ContentError with the compiler's complaint.
  Program(const std::string& vertexFile, const std::string& fragmentFile,
          const std::string& macros);

  void use() const { glUseProgram(name_); }
  /// Sets every uniform that begins with an underscore.
  void apply(const Material& material);
  void setModel(const Mat4& matrix) const { set(model_, matrix); }
  void setEyeToClip(const Mat4& matrix) const { set(eyeToClip_, matrix); }
  void setEyeToPicture(const Mat4& matrix) const { set(eyeToPicture_, matrix); }
  /// Of a mesh around that middle, in its own space (see mesh.vert).
  void setSwelling(Vec3 middle, float swelling);

 private:
  struct Uniform {
    Name property;
    GLint location;
    GLenum type;
    int unit;  ///< of a sampler
    Vec4 fallback;
    Vec4 current;
  };
  using Fallbacks = std::unordered_map<Name, Vec4>;

  static void set(GLint location, const Mat4& matrix);
  void attach(GLenum stage, const std::string& file, const std::string& macros,
              Fallbacks& fallbacks);
  void findUniforms(const Fallbacks& fallbacks);

  GLuint name_;
  GLint model_;
  GLint eyeToClip_;
  GLint eyeToPicture_;
  GLint swelling_;
  Vec4 swellingSet_{0};
  std::vector<Uniform> uniforms_;
  std::shared_ptr<Texture> white_;
};

/// The variants of the shaders, each compiled at its first use.
class Programs {
 public:
  /// Switched on by the macros of the same names.
  enum Feature : unsigned {
    kFog = 1,
    kShadows = 2,
    kLamps = 4,
    kInstanced = 8,
    kBoxes = 16,
    kGlyphs = 32,
    kPlain = 64,
  };

  /// The material's vertex stage with that fragment stage, or with its own if none is named.
  Program& get(const Material& material, unsigned features = 0, Name fragment = {});

 private:
  std::unordered_map<std::uint64_t, Program> programs_;
};

}  // namespace skyrend::gl
