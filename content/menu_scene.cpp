#include <string>
#include <vector>

#include "content/game_content.h"
#include "content/menu_bindings.h"
#include "content/menu_look.h"
#include "content/scene_builders.h"
#include "content/scene_parts.h"
#include "frontend/Main_Menu_Script_Only.h"
#include "frontend/ShortOverlay.h"
#include "gameplay/filled.h"
#include "platform/animator.h"
#include "platform/engine/objects.h"
#include "platform/rendering/renderer.h"
#include "platform/scene_loader.h"
#include "platform/timeline.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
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
constexpr float kCutSceneHeight = 1.5f;
constexpr float kCutSceneTurn = 30.0f;

// A widget with the bindings it is given once every object of the menu exists.
struct PendingBinding {
    engine::Ref<GameObject> object;
    const WidgetData* data;
};

class MenuBuilder {
  public:
    MenuBuilder(const GameContent& content, MenuParts& parts)
        : content_(content), menu_(content.menu), parts_(parts) {}

    void buildCanvases() {
        for (const CanvasData& canvas : menu_.canvases) {
            GameObject& root = buildWidget(canvas.root, nullptr);
            auto& drawn = root.addComponent<engine::ui::Canvas>();
            drawn.setSortingOrder(canvas.sortingOrder);
            dressMenuCanvas(root);
        }
    }

    void bindAll() {
        for (const PendingBinding& pending : pending_) bind(*pending.object, *pending.data);
    }

  private:
    GameObject& buildWidget(const WidgetData& data, Transform* parent) {
        GameObject& object = engine::createObject(data.name, parent);
        parts_.named[data.name] = object;
        addWidget(object, data);
        for (const std::string& role : data.roles) fillMenuRole(parts_, role, object);
        pending_.push_back({object, &data});
        for (const WidgetData& child : data.children) buildWidget(child, &object.transform());
        buildGenerated(object, data);
        if (!data.shown) object.setActive(false);
        return object;
    }

    static engine::ui::ScreenRect screenRect(const WidgetRectData& rect, Vector2 offset = {}) {
        return {rect.anchor, rect.at + offset, rect.size, rect.pivot};
    }

    template <class T>
    static T& widget(GameObject& object, const engine::ui::ScreenRect& rect) {
        auto& made = object.addComponent<T>();
        made.setRect(rect);
        return made;
    }

    static void label(GameObject& object, const std::string& text, Vector2 size) {
        if (text.empty()) return;
        GameObject& caption = engine::createObject("Label", &object.transform());
        widget<engine::ui::Text>(caption, {{0.5f, 0.5f}, {}, size, {0.5f, 0.5f}}).setText(text);
    }

    void addWidget(GameObject& object, const WidgetData& data) {
        const engine::ui::ScreenRect rect = screenRect(data.rect);
        switch (data.kind) {
            case WidgetKind::Panel:
                if (data.backdrop) widget<engine::ui::Image>(object, rect).setBlocksPointer(true);
                if (data.group) object.addComponent<engine::ui::CanvasGroup>();
                if (data.hideAfter > 0.0f)
                    object.addComponent<ShortOverlay>().seconds = data.hideAfter;
                break;
            case WidgetKind::Button:
                widget<engine::ui::Button>(object, rect);
                label(object, data.text, data.rect.size);
                break;
            case WidgetKind::Text:
                widget<engine::ui::Text>(object, rect).setText(data.text);
                break;
            case WidgetKind::Image:
                widget<engine::ui::Image>(object, rect);
                break;
            case WidgetKind::Slider:
                widget<engine::ui::Slider>(object, rect);
                break;
            case WidgetKind::DragArea:
                widget<engine::ui::PointerArea>(object, rect);
                break;
            case WidgetKind::SceneLoader:
                object.addComponent<engine::SceneLoader>();
                break;
            case WidgetKind::SpecificationBars:
            case WidgetKind::VehicleIcons:
            case WidgetKind::LevelButtons:
                break;
        }
    }

    // Generated widgets lie in a grid of `columns`, `cell` apart, centred on the
    // node's place.
    static Vector2 cellOffset(const WidgetData& data, std::size_t index, std::size_t count) {
        const auto columns = static_cast<std::size_t>(data.columns);
        const std::size_t rows = (count + columns - 1) / columns;
        const std::size_t usedColumns = std::min(columns, count);
        const float column = static_cast<float>(index % columns);
        const float row = static_cast<float>(index / columns);
        return {(column - (static_cast<float>(usedColumns) - 1.0f) / 2.0f) * data.cell.x,
                ((static_cast<float>(rows) - 1.0f) / 2.0f - row) * data.cell.y};
    }

