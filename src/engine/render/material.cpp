/*
 * Keeps a shader's values by name and reads whole materials from content. Each value is a property
 * with a vector and perhaps a texture; setters go through slot(), which adds a missing property,
 * while getters go through find() and fall back on a default. fromContent() starts from a base or
 * a plain material and lets each entry set a declared member or, through readProperty(), a shader
 * value. The resources at the end register a maker for each entry, which calls fromContent().
 */
#include "engine/render/material.h"

#include "engine/content/codec.h"
#include "engine/content/files.h"
#include "engine/render/color.h"
#include "engine/render/shader_files.h"
#include "engine/render/texture.h"

namespace skyrend {
namespace {

// Scale in x and y, offset in z and w: the texture once, unmoved.
constexpr Vec4 kPlainPlacement{1, 1, 0, 0};

struct PlacedTexture {
  std::shared_ptr<Texture> texture;
  Vec2 scale{1};
  Vec2 offset;

  RECORD(texture, scale, offset);
};

}  // namespace

std::shared_ptr<Material> Material::lit(Color color, float gloss, float metal) {
  auto material = std::make_shared<Material>();
  material->setColor("_Color", color);
  material->setNumber("_Gloss", gloss);
  material->setNumber("_Metal", metal);
  return material;
}

std::shared_ptr<Material> Material::unlit(Color color, Blend blend) {
  auto material = std::make_shared<Material>();
  material->shader = "unlit";
  material->blend = blend;
  material->setColor("_Color", color);
  return material;
}

std::shared_ptr<Material> Material::fromContent(const Node& node) {
  const Node& from = node["from"];
  // Copies the base, so that the entries below change only the new material. Textures are still
  // shared with it.
  auto material =
      std::make_shared<Material>(from ? *from.as<std::shared_ptr<Material>>() : Material());
  for (const Node& entry : detail::mapEntries(node)) {
    bool known = entry.key() == "from";
    material->visitMembers([&](std::string_view name, auto& member) {
      if (name != entry.key()) return;
      readField(entry, member);
      known = true;
    });
    if (!known) material->readProperty(entry);
  }
  const std::string shader = material->shader.str();
  // Checked after all entries, because the shader may come from the base or from an entry at any
  // place.
  if (!ShaderFiles::has(shader + ".frag")) {
    detail::failUnknown(node, "shader", shader);
  }
  return material;
}

void Material::readProperty(const Node& entry) {
  if (!entry.key().starts_with('_')) detail::failUnknown(entry, "key", entry.key());
  const Name property = entry.key();
  // The form of the value decides its type, and the order of the tests matters: a list of two is a
  // vector before other lists count as colours, and text that is neither a colour nor a number is
  // taken for a texture.
  if (entry.isMap()) {
    const auto placed = entry.as<PlacedTexture>();
    // Replaces the property whole, so nothing of a base's texture or placement remains.
    slot(property) = {property, {placed.scale, placed.offset}, placed.texture};
  } else if (entry.isList() && entry.entries().size() == 2) {
    setVector(property, Vec4(entry.as<Vec2>(), 0, 0));
  } else if (entry.isList() || entry.text().starts_with('#')) {
    setColor(property, entry.as<Color>());
  } else if (const auto number = parseFloat(entry.text())) {
    setNumber(property, *number);
  } else {
    setTexture(property, entry.as<std::shared_ptr<Texture>>());
  }
}

Material& Material::global() {
  static Material values;
  return values;
}

const Material::Property* Material::find(Name property) const {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  return found == properties_.end() ? nullptr : &*found;
}

Material::Property& Material::slot(Name property, Vec4 initial) {
  const auto found = std::ranges::find(properties_, property, &Property::name);
  // The initial value counts only for a new property. Adding one may move the list, so references
  // from here and pointers from find() hold only until the next addition.
  return found == properties_.end() ? properties_.emplace_back(Property{property, initial})
                                    : *found;
}

Color Material::color(Name property) const {
  const Property* found = find(property);
  return found ? toColor(found->value) : colors::kWhite;
}

void Material::setColor(Name property, Color color) { setVector(property, toVector(color)); }

float Material::number(Name property) const {
  const Property* found = find(property);
  return found ? found->value.x : 0;
}

// Fills all four components; number() reads back the first.
void Material::setNumber(Name property, float number) { setVector(property, Vec4(number)); }

void Material::setVector(Name property, Vec4 vector) { slot(property).value = vector; }

std::shared_ptr<Texture> Material::texture(Name property) const {
  const Property* found = find(property);
  return found ? found->texture : nullptr;
}

void Material::setTexture(Name property, std::shared_ptr<Texture> texture) {
  // An offset or scale that was set before the texture is kept.
  slot(property, kPlainPlacement).texture = std::move(texture);
}

Vec2 Material::textureOffset(Name property) const {
  const Property* found = find(property);
  return found ? Vec2(found->value.z, found->value.w) : Vec2();
}

void Material::setTextureOffset(Name property, Vec2 offset) {
  Vec4& placement = slot(property, kPlainPlacement).value;
  placement = {Vec2(placement), offset};
}

void Material::setTextureScale(Name property, Vec2 scale) {
  // Passes the present offset through, so that only the scale changes.
  slot(property, kPlainPlacement).value = {scale, textureOffset(property)};
}

RESOURCES(materials) {
  for (const std::string& file : ContentFiles::below("materials")) {
    for (const Node& entry : detail::mapEntries(ContentFiles::read(file))) {
      // Captures the node by value, as the maker may run after this loop is over.
      Library<Material>::add("materials/" + entry.key(), [entry] {
        auto material = Material::fromContent(entry);
        // Set last, since a copied base brings its own name along.
        material->name = entry.key();
        return material;
      });
    }
  }
}

}  // namespace skyrend
