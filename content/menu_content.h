#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace content {

// What a piece of the menu's interface is made as.
enum class WidgetKind {
    Panel,   // a plain object; optionally a backdrop, a canvas group, a timed hide
    Button,  // with a label when it has a text
    Text,
    Image,
    Slider,       // 0 to 1
    DragArea,     // reports the pointer going down and up
    SceneLoader,  // the loading-screen package's loader
    InputField,   // one line of text the player types
    // Made from other data: one bar a label with the vehicles' (or the
    // characters') values, one icon a vehicle, one button a character (its
    // selection frame and lock icon), one button a level of a list.
    SpecificationBars,
    VehicleIcons,
    CharacterButtons,
    LevelButtons,
};

// Whose values a set of specification bars shows.
enum class BarsOf { Vehicles, Characters };

// The builder's own object that bindings may show and hide like a widget: the
// garage's stand with its vehicles.
inline constexpr const char* kGarageObject = "Garage";

// What a widget does when pressed (or let go, or moved): an operation of one of
// the menu's components ("PlayerSelection.OnNextPressed"), with its whole-number
// argument or the object it names; or "show" / "hide" of a named object.
struct BindingData {
    std::string call;
    std::optional<int> argument;
    std::string object;
};

struct WidgetRectData {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 at{};
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};
};

struct WidgetData {
    std::string name;
    WidgetKind kind = WidgetKind::Panel;
    // The component fields this object fills ("PlayerSelection.nextBtn").
    std::vector<std::string> roles;
    // A screen component that lives on this object ("LevelSelection"); empty: none.
    std::string component;
    bool shown = true;
    WidgetRectData rect;
    // Buttons and labels: the caption; input fields: the hint shown while empty.
    std::string text;
    // Buttons, sliders and input fields: whether the player can use it.
    bool interactable = true;
    // Input fields: at most this many bytes (0: no limit).
    int characterLimit = 0;
    // Panels: a full-size image that catches the pointer, a canvas group, and a
    // hide this many seconds after each showing (0: none).
    bool backdrop = false;
    bool group = false;
    float hideAfter = 0.0f;
    // Buttons: on click; drag areas: on down and on up; sliders: on change.
    std::vector<BindingData> onClick;
    std::vector<BindingData> onDown;
    std::vector<BindingData> onUp;
    // Generated widgets: the bars' labels, the level list, the grid's columns
    // and the space given to each generated widget.
    std::vector<std::string> labels;
    BarsOf barsOf = BarsOf::Vehicles;
    int levelList = 0;
    int columns = 1;
    engine::Vector2 cell{160.0f, 120.0f};
    std::vector<WidgetData> children;
};

struct CanvasData {
    int sortingOrder = 0;
    WidgetData root;
};

// A vehicle as the garage sells it; the same vehicles, in the same order, as
// the town's garage.
struct MenuVehicleData {
    std::string name;
    int price = 0;
    std::vector<int> specification;  // percent, one a bar
    engine::Vector3 size{1.8f, 1.4f, 4.2f};
    engine::Color colour = engine::Color::white();
};

// A character as the character screen sells it; its model stands on the stand.
struct MenuCharacterData {
    std::string name;
    int price = 0;
    std::vector<int> specification;  // percent, one a bar
    engine::Vector3 size{0.6f, 1.8f, 0.6f};
    engine::Color colour = engine::Color::white();
};

// A watch-video offer of the store: so many rewarded videos for so many coins.
struct MenuStoreOfferData {
    int videos = 1;
    int coins = 0;
};

struct MenuLinksData {
    std::string store;
    std::string developer;
    std::string privacy;
};

struct MenuData {
    MenuLinksData links;
    std::vector<MenuVehicleData> vehicles;
    std::vector<MenuCharacterData> characters;
    // The character the character screen shows first.
    int firstCharacter = 0;
    // The store's offers, in the order of their places (from 0).
    std::vector<MenuStoreOfferData> storeOffers;
    // The stand: where the shown vehicle stands and its heading.
    engine::Vector3 stand{};
    float standYaw = 0.0f;
    // The garage camera: its distance, and the height above the stand it aims
    // at (the vehicle view looks 0.6 lower).
    float cameraDistance = 7.8f;
    float cameraHeight = 1.2f;
    // The purchase cut-scene's length, seconds.
    float cutSceneSeconds = 5.0f;
    // The main menu's showcase: its camera's distance, height and turn, degrees a second.
    float showcaseDistance = 9.0f;
    float showcaseHeight = 2.5f;
    float showcaseSpeed = 10.0f;
    std::vector<CanvasData> canvases;
};

}  // namespace content
