/*
 * Turns the loaded menu content into a live scene: controllers, a stand with its vehicles,
 * cameras, widgets, characters and the store. The steps share one MenuParts record, which earlier
 * steps fill with references and later ones read, so their order matters. Controllers and the
 * garage come before the widgets, because generated widgets are appended to the garage's lists.
 * Widgets take two passes, first the objects, then their roles and generated children. Handlers
 * for the data's own widgets are added last, when the rest of the scene stands. The lists for
 * vehicles and for characters run in parallel, one index meaning the same entry in each.
 */
#include <memory>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "content/menu_bindings.h"
#include "content/menu_look.h"
#include "content/scene_builders.h"
#include "content/scene_parts.h"
#include "frontend/LockingManager.h"
#include "frontend/Main_Menu_Script_Only.h"
#include "frontend/ShortOverlay.h"
#include "gameplay/filled.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine/objects.h"
#include "platform/rendering/renderer.h"
#include "platform/scene_loader.h"
#include "platform/timeline.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/pointer_area.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The purchase cut-scene's camera: closer and lower than the garage's, circling
// at 30 degrees a second.
constexpr float kCutSceneDistance = 6.0f;
// Measured from the stand itself, not from the aim point; buildTurntableRig does the conversion.
constexpr float kCutSceneHeight = 1.5f;
constexpr float kCutSceneTurn = 30.0f;
// The store's count-up of the coins on offer: twenty steps in a second.
constexpr int kCountUpSteps = 20;
// Seconds from one step to the next: 20 steps of 0.05 make the one second, so changing either
// constant alone changes the length of the count.
constexpr float kCountUpRate = 0.05f;
// The looks of the character and level buttons.
constexpr Vector2 kBadgeSize{40.0f, 40.0f};
// The frame colour is for character buttons, the lock colour is shared by character and level
// buttons, and the last two belong to level buttons.
constexpr engine::Color kFrameColour{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kLockColour{0.45f, 0.45f, 0.5f, 1.0f};
constexpr engine::Color kNextColour{0.3f, 0.75f, 0.35f, 1.0f};
constexpr engine::Color kDoneColour{0.2f, 0.55f, 0.9f, 1.0f};

// A widget with the bindings it is given once every object of the menu exists.
struct PendingBinding {
    engine::Ref<GameObject> object;
    // Points into the GameContent being built from, so that content must stay alive and unmoved
    // for as long as the builder is used.
    const WidgetData* data;
};

// Builds the widget trees and wires them. buildCanvases must run once before bindAll, since it
// fills the pending list that bindAll walks. The garage controller must already be in the parts,
// as generated bars and icons are added to it without a null check.
class MenuBuilder {
  public:
    MenuBuilder(const GameContent& content, MenuParts& parts)
        : content_(content), menu_(content.menu), parts_(parts) {}

    // Every widget and placed component first, so that roles and generated
    // widgets find every component whatever the order of the data.
    void buildCanvases() {
        for (const CanvasData& canvas : menu_.canvases) {
            GameObject& root = buildWidget(canvas.root, nullptr);
            auto& drawn = root.addComponent<engine::ui::Canvas>();
            drawn.setSortingOrder(canvas.sortingOrder);
            dressMenuCanvas(root);
        }
        // Second pass, over the list the first pass filled. Nothing called from this loop may go
        // through buildWidget: that appends to pending_ and could reallocate the vector while it
        // is being walked. Generated widgets are therefore created directly.
        for (const PendingBinding& pending : pending_) {
            for (const std::string& role : pending.data->roles) {
                fillMenuRole(parts_, role, *pending.object);
            }
            buildGenerated(*pending.object, *pending.data);
        }
    }

    // Adds the handlers the data asks for. Kept apart from buildCanvases so that characters, store
    // and showcase are in the parts by the time the handlers are made. A second call would add the
    // same handlers again, and one click would then run them twice.
    void bindAll() {
        for (const PendingBinding& pending : pending_) bind(*pending.object, *pending.data);
    }

  private:
    // Builds a node and then its children by recursion, so pending_ holds a parent ahead of its
    // children. The node's own widget is added before the component named in the data, which can
    // therefore find it on the object.
    GameObject& buildWidget(const WidgetData& data, Transform* parent) {
        GameObject& object = engine::createObject(data.name, parent);
        // Names act as keys here: when two widgets share a name, the one built later takes the
        // entry.
        parts_.named[data.name] = object;
        addWidget(object, data);
        if (!data.component.empty()) addMenuComponent(parts_, data.component, object);
        pending_.push_back({object, &data});
        for (const WidgetData& child : data.children) buildWidget(child, &object.transform());
        // After the children, so a button's own children come first (a list
        // button's lock overlay is its first child).
        if (data.kind == WidgetKind::Button) label(object, data.text, data.rect.size);
        if (!data.shown) object.setActive(false);
        return object;
    }

    // The offset moves only the place; anchor, size and pivot stay those of the data. Generated
    // widgets pass their grid offset, while plain widgets leave it at zero.
    static engine::ui::ScreenRect screenRect(const WidgetRectData& rect, Vector2 offset = {}) {
        return {rect.anchor, rect.at + offset, rect.size, rect.pivot};
    }

    // Works for any component that has setRect, and hands the component back so that the caller
    // can chain one more setting.
    template <class T>
    static T& widget(GameObject& object, const engine::ui::ScreenRect& rect) {
        auto& made = object.addComponent<T>();
        made.setRect(rect);
        return made;
    }

    // The caption is a child as large as the button and centred on it. Empty text makes no child
    // at all, so code that counts a button's children must allow for both cases.
    static void label(GameObject& object, const std::string& text, Vector2 size) {
        if (text.empty()) return;
        GameObject& caption = engine::createObject("Label", &object.transform());
        widget<engine::ui::Text>(caption, {{0.5f, 0.5f}, {}, size, {0.5f, 0.5f}}).setText(text);
    }

    // Adds the component that matches the node's kind. The four generated kinds get none, so their
    // node is a bare parent that buildGenerated fills in the second pass.
    void addWidget(GameObject& object, const WidgetData& data) {
        const engine::ui::ScreenRect rect = screenRect(data.rect);
        switch (data.kind) {
            case WidgetKind::Panel:
                // A panel without a backdrop gets no image, and its rectangle from the data is
                // then not used.
                if (data.backdrop) widget<engine::ui::Image>(object, rect).setBlocksPointer(true);
                if (data.group) object.addComponent<engine::ui::CanvasGroup>();
                // Zero or less means the panel stays until something else hides it, so no
                // ShortOverlay is added.
                if (data.hideAfter > 0.0f)
                    object.addComponent<ShortOverlay>().seconds = data.hideAfter;
                break;
            case WidgetKind::Button:
                widget<engine::ui::Button>(object, rect).setInteractable(data.interactable);
                break;
            case WidgetKind::Text:
                widget<engine::ui::Text>(object, rect).setText(data.text);
                break;
            case WidgetKind::Image:
                widget<engine::ui::Image>(object, rect);
                break;
            case WidgetKind::Slider:
                widget<engine::ui::Slider>(object, rect).setInteractable(data.interactable);
                break;
            case WidgetKind::InputField: {
                auto& field = widget<engine::ui::InputField>(object, rect);
                field.setPlaceholder(data.text);
                // The cast is to an unsigned type, so the limit has to be zero or more: -1 would
                // become the largest size_t, in effect no limit.
                field.setCharacterLimit(static_cast<std::size_t>(data.characterLimit));
                field.setInteractable(data.interactable);
                break;
            }
            case WidgetKind::DragArea:
                widget<engine::ui::PointerArea>(object, rect);
                break;
            case WidgetKind::SceneLoader:
                object.addComponent<engine::SceneLoader>();
                break;
            case WidgetKind::SpecificationBars:
            case WidgetKind::VehicleIcons:
            case WidgetKind::CharacterButtons:
            case WidgetKind::LevelButtons:
                break;
        }
    }

    // Generated widgets lie in a grid of `columns`, `cell` apart, centred on the
    // node's place.
    static Vector2 cellOffset(const WidgetData& data, std::size_t index, std::size_t count) {
        const auto columns = static_cast<std::size_t>(data.columns);
        const std::size_t rows = (count + columns - 1) / columns;
        // With fewer widgets than columns, the width used for centring is that of the widgets: 2
        // widgets in 5 columns lie half a cell to either side of the middle.
        const std::size_t usedColumns = std::min(columns, count);
        const float column = static_cast<float>(index % columns);
        const float row = static_cast<float>(index / columns);
        return {(column - (static_cast<float>(usedColumns) - 1.0f) / 2.0f) * data.cell.x,
                ((static_cast<float>(rows) - 1.0f) / 2.0f - row) * data.cell.y};
    }

    // Makes the children that depend on lists and not on the widget tree. The results are appended
    // in list order, because the controllers' lists are matched to the data by index.
    void buildGenerated(GameObject& node, const WidgetData& data) {
        switch (data.kind) {
            case WidgetKind::SpecificationBars:
                for (std::size_t i = 0; i < data.labels.size(); ++i) {
                    // Character bars are built even when there is no character screen; they are
                    // then simply not handed to any controller.
                    GameObject& bar = buildBar(node, data, i);
                    if (data.barsOf == BarsOf::Vehicles) {
                        parts_.garage->sp_bar.push_back(bar);
                    } else if (parts_.characters) {
                        parts_.characters->sp_bar.push_back(bar);
                    }
                }
                break;
            case WidgetKind::CharacterButtons:
                buildCharacterButtons(node, data);
                break;
            case WidgetKind::VehicleIcons:
                for (std::size_t i = 0; i < menu_.vehicles.size(); ++i) {
                    GameObject& icon =
                        engine::createObject(menu_.vehicles[i].name + "Icon", &node.transform());
                    auto& image = widget<engine::ui::Image>(
                        icon, screenRect(data.rect, cellOffset(data, i, menu_.vehicles.size())));
                    image.setColor(menu_.vehicles[i].colour);
                    // Icon i belongs to vehicle i, the same index as in the garage's models and
                    // prices. A second node of this kind would append its icons after the first
                    // set, where no vehicle has a matching index.
                    parts_.garage->CarSprites.push_back(image);
                }
                break;
            case WidgetKind::LevelButtons:
                buildLevelButtons(node, data);
                break;
            default:
                break;
        }
    }

    // A stat bar: `filled` fills the image on its first child; the label beside it.
    GameObject& buildBar(GameObject& node, const WidgetData& data, std::size_t index) {
        const std::string& name = data.labels[index];
        // The prefix keeps object names apart when both sets use the same label: a label "Speed"
        // gives "SpeedBar" for vehicles and "CharacterSpeedBar" for characters.
        const char* owner = data.barsOf == BarsOf::Characters ? "Character" : "";
        GameObject& bar = engine::createObject(owner + name + "Bar", &node.transform());
        widget<engine::ui::Image>(
            bar, screenRect(data.rect, cellOffset(data, index, data.labels.size())));
        // Must be created before the caption, so that it is the bar's first child. It has the
        // bar's full size, and the fill amount, 0 at first, decides how much of it is drawn.
        GameObject& fill = engine::createObject("Fill", &bar.transform());
        auto& gauge =
            widget<engine::ui::Image>(fill, {{0.5f, 0.5f}, {}, data.rect.size, {0.5f, 0.5f}});
        gauge.setType(engine::ui::ImageType::Filled);
        gauge.setFillAmount(0.0f);
        bar.addComponent<filled>();
        // Anchored to the bar's left edge by its own right edge, 20 pixels away: the caption spans
        // from 280 to 20 pixels left of the bar and never covers the gauge.
        GameObject& caption = engine::createObject("Label", &bar.transform());
        widget<engine::ui::Text>(
            caption, {{0.0f, 0.5f}, {-20.0f, 0.0f}, {260.0f, data.rect.size.y}, {1.0f, 0.5f}})
            .setText(name);
        return bar;
    }

    // A small image in a corner of its button, or the whole button.
    static engine::ui::Image& badge(GameObject& button, const std::string& name, Vector2 size,
                                    Vector2 corner, engine::Color colour, bool shown) {
        GameObject& object = engine::createObject(name, &button.transform());
        // The corner serves as both anchor and pivot, so the image's corner lies on the same
        // corner of the button and a small badge stays inside it. With (0.5, 0.5) and the button's
        // own size it covers the button exactly.
        auto& image = widget<engine::ui::Image>(object, {corner, {}, size, corner});
        image.setColor(colour);
        if (!shown) object.setActive(false);
        return image;
    }

    // One button a character, with its selection frame (child 0) and lock icon
    // (child 1); character 0 is always available, so its button has no lock.
    void buildCharacterButtons(GameObject& node, const WidgetData& data) {
        // Without a character screen there is no list to hold the buttons, so none are made.
        if (!parts_.characters) return;
        const std::size_t count = menu_.characters.size();
        for (std::size_t i = 0; i < count; ++i) {
            const MenuCharacterData& character = menu_.characters[i];
            GameObject& object = engine::createObject(character.name + "Button", &node.transform());
            auto& button = widget<engine::ui::Button>(
                object, screenRect(data.rect, cellOffset(data, i, count)));
            badge(object, "Frame", data.rect.size, {0.5f, 0.5f}, kFrameColour, false);
            // Character 0 gets this child too, merely hidden, so that the frame, lock and label
            // have the same child index on every character button.
            badge(object, "Lock", kBadgeSize, {1.0f, 1.0f}, kLockColour, i > 0);
            label(object, character.name, data.rect.size);
            // Made here and not in bindAll, so it can draw only on parts that exist by the second
            // pass. The argument is the character's index from 0, matching the screen's lists.
            button.onClick.addListener(
                menuHandler(parts_, {"CharcterSlectionManger.Onclick", static_cast<int>(i), ""}));
            parts_.characters->Chracterbutton.emplace_back(object);
        }
    }

    // One button a level of the list, each starting its level. Its first three
    // children are its looks (LockingManager): a lock in its corner, the "next"
    // cover over the whole button, and the "done" mark; the number on top.
    void buildLevelButtons(GameObject& node, const WidgetData& data) {
        // Only list 0 is filled, from the content's levels; a node with any other list number gets
        // no buttons.
        const std::size_t count = data.levelList == 0 ? content_.levels.size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Levels count from 1. The first entry gives the object "Level1", the caption "1", the
            // ID 1 and the click argument 1, so these four must change together.
            const int level = static_cast<int>(i) + 1;
            GameObject& object =
                engine::createObject("Level" + std::to_string(level), &node.transform());
            auto& button = widget<engine::ui::Button>(
                object, screenRect(data.rect, cellOffset(data, i, count)));
            // The order of these three calls sets the child indices, and the label has to follow
            // them. A button starts out looking locked, with the other two looks hidden.
            badge(object, "Lock", kBadgeSize, {1.0f, 1.0f}, kLockColour, true);
            badge(object, "Next", data.rect.size, {0.5f, 0.5f}, kNextColour, false);
            badge(object, "Done", kBadgeSize, {0.0f, 0.0f}, kDoneColour, false);
            label(object, std::to_string(level), data.rect.size);
            object.addComponent<LockingManager>().ID = level;
            button.onClick.addListener(
                menuHandler(parts_, {"PlayerSelection.SetLevelValue", level, ""}));
            if (parts_.levels) parts_.levels->LevelContent.emplace_back(object);
        }
    }

    // Goes by the components found on the object, not by its kind, and adds handlers in the order
    // of the data. A node with none of the three components gets no handlers, even if the data
    // lists some.
    void bind(GameObject& object, const WidgetData& data) {
        if (auto* button = object.getComponent<engine::ui::Button>()) {
            for (const BindingData& binding : data.onClick) {
                button->onClick.addListener(menuHandler(parts_, binding));
            }
        }
        if (auto* slider = object.getComponent<engine::ui::Slider>()) {
            for (const BindingData& binding : data.onClick) {
                // A slider reuses the data's onClick list, run on each change of value. The
                // handler is made once, now, and the new value is dropped, so the handler has to
                // read the slider itself if it needs it.
                slider->onValueChanged.addListener(
                    [handler = menuHandler(parts_, binding)](float) { handler(); });
            }
        }
        if (auto* area = object.getComponent<engine::ui::PointerArea>()) {
            for (const BindingData& binding : data.onDown) {
                area->onPointerDown.addListener(menuHandler(parts_, binding));
            }
            for (const BindingData& binding : data.onUp) {
                area->onPointerUp.addListener(menuHandler(parts_, binding));
            }
        }
    }

    // References, not copies: the content and the parts must outlive the builder.
    const GameContent& content_;
    const MenuData& menu_;
    MenuParts& parts_;
    std::vector<PendingBinding> pending_;
};

