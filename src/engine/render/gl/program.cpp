/*
 * Builds shader programs from files and macros, and feeds them the values of materials.
 * Programs::get() looks for a variant by a key and builds it at its first use; the constructor
 * compiles both stages, links them and lists the uniforms whose names begin with an underscore.
 * Program::apply() later walks that list and sends what has changed. The setters act on the
 * program in use, so use() must come before them.
 */
#include "engine/render/gl/program.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/gl/driver_memory.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/shader_files.h"

namespace skyrend::gl {
namespace {

constexpr std::string_view kPlacement = "_Placement";
// In the order of the bits in Programs::Feature: bit 5, with the value 32, is GLYPHS. A new
// feature needs its place in both.
constexpr std::array kFeatureMacros{"FOG",   "SHADOWS", "LAMPS", "INSTANCED",
                                    "BOXES", "GLYPHS",  "PLAIN"};

/// The language has no initial values for uniforms, so they are taken out of its sight.
std::string takeFallbacks(const std::string& source, std::unordered_map<Name, Vec4>& fallbacks) {
  std::string rest;
  for (const std::string& line : split(source, '\n')) {
    const std::size_t end = line.find(';');
    const std::size_t equals = line.find(" = ");
    // Only a declaration that starts its line and has its value before the semicolon counts.
    // "uniform float _Gloss = 0.5;" becomes "uniform float _Gloss;" and notes 0.5 for all four
    // components; a value that is not a plain number counts as 0. Each line still yields one line.
    if (line.starts_with("uniform ") && equals < end) {
      const float value = parseFloat(line.substr(equals + 3, end - equals - 3)).value_or(0);
      fallbacks[split(line.substr(0, equals), ' ').back()] = Vec4(value);
      rest += line.substr(0, equals) + ";\n";
    } else {
      rest += line + '\n';
    }
  }
  return rest;
}

// Shaders and programs have reading functions of the same type, so one helper serves both. A
// longer text is cut off at the array's size.
std::string complaintOf(GLuint name, decltype(glGetShaderInfoLog) read) {
  std::array<char, 2048> text{};
  read(name, text.size(), nullptr, text.data());
  return std::string(trimmed(text.data()));
}

/// Once it is linked they only take memory.
void dropStages(GLuint program) {
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
  for (const GLuint stage : stages) glDetachShader(program, stage);
}

// What is read here must also enter the key in Programs::get(), or two variants would share a
// program. Features of 5, for example, define FOG and LAMPS.
std::string macrosFor(const Material& material, unsigned features) {
  std::string macros = fmt::format("#define BLEND_{}\n", enumName(material.blend));
  for (std::size_t i = 0; i < kFeatureMacros.size(); ++i) {
    if (features >> i & 1) macros += fmt::format("#define {}\n", kFeatureMacros[i]);
  }
  for (const Material::Property& property : material.properties()) {
    if (property.texture) macros += fmt::format("#define HAS{}\n", property.name.view());
  }
  return macros;
}

}  // namespace

Program::Program(const std::string& vertexFile, const std::string& fragmentFile,
                 const std::string& macros)
    : name_(glCreateProgram()), white_(Library<Texture>::get("textures/white")) {
  // Both stages fill the same table; where both give a value to one name, the fragment stage's
  // stays, as it is read last.
  Fallbacks fallbacks;
  attach(GL_VERTEX_SHADER, vertexFile, macros, fallbacks);
  attach(GL_FRAGMENT_SHADER, fragmentFile, macros, fallbacks);
  glLinkProgram(name_);
  dropStages(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (!linked) throw ContentError(fragmentFile + ": " + complaintOf(name_, glGetProgramInfoLog));

  // Uniforms can be set only on the program in use, so building one also changes the current
  // program.
  use();
  model_ = glGetUniformLocation(name_, "uModel");
  eyeToClip_ = glGetUniformLocation(name_, "uEyeToClip");
  eyeToPicture_ = glGetUniformLocation(name_, "uEyeToPicture");
  swelling_ = glGetUniformLocation(name_, "uSwelling");
  glUniform1i(glGetUniformLocation(name_, "uShadowMap"), kShadowUnit);
  findUniforms(fallbacks);
}

void Program::attach(GLenum stage, const std::string& file, const std::string& macros,
                     Fallbacks& fallbacks) {
  // The version has to be the first line, so a shader file must not bring its own, and the macros
  // must stand before the text that tests them.
  const std::string source =
      "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n" + macros +
      takeFallbacks(ShaderFiles::read(file), fallbacks);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) throw ContentError(file + ": " + complaintOf(shader, glGetShaderInfoLog));
  glAttachShader(name_, shader);
  // This only marks the shader: it lives on while it is attached, and goes when dropStages()
  // detaches it.
  glDeleteShader(shader);
}

void Program::findUniforms(const Fallbacks& fallbacks) {
  GLint count = 0;
  glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
  int unit = kShadowUnit;
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 64> text{};
    GLint size = 0;
    Uniform uniform{};
    glGetActiveUniform(name_, i, text.size(), nullptr, &size, &uniform.type, text.data());
    std::string_view name = text.data();
    // The other uniforms have setters of their own or are none of a material's business.
    if (!name.starts_with('_')) continue;

    if (name.ends_with(kPlacement)) {
      // Only the view gets shorter. The property is known by the short name, while the location is
      // still asked for by the full one in the array.
      name.remove_suffix(kPlacement.size());
      uniform.fallback = {1, 1, 0, 0};
    }
    uniform.property = name;
    uniform.location = glGetUniformLocation(name_, text.data());
    if (fallbacks.contains(name)) uniform.fallback = fallbacks.at(name);
    // Samplers get the units above the shadow map's, 1 for the first and 2 for the second. That is
    // fixed here, so apply() only binds textures.
    if (uniform.type == GL_SAMPLER_2D) glUniform1i(uniform.location, uniform.unit = ++unit);
    uniforms_.push_back(uniform);
  }
}

