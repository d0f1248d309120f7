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
#include "frontend/CharcterSlectionManger.h"
#include "frontend/IapPanel.h"
#include "frontend/LevelSelection.h"
#include "frontend/LoadingScreen.h"
#include "frontend/MainMenu.h"
#include "frontend/MoneyCounterAuto.h"
#include "frontend/PlayerSelection.h"
#include "frontend/Profile.h"
#include "frontend/StoreScript.h"
#include "frontend/ToastExample.h"
#include "frontend/rateUsManager.h"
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
    engine::Ref<ToastExample> toast;
    // Placed on their widgets by the data ("component").
    engine::Ref<CharcterSlectionManger> characters;
    engine::Ref<LevelSelection> levels;
    engine::Ref<LoadingScreen> loading;
    engine::Ref<Profile> profile;
    engine::Ref<rateUsManager> rateUs;
    engine::Ref<StoreScript> store;
    engine::Ref<MoneyCounterAuto> countUp;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> named;
};

// What a role needs of the widget that fills it.
enum class RoleNeed { Object, Text, Image, Slider, InputField, CanvasGroup };
// What a call takes besides its name.
enum class CallArgument { None, Number, Object };

// A role: what it needs, and whether several widgets fill it (a list field,
// filled in the order the data lists them) or exactly one.
struct RoleShape {
    RoleNeed need;
    bool repeats = false;
};

// The shape of a role the menu knows, or nothing for an unknown role.
std::optional<RoleShape> menuRole(std::string_view role);
// The argument of a call the menu knows, or nothing for an unknown call.
std::optional<CallArgument> menuCallArgument(std::string_view call);
// Whether a widget may carry the component of that name, and whether several may.
std::optional<bool> menuComponentRepeats(std::string_view component);
// What the widget that carries the component must be (a coin bar needs a text).
RoleNeed menuComponentNeed(std::string_view component);
// The component a role or call reaches when it is one the data places on a
// widget, which the data must then do; empty for the builder's own components.
std::string_view placedOwnerOf(std::string_view roleOrCall);

// Adds a component the data places on a widget (checked when it was loaded).
void addMenuComponent(MenuParts& parts, std::string_view component, engine::GameObject& object);
// Fills a role with a built object (the data was checked when it was loaded).
void fillMenuRole(MenuParts& parts, std::string_view role, engine::GameObject& object);
// The handler of a binding. It holds its targets by weak handle, so one gone by
// the time it runs is passed over.
std::function<void()> menuHandler(const MenuParts& parts, const BindingData& binding);

}  // namespace content
