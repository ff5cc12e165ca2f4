/*
 * Shows a part's damage by changing the decal texture on its renderers, in steps that follow the
 * health of the PartialDamageController on the same object. apply reports a step to the main body
 * and shows it; replay shows a step received for this object's name without reporting it again.
 * The decal of an explosion is final, since RePair then does nothing.
 */
#include "game/combat/damage/texture_damage_controller.h"

#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/combat/damage/partial_damage_controller.h"

namespace skyrend {

namespace {

constexpr Name kDecal = "_DecalTex";

}  // namespace

COMPONENT(TextureDamageController,
          FIELDS(targetRenderers, damage1, damage2, damage3, damage4, isExplode),
          MESSAGES(Damage, Explode, RePair, REMOTE_ApplyDamageTexture1, REMOTE_ApplyDamageTexture2,
                   REMOTE_ApplyDamageTexture3, REMOTE_ApplyDamageTexture4, SetRigidbodyRef));

void TextureDamageController::Damage() {
  const PartialDamageController& part = *get<PartialDamageController>();
  const float health = part.myHealthPercentage;
  if (!part.unit() || isExplode || health >= 100) return;
  // Thus 97 % gives damage1, 90 % damage2 and 80 % damage3. Below 75 % the decal stays as it is
  // until Explode.
  if (health >= 95) {
    apply("ApplyDamageTexture1", damage1);
  } else if (health >= 85) {
    apply("ApplyDamageTexture2", damage2);
  } else if (health >= 75) {
    apply("ApplyDamageTexture3", damage3);
  }
}

void TextureDamageController::Explode() {
  isExplode = true;
  apply("ApplyDamageTexture4", damage4);
}

void TextureDamageController::apply(Name report, const std::shared_ptr<Texture>& decal) {
  if (mainRigid_) mainRigid_->send(report, object().name());
  show(decal);
}

void TextureDamageController::replay(const std::string& part,
                                     const std::shared_ptr<Texture>& decal) {
  if (part == object().name()) show(decal);
}

void TextureDamageController::show(const std::shared_ptr<Texture>& decal) {
  // The originals are saved at the first change alone; later the renderers already carry a damage
  // decal.
  const bool first = originals_.empty();
  for (const Ref<Renderer> renderer : targetRenderers) {
    // A missing renderer still gets an empty entry, because RePair uses the same index for both
    // lists.
    if (first) originals_.push_back(renderer ? renderer->ownMaterial().texture(kDecal) : nullptr);
    if (renderer) renderer->ownMaterial().setTexture(kDecal, decal);
  }
}

void TextureDamageController::RePair() {
  if (isExplode) return;
  for (std::size_t i = 0; i < originals_.size(); ++i) {
    if (targetRenderers[i]) targetRenderers[i]->ownMaterial().setTexture(kDecal, originals_[i]);
  }
}

}  // namespace skyrend
