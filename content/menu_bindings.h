#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/menu_content.h"
#include "frontend/CamRotate.h"
#include "frontend/CameraRotate.h"
#include "frontend/CameraRotation.h"
#include "frontend/IapPanel.h"
#include "frontend/MainMenu.h"
#include "frontend/PlayerSelection.h"
#include "platform/daily_reward.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace content {

// The menu scene's components as the builder makes them, and every widget
// object by name: what the data's roles fill and its bindings reach.
struct MenuParts {
    engine::Ref<MainMenu> menu;
    engine::Ref<PlayerSelection> garage;
    engine::Ref<IapPanel> offers;
    engine::Ref<engine::DailyRewardScreen> daily;
    engine::Ref<CameraRotate> orbit;
    engine::Ref<CameraRotation> showcase;
    engine::Ref<CamRotate> cutSceneTurntable;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> named;
};

// What a role needs of the widget that fills it.
enum class RoleNeed { Object, Text, Slider, CanvasGroup };
// What a call takes besides its name.
enum class CallArgument { None, Number, Object };

// The need of a role the menu knows, or nothing for an unknown role.
std::optional<RoleNeed> menuRoleNeed(std::string_view role);
// The argument of a call the menu knows, or nothing for an unknown call.
std::optional<CallArgument> menuCallArgument(std::string_view call);

// Fills a role with a built object (the data was checked when it was loaded).
void fillMenuRole(MenuParts& parts, std::string_view role, engine::GameObject& object);
// The handler of a binding. It holds its targets by weak handle, so one gone by
// the time it runs is passed over.
std::function<void()> menuHandler(const MenuParts& parts, const BindingData& binding);

}  // namespace content