// The point the menu's cameras look at: above the stand by the garage camera's height.
Vector3 aimPoint(const MenuData& menu) {
    return menu.stand + Vector3{0.0f, menu.cameraHeight, 0.0f};
}

// The stand with every vehicle model on it, one shown at a time by the garage.
void buildGarage(const MenuData& menu, PlayerSelection& garage) {
    GameObject& root = engine::createObject("Garage");
    garage.Garage = root;
    garage.CarPos = pointAt("CarPos", &root.transform(), menu.stand, menu.standYaw);
    for (const MenuVehicleData& vehicle : menu.vehicles) {
        GameObject& model = engine::createObject(vehicle.name, &root.transform());
        model.addComponent<engine::Renderer>().setVisual(
            {engine::Shape::Box, vehicle.size, vehicle.colour, {}});
        model.setActive(false);
        garage.selectedDogArray.push_back(model);
        garage.Prices.push_back(vehicle.price);
        garage.SpecificationValue.push_back({vehicle.specification});
    }
}

// A camera `distance` behind the stand and `rise` above its aim point, facing it.
GameObject& cameraFacingStand(const std::string& name, Transform* parent, const MenuData& menu,
                              float distance, float rise) {
    GameObject& object = engine::createObject(name, parent);
    object.transform().setPosition(aimPoint(menu) + Vector3{0.0f, rise, -distance});
    object.transform().lookAt(aimPoint(menu));
    object.addComponent<engine::Camera>();
    return object;
}

