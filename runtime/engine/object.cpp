/*
 * Gives each object an id and a shared life token, and answers a component's questions from its
 * owner.
 */
#include "platform/engine/object.h"

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

namespace engine {
namespace {

std::uint64_t nextInstanceId = 1;

}  // namespace

Object::Object() : life_(std::make_shared<detail::LifeToken>()), id_(nextInstanceId++) {
    life_->object = this;
}

// The token can outlive the object, so it is cleared here and its holders read null, not a
// dangling pointer.
Object::~Object() {
    life_->object = nullptr;
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::compareTag(std::string_view tag) const {
    return owner_->compareTag(tag);
}

}  // namespace engine
