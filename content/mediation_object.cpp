#include "ads/Fennwick_Admob.h"
#include "ads/Fw_appOpenHandler.h"
#include "ads/GDPR.h"
#include "content/mediation_data.h"
#include "content/scene_builders.h"
#include "content/scene_parts.h"
#include "frontend/UpdateNow.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

// Above every screen of the game.
constexpr int kUpdateCanvasOrder = 1000;

// Shown over everything when the server names a newer build; the game stands
// still under it, and its one button opens the game's store page.
engine::Ref<engine::GameObject> buildUpdatePanel(engine::Transform& parent,
                                                 const std::string& storeAddress) {
    engine::GameObject& canvas = child("UpdateCanvas", parent);
    canvas.addComponent<engine::ui::Canvas>().setSortingOrder(kUpdateCanvasOrder);
    engine::GameObject& panel = hiddenChild("UpdatePanel", &canvas.transform());
    auto& backdrop = panel.addComponent<engine::ui::Image>();
    backdrop.setRect({{0.5f, 0.5f}, {}, {1920, 1080}, {0.5f, 0.5f}});
    backdrop.setBlocksPointer(true);
    child("UpdateText", panel.transform())
        .addComponent<engine::ui::Text>()
        .setText("A new version of the game is out. Update it to play on.");
    engine::ui::Button& update = button("UpdateNowButton", panel.transform());
    update.setRect({{0.5f, 0.5f}, {0, -150}, {420, 120}, {0.5f, 0.5f}});
    engine::GameObject& caption = child("Label", update.transform());
    caption.addComponent<engine::ui::Text>().setText("Update now");
    auto& updateNow = update.gameObject().addComponent<UpdateNow>();
    updateNow.storeAddress = storeAddress;
    onTap(update, updateNow, &UpdateNow::UpdateButtonClick);
    return engine::Ref<engine::GameObject>(&panel);
}

}  // namespace

void buildMediation(const MediationData& data, const MediationFactory& addController,
                    const std::string& storeAddress) {
    if (!addController) return;
    engine::GameObject& object = engine::createObject("Mediation");
    Fennwick_Mediation::Fennwick_Admob& controller = addController(object);
    applyMediationData(controller, data);
    controller.UpdatePanel = buildUpdatePanel(object.transform(), storeAddress);
    // Beside the controller, so it lives on with it while the consent service answers.
    object.addComponent<Fennwick_Mediation::GDPR>().testingMode = data.testingMode;
    // Here too, so it is still there for the splash's load at 6 s, after the
    // menu has replaced the splash, and for every later return to the game.
    auto& appOpen = object.addComponent<Fennwick_Mediation::Fw_appOpenHandler>();
    appOpen._adUnitId = data.testingMode ? data.appOpenTestUnit : data.appOpenUnit;
    appOpen.handler = engine::Ref<Fennwick_Mediation::Fw_AdsCall>(&controller);
}

}  // namespace content