// The garage camera circles an aim point above the stand; the vehicle preset
// lowers its aim by 0.6 to a car's middle, the character preset keeps it.
void buildGarageCamera(const MenuData& menu, MenuParts& parts) {
    // Needs buildGarage to have run, as the aim object below is hung on CarPos.
    GameObject& camera = cameraFacingStand("MainCamera", nullptr, menu, menu.cameraDistance, 0.0f);
    camera.setTag("MainCamera");
    GameObject& aim = engine::createObject("CameraTarget", &parts.garage->CarPos->transform());
    aim.transform().setPosition(aimPoint(menu));
    auto& orbit = camera.addComponent<CameraRotate>();
    orbit.targetObject = aim.transform();
    orbit.CameraObject = camera.getComponent<engine::Camera>();
    orbit.averageDistance = menu.cameraDistance;
    camera.addComponent<engine::Animator>();
    parts.orbit = orbit;
    parts.garage->MainCamera = camera;
    parts.garage->_CameraRotate = orbit;
}

// A turntable rig: a handle the turntable turns, and a pivot at the stand that
// swings after it carrying a camera, hidden unless `shown`.
template <class Turntable>
Turntable& buildTurntableRig(const std::string& name, Transform* parent, const MenuData& menu,
                             float distance, float height, float speed, bool shown) {
    GameObject& rig = engine::createObject(name, parent);
    GameObject& handle = engine::createObject(name + "Handle", &rig.transform());
    GameObject& pivot = engine::createObject(name + "Pivot", &rig.transform());
    pivot.transform().setPosition(menu.stand);
    // Takes the camera height off because the rise counts from the aim point. With a height of 1.5
    // and a menu camera height of 1.2 the rise is 0.3, so the camera ends 1.2 + 0.3 = 1.5 above
    // the stand. The menu's camera height thus changes where this camera looks, not where it is.
    GameObject& camera = cameraFacingStand(name + "Camera", &pivot.transform(), menu, distance,
                                           height - menu.cameraHeight);
    if (!shown) camera.setActive(false);
    auto& turntable = rig.addComponent<Turntable>();
    turntable.target = handle.transform();
    // The camera is a child of the pivot, so turning the pivot carries it around the stand at a
    // constant distance.
    turntable.camObj = pivot.transform();
    turntable.speed = speed;
    return turntable;
}

