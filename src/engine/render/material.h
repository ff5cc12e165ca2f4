#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/codec.h"

namespace skyrend {

class Texture;

enum class Blend {
  Opaque,
  Cutout,  ///< opaque, with holes where alpha is below a half
  Alpha,
  Additive,
  Multiply,
};

/// A shader (content/shaders/NAME.frag) and the values of its uniforms.
///
///   lit    "_Color", "_MainTex", "_DecalTex" (laid over by its alpha), "_Gloss" (0 chalk to 1
///          mirror), "_Metal" (0 or 1), "_Emission" (a colour). With Blend::Alpha it is glass.
///   unlit  "_Color", "_TintColor" and "_MainTex", multiplied; "_Daylight" (0 to 1) dims it with
///          the sun and sky, as smoke needs.
///
/// Each entry of a file in content/materials is "materials/NAME" in the library. There, or in
/// place:
///
///     {from: materials/Glass, shader: lit, blend: Alpha, _Color: "#20304080", _Gloss: 0.9,
///      _MainTex: textures/puff, _DecalTex: {texture: textures/puff, scale: [2, 2]}}
class Material {
 public:
  /// One uniform. A texture NAME also sets NAME_Placement: its scale, then its offset.
  struct Property {
    Name name;
    Vec4 value;
    std::shared_ptr<Texture> texture;
  };

  static std::shared_ptr<Material> lit(Color color = {}, float gloss = 0.3f, float metal = 0);
  static std::shared_ptr<Material> unlit(Color color = {}, Blend blend = Blend::Opaque);
  static std::shared_ptr<Material> fromContent(const Node& node);
  /// Values for every shader whose material does not set them.
  static Material& global();

  std::string name;
  Name shader = "lit";
  Blend blend = Blend::Opaque;
  bool doubleSided = false;
  bool depthTest = true;
  bool fog = true;
  int order = 0;      ///< lower is drawn first; among equals, see-through things go far to near
  int depthBias = 0;  ///< lifts markings off the surface that they lie on; higher lies on top

  // What was never set reads as white, 0, or no texture.
  Color color(Name property = "_Color") const;
  void setColor(Name property, Color color);
  float number(Name property) const;
  void setNumber(Name property, float number);
  void setVector(Name property, Vec4 vector);
  std::shared_ptr<Texture> texture(Name property = "_MainTex") const;
  void setTexture(Name property, std::shared_ptr<Texture> texture);
  Vec2 textureOffset(Name property = "_MainTex") const;
  void setTextureOffset(Name property, Vec2 offset);
  void setTextureScale(Name property, Vec2 scale);

  bool seeThrough() const { return blend > Blend::Cutout; }
  const std::vector<Property>& properties() const { return properties_; }
  /// Null if it was never set.
  const Property* find(Name property) const;

 private:
  Property& slot(Name property, Vec4 initial = {});
  RECORD(name, shader, blend, doubleSided, depthTest, fog, order, depthBias);
  void readProperty(const Node& entry);

  std::vector<Property> properties_;
};

}  // namespace skyrend
