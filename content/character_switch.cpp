/*
 * Builds the in-game character switch: the characters, the selection panel with its preview booth,
 * and the links to the camera mover. The first character comes from the caller and the others are
 * created from the town data. The panel gets one button, name and preview model per character, so
 * an index means the same character in each of these lists. The button actions are bound once the
 * button list is filled. Last, the mover receives the characters and the panel, and the characters
 * take the mover's transform as their camera.
 */
#include "content/character_switch.h"

#include <array>
#include <string>

#include "content/scene_layers.h"
#include "content/scene_parts.h"
#include "driving/CameraNoise.h"
#include "driving/ReflectionCamLimiter.h"
#include "frontend/SlectionManger.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TpsTriger.h"
#include "gameplay/UiManagerObject.h"
#include "platform/character.h"
#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/render_texture.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "runtime/authoring.h"

namespace content {
namespace {

// High above the town, where only the panel's preview camera looks.
constexpr engine::Vector3 kPreviewBooth{0, 200, 0};
constexpr float kPreviewSpacing = 3.0f;
const std::array<engine::Color, 4> kOutfits{{{0.85f, 0.3f, 0.25f, 1.0f},
                                             {0.25f, 0.55f, 0.85f, 1.0f},
                                             {0.3f, 0.7f, 0.35f, 1.0f},
                                             {0.8f, 0.7f, 0.25f, 1.0f}}};

// The models stand in a row, 3 units apart along x: index 2 is at (6, 200, 0). The outfit index
// wraps after four, so index 5 gets the colour of index 1.
engine::GameObject& previewModel(std::size_t index) {
    engine::GameObject& model = engine::createObject("Preview" + std::to_string(index));
    model.setLayer(scene_layers::kCharacterPreview);
    model.transform().setPosition(
        kPreviewBooth + engine::Vector3{kPreviewSpacing * static_cast<float>(index), 0, 0});
    model.addComponent<engine::Renderer>().setVisual({.shape = engine::Shape::Capsule,
                                                      .size = {0.6f, 1.8f, 0.6f},
                                                      .color = kOutfits[index % kOutfits.size()],
                                                      .mesh = {}});
    return model;
}

// The preview camera wobbles a little under its rig and draws a few times a
// second into the panel's preview picture.
engine::GameObject& previewCamera() {
    // The rig is placed in the booth, 0.9 up and 4 back from the first model, while the lens sits
    // on a child. The noise on the child can then move the lens without losing the rig's position.
    engine::GameObject& rig = engine::createObject("CharacterPreviewCamera");
    rig.transform().setPosition(kPreviewBooth + engine::Vector3{0, 0.9f, -4});
    engine::GameObject& held = child("Lens", rig.transform());
    auto& lens = held.addComponent<engine::Camera>();
    // The mask holds one bit per layer, so the layer number is shifted into its bit; the lens then
    // draws the preview layer and no other.
    lens.setCullingMask(1u << scene_layers::kCharacterPreview);
    lens.setClearMode(engine::ClearMode::SolidColor);
    lens.setTargetTexture(engine::RenderTexture::create({.name = "CharacterPreview"}));
    held.addComponent<CameraNoise>().steadyCamEffect = 0.1f;
    held.addComponent<ReflectionCamLimiter>().FPS = 10.0f;
    rig.setActive(false);
    return rig;
}

engine::ui::Text& text(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<engine::ui::Text>();
}

// Turns the rows into the panel's five parallel lists: for a new panel, entry i of each list comes
// from row i, so a row has to be added to all five or they fall out of step.
void fillStats(SlectionManger& panel, const std::vector<StatRow>& rows) {
    for (const StatRow& row : rows) {
        panel.hp.push_back(row.hp);
        panel.def.push_back(row.def);
        panel.max.push_back(row.max);
        panel.atc.push_back(row.atc);
        panel.elmast.push_back(row.elmast);
    }
    engine::Transform& at = panel.transform();
    panel.HpTexts = text("HpText", at);
    panel.defTexts = text("DefText", at);
    panel.maxTexts = text("MaxText", at);
    panel.atcTexts = text("AtcText", at);
    panel.elmastTexts = text("ElmastText", at);
}

// The canvas of the driving controls, which the panel draws in camera space.
engine::ui::Canvas& drivingCanvas(UiManagerObject& hud) {
    engine::GameObject& set = *hud.panels.CarControle;
    // A canvas already on the controls is reused, so a second one is not added.
    if (auto* canvas = set.getComponent<engine::ui::Canvas>()) return *canvas;
    return set.addComponent<engine::ui::Canvas>();
}

void bindButtons(SlectionManger& panel, engine::Transform& openAt) {
    for (std::size_t i = 0; i < panel.Buttons.size(); ++i) {
        // The lambda copies pick, so each button keeps its own number after the loop has moved on.
        const int pick = static_cast<int>(i);
        onTap(*panel.Buttons[i]->getComponent<engine::ui::Button>(), panel,
              [pick](SlectionManger& live) { live.ChracterSlection(pick); });
    }
    engine::Transform& at = panel.transform();
    onTap(button("VideoSwitchButton", at), panel, &SlectionManger::ShowRewardedSwitch);
    onTap(button("CloseButton", at), panel, &SlectionManger::Closepanel);
    onTap(button("MoreGamesButton", at), panel, &SlectionManger::MoreGamesEvent);
    // This button hangs on the walking controls because the panel starts hidden, and its children
    // with it; a button inside could not be tapped to open it.
    onTap(button("CharactersButton", openAt), panel, &SlectionManger::Onpanel);
}

}  // namespace

engine::GameObject& buildWaitingCharacter(const std::string& name, const Pose& waiting) {
    engine::GameObject& character =
        engine::spawnCharacter(waiting.position, engine::Quaternion::euler(0, waiting.yaw, 0));
    character.setName(name);
    character.setTag("Player");
    auto& framing = character.addComponent<TpsTriger>();
    framing.cameraDistance = 3.5f;
    framing.targetOffset = {0, 1.6f, 0};
    engine::GameObject& lookout = child("Hight", character.transform(), {0, 5, -6});
    lookout.transform().setLocalEulerAngles({35, 0, 0});
    framing.Hight = lookout.transform();
    character.getComponent<engine::RigidBody>()->setKinematic(true);
    character.getComponent<engine::CharacterInput>()->setEnabled(false);
    character.setActive(false);
    return character;
}

std::vector<engine::Ref<engine::GameObject>> buildCharacterSwitch(const GameContent& content,
                                                                  engine::GameObject& first,
                                                                  UiManagerObject& hud,
                                                                  CameraMovement& mover) {
    const TownData& town = content.town;
    std::vector<engine::Ref<engine::GameObject>> characters{first};
    // Starts at 1 because slot 0 is the character passed in: with three town entries this adds
    // TpsPlayer1 and TpsPlayer2.
    for (std::size_t i = 1; i < town.characters.size(); ++i)
        characters.emplace_back(
            buildWaitingCharacter("TpsPlayer" + std::to_string(i), town.characters[i].waiting));

    engine::GameObject& panelObject = hiddenChild("CharacterPanel", &hud.transform());
    auto& panel = panelObject.addComponent<SlectionManger>();
    panel.NameText = text("NameText", panelObject.transform());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // The list holds the caller's character even when the town data has none, hence the empty
        // name as a fallback.
        panel.name.push_back(i < town.characters.size() ? town.characters[i].name : "");
        engine::GameObject& pick = child("Character" + std::to_string(i), panelObject.transform());
        pick.addComponent<engine::ui::Button>();
        // The highlight and the preview model start visible for index 0, matching the name shown
        // first.
        child("Highlight", pick.transform()).setActive(i == 0);
        panel.Buttons.emplace_back(pick);
        engine::GameObject& model = previewModel(i);
        model.setActive(i == 0);
        panel.Players.emplace_back(model);
    }
    // front() has a value here because the list of characters starts with the caller's, so the
    // loop ran at least once.
    panel.NameText->setText(panel.name.front());
    fillStats(panel, town.characterStats);
    panel.RccCanvas = drivingCanvas(hud);
    panel.camera = previewCamera();
    panel.developerPage = content.menu.links.developer;
    bindButtons(panel, hud.panels.TpsControle->transform());
    hud.panels.TpsControle->addComponent<engine::ui::CanvasGroup>();

    mover.TpsPlayer = characters;
    mover.slc_ = panel;
    engine::Transform& view = mover.transform();
    // The caller's character is in this list too, so its input gets the same camera transform as
    // the waiting ones.
    for (const engine::Ref<engine::GameObject>& character : characters)
        character->getComponent<engine::CharacterInput>()->cameraTransform = view;
    return characters;
}

}  // namespace content