    void buildGenerated(GameObject& node, const WidgetData& data) {
        switch (data.kind) {
            case WidgetKind::SpecificationBars:
                for (std::size_t i = 0; i < data.labels.size(); ++i) {
                    buildBar(node, data, i);
                }
                break;
            case WidgetKind::VehicleIcons:
                for (std::size_t i = 0; i < menu_.vehicles.size(); ++i) {
                    GameObject& icon =
                        engine::createObject(menu_.vehicles[i].name + "Icon", &node.transform());
                    auto& image = widget<engine::ui::Image>(
                        icon, screenRect(data.rect, cellOffset(data, i, menu_.vehicles.size())));
                    image.setColor(menu_.vehicles[i].colour);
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
    void buildBar(GameObject& node, const WidgetData& data, std::size_t index) {
        const std::string& name = data.labels[index];
        GameObject& bar = engine::createObject(name + "Bar", &node.transform());
        widget<engine::ui::Image>(
            bar, screenRect(data.rect, cellOffset(data, index, data.labels.size())));
        GameObject& fill = engine::createObject("Fill", &bar.transform());
        auto& gauge =
            widget<engine::ui::Image>(fill, {{0.5f, 0.5f}, {}, data.rect.size, {0.5f, 0.5f}});
        gauge.setType(engine::ui::ImageType::Filled);
        gauge.setFillAmount(0.0f);
        bar.addComponent<filled>();
        GameObject& caption = engine::createObject("Label", &bar.transform());
        widget<engine::ui::Text>(
            caption, {{0.0f, 0.5f}, {-20.0f, 0.0f}, {260.0f, data.rect.size.y}, {1.0f, 0.5f}})
            .setText(name);
        parts_.garage->sp_bar.push_back(bar);
    }

    // One button a level of the list, each starting its level.
    void buildLevelButtons(GameObject& node, const WidgetData& data) {
        const std::size_t count = data.levelList == 0 ? content_.levels.size() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            const int level = static_cast<int>(i) + 1;
            GameObject& object =
                engine::createObject("Level" + std::to_string(level), &node.transform());
            auto& button = widget<engine::ui::Button>(
                object, screenRect(data.rect, cellOffset(data, i, count)));
            label(object, std::to_string(level), data.rect.size);
            button.onClick.addListener(
                menuHandler(parts_, {"PlayerSelection.SetLevelValue", level, ""}));
        }
    }

    void bind(GameObject& object, const WidgetData& data) {
        if (auto* button = object.getComponent<engine::ui::Button>()) {
            for (const BindingData& binding : data.onClick) {
                button->onClick.addListener(menuHandler(parts_, binding));
            }
        }
        if (auto* slider = object.getComponent<engine::ui::Slider>()) {
            for (const BindingData& binding : data.onClick) {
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
    GameObject& camera = cameraFacingStand(name + "Camera", &pivot.transform(), menu, distance,
                                           height - menu.cameraHeight);
    if (!shown) camera.setActive(false);
    auto& turntable = rig.addComponent<Turntable>();
    turntable.target = handle.transform();
    turntable.camObj = pivot.transform();
    turntable.speed = speed;
    return turntable;
}

// The purchase cut-scene: its timeline and a camera circling the stand.
void buildCutScene(const MenuData& menu, MenuParts& parts) {
    auto& turntable = buildTurntableRig<CamRotate>("CutScene", nullptr, menu, kCutSceneDistance,
                                                   kCutSceneHeight, kCutSceneTurn, false);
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

// The main menu's view: a camera circling the stand while the menu shows.
void buildShowcase(const MenuData& menu, MenuParts& parts) {
    Transform* menuCanvas =
        parts.garage->menuCanvas ? &parts.garage->menuCanvas->transform() : nullptr;
    auto& turntable =
        buildTurntableRig<CameraRotation>("Showcase", menuCanvas, menu, menu.showcaseDistance,
                                          menu.showcaseHeight, menu.showcaseSpeed, true);
    turntable.isMainMenu = true;
    parts.showcase = turntable;
}

void buildControllers(const MenuData& menu, MenuParts& parts) {
    GameObject& manager = engine::createObject("MenuManager");
    parts.garage = manager.addComponent<PlayerSelection>();
    parts.menu = manager.addComponent<MainMenu>();
    parts.menu->storeAddress = menu.links.store;
    parts.menu->developerPage = menu.links.developer;
    parts.menu->privacyPage = menu.links.privacy;
    manager.addComponent<Main_Menu_Script_Only>();
    parts.offers = manager.addComponent<IapPanel>();
    parts.daily = manager.addComponent<engine::DailyRewardScreen>();
}

}  // namespace

void buildMenuScene(const GameContent& content) {
    MenuParts parts;
    buildControllers(content.menu, parts);
    buildGarage(content.menu, *parts.garage);
    buildGarageCamera(content.menu, parts);
    buildCutScene(content.menu, parts);
    MenuBuilder widgets(content, parts);
    widgets.buildCanvases();
    buildShowcase(content.menu, parts);
    widgets.bindAll();
}

}  // namespace content
