/*
 * Stores a material's textures by property name, each slot with its own offset and scale, beside a
 * set of enabled keywords. Slots are made in the constructor; the setters change an existing slot
 * and return false for an unknown property, while the getters then fall back to a null texture, a
 * zero offset or a scale of one. Both sides go through the two slot lookups.
 */
#include "platform/rendering/material.h"

namespace engine {

Material::Material(std::string name, std::vector<std::string> textureProperties)
    : name_(std::move(name)) {
    // Added first, so the main slot exists even when the list leaves it out. A name met a second
    // time keeps the slot it already has.
    slots_.emplace(kMainTexture, Slot{});
    for (std::string& property : textureProperties) slots_.emplace(std::move(property), Slot{});
}

const Material::Slot* Material::slot(std::string_view property) const {
    const auto found = slots_.find(property);
    return found == slots_.end() ? nullptr : &found->second;
}

Material::Slot* Material::slot(std::string_view property) {
    const auto found = slots_.find(property);
    return found == slots_.end() ? nullptr : &found->second;
}

bool Material::hasProperty(std::string_view property) const {
    return slot(property) != nullptr;
}

// Null means either an unknown property or a slot with no texture yet; hasProperty tells the two
// apart.
std::shared_ptr<const Texture> Material::texture(std::string_view property) const {
    const Slot* found = slot(property);
    return found ? found->texture : nullptr;
}

bool Material::setTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    Slot* found = slot(property);
    if (!found) return false;
    found->texture = std::move(texture);
    return true;
}

Vector2 Material::textureOffset(std::string_view property) const {
    const Slot* found = slot(property);
    return found ? found->offset : Vector2{};
}

bool Material::setTextureOffset(std::string_view property, Vector2 offset) {
    Slot* found = slot(property);
    if (!found) return false;
    found->offset = offset;
    return true;
}

Vector2 Material::textureScale(std::string_view property) const {
    const Slot* found = slot(property);
    return found ? found->scale : Vector2{1.0f, 1.0f};
}

bool Material::setTextureScale(std::string_view property, Vector2 scale) {
    Slot* found = slot(property);
    if (!found) return false;
    found->scale = scale;
    return true;
}

void Material::setMainTexture(std::shared_ptr<const Texture> texture) {
    // The result can be dropped, because the constructor has made this slot.
    setTexture(kMainTexture, std::move(texture));
}

void Material::setMainTextureOffset(Vector2 offset) {
    setTextureOffset(kMainTexture, offset);
}

void Material::enableKeyword(std::string_view keyword) {
    keywords_.emplace(keyword);
}

void Material::disableKeyword(std::string_view keyword) {
    // The search takes the view directly, with no string built, and a keyword that is not enabled
    // is simply passed over.
    const auto found = keywords_.find(keyword);
    if (found != keywords_.end()) keywords_.erase(found);
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return keywords_.contains(keyword);
}

}  // namespace engine