// The purchase cut-scene: its timeline and a camera circling the stand.
void buildCutScene(const MenuData& menu, MenuParts& parts) {
    auto& turntable = buildTurntableRig<CamRotate>("CutScene", nullptr, menu, kCutSceneDistance,
                                                   kCutSceneHeight, kCutSceneTurn, false);
    // The pivot's one child is the rig's camera; another child added ahead of it would be taken
    // for the camera here.
    engine::Transform* camera = turntable.camObj->child(0);
    turntable.CameraObject = camera->gameObject().getComponent<engine::Camera>();
    parts.cutSceneTurntable = turntable;
    parts.garage->CutSceanCamera = camera->gameObject();
    GameObject& timeline = hiddenChild("Timeline", nullptr);
    auto& director = timeline.addComponent<engine::TimelinePlayer>();
    director.setDuration(menu.cutSceneSeconds);
    parts.garage->Timeline = timeline;
    parts.garage->Director = director;
}

// The character screen's models, each standing on the stand in turn while the
// screen shows (they are its children), with their prices, bars, name plates
// and portraits.
void buildCharacters(const MenuData& menu, MenuParts& parts) {
    // The screen is a component placed by the data, so this has to follow buildCanvases. A menu
    // without one gets no character models.
    CharcterSlectionManger* screen = parts.characters.get();
    if (!screen) return;
    Transform& at = screen->transform();
    screen->StartPos = pointAt("StartPos", &at, menu.stand, menu.standYaw);
    for (const MenuCharacterData& character : menu.characters) {
        GameObject& model = engine::createObject(character.name, &at);
        model.addComponent<engine::Renderer>().setVisual(
            {engine::Shape::Capsule, character.size, character.colour, {}});
        model.setActive(false);
        // These five lists share the character's index, which is also the argument of that
        // character's button, so they must grow together.
        screen->gameObjects.emplace_back(model);
        screen->gameObjectPrices.push_back(character.price);
        screen->SpecificationValue.push_back({character.specification});
        screen->ChrakterName.push_back(std::make_shared<const engine::ui::Sprite>(
            engine::ui::Sprite{character.name + "Plate", {400.0f, 80.0f}}));
        screen->Profileimages.push_back(std::make_shared<const engine::ui::Sprite>(
            engine::ui::Sprite{character.name + "Portrait", {160.0f, 160.0f}}));
    }
    screen->selectedPlayerValue = menu.firstCharacter;
    screen->_CameraRotate = parts.orbit;
    // The portraits outside the screen show the first character until it opens.
    const auto first = static_cast<std::size_t>(menu.firstCharacter);
    // The cast turns a negative index into a huge one, so this single test covers both ends of the
    // range as well as an empty list.
    if (first < screen->Profileimages.size()) {
        for (const auto& image : screen->ProfileImage)
            image->setSprite(screen->Profileimages[first]);
    }
}

