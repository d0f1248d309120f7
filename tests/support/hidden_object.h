#pragma once

#include <string>

#include "platform/engine/objects.h"

namespace testing_support {

// A scene object that starts hidden, as panels and level roots do until shown.
inline engine::Ref<engine::GameObject> hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject& object = engine::createObject(name, parent);
    object.setActive(false);
    return object;
}

}  // namespace testing_support
