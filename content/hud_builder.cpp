#include "content/hud_builder.h"

#include <string>

#include "content/scene_parts.h"
#include "gameplay/Countdowntimer.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/TimeController.h"
#include "gameplay/UiManagerObject.h"
#include "platform/audio.h"
#include "platform/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

engine::ui::Button& button(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<engine::ui::Button>();
}

template <class T>
T& widget(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<T>();
}

// Pedals, steering buttons and the steering wheel, handed to the vehicles by
// the driving buttons' component; the nitrous gauge and its charges beside them.
void buildDrivingControls(UiManagerObject& hud, engine::Transform& set) {
    auto& controls = set.gameObject().addComponent<RCCButtons_Newe>();
    controls.raceButton = widget<engine::DrivingButton>("RaceButton", set);
    controls.brakeButton = widget<engine::DrivingButton>("BrakeButton", set);
    controls.leftButton = widget<engine::DrivingButton>("LeftButton", set);
    controls.rightButton = widget<engine::DrivingButton>("RightButton", set);
    controls.handbrakeButton = widget<engine::DrivingButton>("HandbrakeButton", set);
    controls.steeringWheel = widget<engine::SteeringWheel>("SteeringWheel", set);
    hud.NosFiller = widget<engine::ui::Image>("NosFiller", set);
    hud.NosCountText = widget<engine::ui::Text>("NosCountText", set);
    hud.NosButton = hiddenChild("NosButton", &set);
}

void buildControlSets(UiManagerObject& hud, engine::Transform& at, HudButtons& buttons) {
    hud.panels.CarControle = child("CarControle", at);
    buttons.getOut = button("GetOutButton", hud.panels.CarControle->transform());
    buildDrivingControls(hud, hud.panels.CarControle->transform());
    hud.panels.CarControle->setActive(false);
    hud.panels.TpsControle = child("TpsControle", at);
    engine::GameObject& getIn = hiddenChild("GetInButton", &at);
    buttons.getIn = getIn.addComponent<engine::ui::Button>();
    hud.Driftbutton = button("Driftbutton", at);
}

void buildResultPanels(UiManagerObject& hud, engine::Transform& at, HudButtons& buttons) {
    hud.ObjectivePannel = hiddenChild("ObjectivePannel", &at);
    hud.ObjectiveText =
        child("ObjectiveText", hud.ObjectivePannel->transform()).addComponent<engine::ui::Text>();
    hud.LevelRewardText =
        child("LevelRewardText", hud.ObjectivePannel->transform()).addComponent<engine::ui::Text>();
    hud.Pause = hiddenChild("Pause", &at);
    hud.Complete = hiddenChild("Complete", &at);
    buttons.next = button("NextButton", hud.Complete->transform());
    hud.Fail = hiddenChild("Fail", &at);
    buttons.restart = button("RestartButton", hud.Fail->transform());
    buttons.home = button("HomeButton", hud.Pause->transform());
    hud.Loading = hiddenChild("Loading", &at);
    child("SceneLoader", hud.Loading->transform()).addComponent<engine::SceneLoader>();
    hud.panels.RateUsPanel = hiddenChild("RateUsPanel", &at);
}

void buildNotices(UiManagerObject& hud, engine::Transform& at) {
    hud.OutOfFuel = hiddenChild("OutOfFuel", &at);
    hud.error = hiddenChild("error", &at);
    hud.fuelBar = child("fuelBar", at).addComponent<engine::ui::Image>();
    hud.AdBrakepanel = hiddenChild("AdBrakepanel", &at);
    hud.AdPanel = hiddenChild("AdPanel", &at);
    hud.AdPanel->addComponent<Countdowntimer>().countdountext =
        child("CountdownText", hud.AdPanel->transform()).addComponent<engine::ui::Text>();
    hud.blankimage = child("blankimage", at);
    hud.fadeimage = hiddenChild("fadeimage", &at);
    hud.Mobile = hiddenChild("Mobile", &at);
    hud.MobileOnBtn = child("MobileOnBtn", at);
    hud.CheckPointEffect = hiddenChild("CheckPointEffect", &at);
    hud.FinalCheckPointEffect = hiddenChild("FinalCheckPointEffect", &at);
    hud.CheckPointCollectSound =
        child("CheckPointCollectSound", at).addComponent<engine::AudioSource>();
    hud.CheckPointCollectSound->setClip({"checkpoint_collect", 0.5f});
}

void buildTimer(UiManagerObject& hud, engine::Transform& at) {
    hud.TimeBar = child("TimeBar", at);
    auto& timer = hud.TimeBar->addComponent<TimeController>();
    engine::Transform& bar = hud.TimeBar->transform();
    timer.timecounterText = child("TimeCounter", bar).addComponent<engine::ui::Text>();
    timer.TimeUptext = child("TimeUpText", bar).addComponent<engine::ui::Text>();
    timer.getTimeButton = hiddenChild("GetTimeButton", &bar);
}

}  // namespace

UiManagerObject& buildHud(int totalLevels, HudButtons& buttons) {
    engine::GameObject& root = engine::createObject("HUD");
    engine::Transform& at = root.transform();
    auto& hud = root.addComponent<UiManagerObject>();
    hud.TotalLevels = totalLevels;
    buildControlSets(hud, at, buttons);
    buildResultPanels(hud, at, buttons);
    buildNotices(hud, at);
    buildTimer(hud, at);
    return hud;
}

void bindHudButtons(const HudButtons& buttons) {
    buttons.getIn->onClick.addListener([] {
        // Only a request the relay accepts switches: its lock-out spaces them out.
        const bool wasDriving = GameControl::driving;
        if (GameControl::manager) GameControl::manager->GetInVehicle();
        if (!wasDriving && GameControl::driving && GameManager::Instance) {
            GameManager::Instance->GetInVehicle();
        }
    });
    buttons.getOut->onClick.addListener([] {
        const bool wasDriving = GameControl::driving;
        if (GameControl::manager) GameControl::manager->GetOutVehicle();
        if (wasDriving && !GameControl::driving && GameManager::Instance) {
            GameManager::Instance->GetOutVehicle();
        }
    });
    buttons.restart->onClick.addListener([] { UiManagerObject::instance->Restart(); });
    buttons.next->onClick.addListener([] { UiManagerObject::instance->Next(); });
    buttons.home->onClick.addListener([] { UiManagerObject::instance->Home(); });
}

}  // namespace content