// The store's offers from the data, and the count-up of the coins they hold
// together, with its tick.
void buildStore(const MenuData& menu, MenuParts& parts) {
    // The store and the count-up are independent: either may be absent, and the total is summed
    // from the data, not from the store's lists.
    if (StoreScript* store = parts.store.get()) {
        for (const MenuStoreOfferData& offer : menu.storeOffers) {
            store->numberOfvideo.push_back(offer.videos);
            store->reward.push_back(offer.coins);
        }
    }
    if (MoneyCounterAuto* countUp = parts.countUp.get()) {
        // Cleared first so that the sum does not depend on the component's default. Offers of 500,
        // 1000 and 2500 coins give 4000.
        countUp->reward = 0;
        for (const MenuStoreOfferData& offer : menu.storeOffers) countUp->reward += offer.coins;
        countUp->numOfiteration = kCountUpSteps;
        countUp->rate = kCountUpRate;
        countUp->coinsSource = countUp->gameObject().addComponent<engine::AudioSource>();
        countUp->coinsCountSound = {"coins_count", 0.1f};
    }
}

// The settings of the components the data placed.
void applyLinks(const MenuData& menu, MenuParts& parts) {
    if (parts.rateUs) parts.rateUs->storeAddress = menu.links.store;
}

// The main menu's view: a camera circling the stand while the menu shows.
void buildShowcase(const MenuData& menu, MenuParts& parts) {
    // Read after the canvases are built, so that a canvas assigned from the data is already there.
    // As its child, the rig is hidden along with the menu; with no canvas it becomes a root object
    // and does not follow the menu.
    Transform* menuCanvas =
        parts.garage->menuCanvas ? &parts.garage->menuCanvas->transform() : nullptr;
    auto& turntable =
        buildTurntableRig<CameraRotation>("Showcase", menuCanvas, menu, menu.showcaseDistance,
                                          menu.showcaseHeight, menu.showcaseSpeed, true);
    turntable.isMainMenu = true;
    parts.showcase = turntable;
}