void Program::set(GLint location, const Mat4& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
}

void Program::setSwelling(Vec3 middle, float swelling) {
  const Vec4 value(middle, swelling);
  // A negative location means that the shader has no such uniform. The remembered value starts at
  // zero, as the uniform itself does after linking.
  if (swelling_ < 0 || std::exchange(swellingSet_, value) == value) return;
  glUniform4fv(swelling_, 1, &value.x);
}

// A material's own property comes first, then the global one, then the fallback from the shader
// file.
void Program::apply(const Material& material) {
  for (Uniform& uniform : uniforms_) {
    const Material::Property* property = material.find(uniform.property);
    if (!property) property = Material::global().find(uniform.property);
    if (uniform.type == GL_SAMPLER_2D) {
      // Texture units are shared by all programs, so textures are bound every time; plain values
      // stay with their program and are sent only when they differ.
      glActiveTexture(GL_TEXTURE0 + uniform.unit);
      bindTexture(property && property->texture ? *property->texture : *white_);
      continue;
    }
    const Vec4 value = property ? property->value : uniform.fallback;
    if (std::exchange(uniform.current, value) == value) continue;
    switch (uniform.type) {
      case GL_FLOAT: glUniform1fv(uniform.location, 1, &value.x); break;
      case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
      case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
      default: glUniform4fv(uniform.location, 1, &value.x);
    }
  }
}

// The reference stays good while further programs are added, since the map does not move its
// elements. If building throws, nothing is stored and the next call tries again.
Program& Programs::get(const Material& material, unsigned features, Name fragment) {
  if (fragment.empty()) fragment = material.shader;
  std::uint64_t key = material.shader.hash() * 3 + fragment.hash() * 5 + features * 8 +
                      static_cast<unsigned>(material.blend);
  // Only the presence of a texture changes the macros, so other values do not lead to new
  // variants. Adding up the hashes makes the order of the properties irrelevant.
  for (const Material::Property& property : material.properties()) {
    if (property.texture) key += property.name.hash();
  }
  if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

  ++buildsMade;
  const std::string ownVertexStage = material.shader.str() + ".vert";
  return programs_
      .try_emplace(key, ShaderFiles::has(ownVertexStage) ? ownVertexStage : "mesh.vert",
                   fragment.str() + ".frag", macrosFor(material, features))
      .first->second;
}

}  // namespace skyrend::gl