// Has to run first: the later steps use the garage controller without checking it. The controllers
// share one object that no canvas owns, so hiding a screen does not switch them off.
void buildControllers(const MenuData& menu, MenuParts& parts) {
    GameObject& manager = engine::createObject("MenuManager");
    parts.garage = manager.addComponent<PlayerSelection>();
    parts.menu = manager.addComponent<MainMenu>();
    parts.menu->storeAddress = menu.links.store;
    parts.menu->developerPage = menu.links.developer;
    parts.menu->privacyPage = menu.links.privacy;
    manager.addComponent<Main_Menu_Script_Only>();
    parts.offers = manager.addComponent<IapPanel>();
    parts.toast = manager.addComponent<ToastExample>();
    parts.daily = manager.addComponent<engine::DailyRewardScreen>();
}

}  // namespace

// Runs the steps in order of need. The content is read only during the build, through references,
// and the caller keeps ownership.
void buildMenuScene(const GameContent& content) {
    // Lives only for this call, so a handler that runs later must hold its own references to the
    // objects it uses.
    MenuParts parts;
    buildControllers(content.menu, parts);
    buildGarage(content.menu, *parts.garage);
    // Enters the garage beside the widgets' names before any handler is made, as it is not a
    // widget and buildWidget would not register it.
    parts.named[kGarageObject] = parts.garage->Garage;
    buildGarageCamera(content.menu, parts);
    buildCutScene(content.menu, parts);
    MenuBuilder widgets(content, parts);
    widgets.buildCanvases();
    // From here on the steps use components that the data may have placed, which exist only after
    // buildCanvases.
    buildCharacters(content.menu, parts);
    buildStore(content.menu, parts);
    applyLinks(content.menu, parts);
    buildShowcase(content.menu, parts);
    widgets.bindAll();
}

}  // namespace content
