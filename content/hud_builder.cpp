/*
 * Builds the in-game HUD as one object tree and wires its buttons to the components that act on
 * them. The root carries UiManagerObject, GetInOutButtons and IapPanel, and the build functions
 * share references to these three: the first receives the parts and most panel taps, the second
 * the get-in and get-out taps, the third the rewarded offers. Panels that are not wanted at the
 * start are built hidden, with their children already in place, and are reached later through the
 * fields of UiManagerObject. The vehicle manager must be filled beforehand, as the phone's buttons
 * are counted from it.
 */
#include "content/hud_builder.h"

#include <string>

#include "ads/RectBannerHandler.h"
#include "content/result_panels.h"
#include "content/scene_parts.h"
#include "driving/SetBehaviourState.h"
#include "driving/fpsDisplay.h"
#include "frontend/CoinBar.h"
#include "frontend/Data.h"
#include "frontend/IapPanel.h"
#include "gameplay/Countdowntimer.h"
#include "gameplay/ExtraTimeOffer.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/GetInOutButtons.h"
#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/TimeController.h"
#include "gameplay/UiManagerObject.h"
#include "gameplay/hornbtn.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene_loader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content {
namespace {

// How long the frame-time readout stays up after the scene starts.
constexpr float kReadoutSeconds = 10.0f;

// Makes a child object and returns the new component on it, not the object; callers that need the
// object go through gameObject().
template <class T>
T& widget(const std::string& name, engine::Transform& parent) {
    return child(name, parent).addComponent<T>();
}

// Sounds while held.
void buildHorn(engine::Transform& set) {
    auto& press = widget<engine::DrivingButton>("HornButton", set);
    auto& horn = press.gameObject().addComponent<hornbtn>();
    horn.horn = press.gameObject().addComponent<engine::AudioSource>();
    horn.horn->setClip({"horn", 1.2f});
    // The clip loops for as long as the button is held, so the release listener below is what ends
    // it.
    horn.horn->setLoop(true);
    // The listener holds a Ref and tests it on each press, so an empty one makes the press do
    // nothing. A plain reference could not be tested in this way.
    press.onPress.addListener([horn = engine::Ref<hornbtn>(&horn)] {
        if (horn) horn->playhorn();
    });
    press.onRelease.addListener([horn = engine::Ref<hornbtn>(&horn)] {
        if (horn) horn->stophorn();
    });
}

// Pedals, steering buttons and the steering wheel, handed to the vehicles by
// the driving buttons' component; the nitro button, the nitrous gauge and its
// charges beside them, and the rewarded offer of more charges once they are used up.
void buildDrivingControls(UiManagerObject& hud, IapPanel& offers, engine::Transform& set) {
    // The component goes on the panel object itself, beside the GetOutButton and PauseButton
    // children that buildControlSets has already placed there.
    auto& controls = set.gameObject().addComponent<RCCButtons_Newe>();
    controls.raceButton = widget<engine::DrivingButton>("RaceButton", set);
    controls.brakeButton = widget<engine::DrivingButton>("BrakeButton", set);
    controls.leftButton = widget<engine::DrivingButton>("LeftButton", set);
    controls.rightButton = widget<engine::DrivingButton>("RightButton", set);
    controls.handbrakeButton = widget<engine::DrivingButton>("HandbrakeButton", set);
    controls.steeringWheel = widget<engine::SteeringWheel>("SteeringWheel", set);
    // A tap calls setNos(true) once, whereas the pedals and steering buttons are DrivingButton
    // widgets handed over as a whole.
    onTap(button("NitroButton", set), controls, [](RCCButtons_Newe& nitro) { nitro.setNos(true); });
    hud.NosFiller = widget<engine::ui::Image>("NosFiller", set);
    hud.NosCountText = widget<engine::ui::Text>("NosCountText", set);
    engine::ui::Button& refill = button("NosButton", set);
    offerOnTap(refill, offers, Data::kNitrousRefill);
    hud.NosButton = refill.gameObject();
    // Starts hidden, and hud.NosButton is the handle for showing it again.
    hud.NosButton->setActive(false);
    buildHorn(set);
}

// Builds the driving and the on-foot controls as two sibling panels. Only the on-foot panel is
// left active, so the HUD starts in the walking state. Each panel has its own PauseButton, because
// hiding one panel hides the buttons inside it.
void buildControlSets(UiManagerObject& hud, GetInOutButtons& switches, IapPanel& offers,
                      engine::Transform& at) {
    hud.panels.CarControle = child("CarControle", at);
    engine::Transform& driving = hud.panels.CarControle->transform();
    onTap(button("GetOutButton", driving), switches, &GetInOutButtons::GetOut);
    onTap(button("PauseButton", driving), hud, &UiManagerObject::ShowPause);
    buildDrivingControls(hud, offers, driving);
    hud.panels.CarControle->setActive(false);

    hud.panels.TpsControle = child("TpsControle", at);
    onTap(button("PauseButton", hud.panels.TpsControle->transform()), hud,
          &UiManagerObject::ShowPause);
    // A child of the HUD root rather than of either panel, so switching between the panels leaves
    // it as it is.
    hud.Driftbutton = button("Driftbutton", at);
}

// The control relay, with the get-in button that the character's proximity
// trigger shows and hides.
void buildGetIn(GetInOutButtons& switches, engine::Transform& at) {
    engine::GameObject& getIn = hiddenChild("GetInButton", &at);
    onTap(getIn.addComponent<engine::ui::Button>(), switches, &GetInOutButtons::GetIn);
    // GameControl lives on an object of its own outside the HUD tree and reaches the hidden button
    // only through this reference.
    engine::createObject("GameControl").addComponent<GameControl>().getInVehicle = getIn;
}

// Builds the objective, rating, pause and loading panels, all hidden. The buttons inside need no
// hiding of their own, since they appear and vanish with their panel.
void buildPanels(UiManagerObject& hud, engine::Transform& at) {
    hud.ObjectivePannel = hiddenChild("ObjectivePannel", &at);
    engine::Transform& objective = hud.ObjectivePannel->transform();
    hud.ObjectiveText = widget<engine::ui::Text>("ObjectiveText", objective);
    hud.LevelRewardText = widget<engine::ui::Text>("LevelRewardText", objective);
    onTap(button("DismissButton", objective), hud, &UiManagerObject::HideObjectivePannel);

    hud.panels.RateUsPanel = hiddenChild("RateUsPanel", &at);
    // Closes the panel directly, without calling any UiManagerObject method.
    hideOnTap(button("LaterButton", hud.panels.RateUsPanel->transform()), *hud.panels.RateUsPanel);

    hud.Pause = hiddenChild("Pause", &at);
    // The paused game carries the medium banner in place of the first small one.
    hud.Pause->addComponent<Fennwick_Mediation::RectBannerHandler>();
    engine::Transform& pause = hud.Pause->transform();
    onTap(button("ResumeButton", pause), hud, &UiManagerObject::Resume);
    onTap(button("RestartButton", pause), hud, &UiManagerObject::Restart);
    onTap(button("HomeButton", pause), hud, &UiManagerObject::Home);
    onTap(button("RateUsButton", pause), hud, &UiManagerObject::OnRateusPanel);

    hud.Loading = hiddenChild("Loading", &at);
    child("SceneLoader", hud.Loading->transform()).addComponent<engine::SceneLoader>();
}

// The phone: one order button per vehicle the vehicle manager can deliver.
void buildPhone(UiManagerObject& hud, GameManager& vehicles, engine::Transform& at) {
    hud.Mobile = hiddenChild("Mobile", &at);
    // The number of buttons is fixed here, so vehicles added to the list later get no button. With
    // an empty list the phone has none.
    for (std::size_t i = 0; i < vehicles.AllCarsOnVedio.size(); ++i) {
        // Captured by value, so each button keeps its own index after the loop has moved on:
        // Order2 calls CarInstantiateNow(2), the third entry of AllCarsOnVedio.
        const int order = static_cast<int>(i);
        onTap(button("Order" + std::to_string(i), hud.Mobile->transform()), vehicles,
              [order](GameManager& manager) { manager.CarInstantiateNow(order); });
    }
    // Sits beside the phone panel, not in it, so that it can be tapped while the phone is hidden.
    engine::ui::Button& open = button("MobileOnBtn", at);
    hud.MobileOnBtn = open.gameObject();
    onTap(open, hud, &UiManagerObject::Mob_On);
}

// The out-of-fuel panel refuels for coins, the balance beside it, or by video.
void buildNotices(UiManagerObject& hud, IapPanel& offers, engine::Transform& at) {
    hud.OutOfFuel = hiddenChild("OutOfFuel", &at);
    engine::Transform& fuel = hud.OutOfFuel->transform();
    onTap(button("RefuelButton", fuel), hud, &UiManagerObject::FillFuelTank);
    offerOnTap(button("FuelVideoButton", fuel), offers, Data::kFullTank);
    engine::GameObject& balance = child("CoinBar", fuel);
    // Added before CoinBar, so the text is already on the object when CoinBar arrives.
    balance.addComponent<engine::ui::Text>();
    balance.addComponent<CoinBar>();
    hud.error = hiddenChild("error", &at);
    hud.fuelBar = widget<engine::ui::Image>("fuelBar", at);
    hud.AdBrakepanel = hiddenChild("AdBrakepanel", &at);
    hud.AdPanel = hiddenChild("AdPanel", &at);
    // The right-hand side of an assignment is evaluated first, so the text child exists before the
    // Countdowntimer component is added.
    hud.AdPanel->addComponent<Countdowntimer>().countdountext =
        widget<engine::ui::Text>("CountdownText", hud.AdPanel->transform());
    // The one full-object image here that starts active; fadeimage and both checkpoint effects
    // start hidden.
    hud.blankimage = child("blankimage", at);
    hud.fadeimage = hiddenChild("fadeimage", &at);
    hud.CheckPointEffect = hiddenChild("CheckPointEffect", &at);
    hud.FinalCheckPointEffect = hiddenChild("FinalCheckPointEffect", &at);
    hud.CheckPointCollectSound = widget<engine::AudioSource>("CheckPointCollectSound", at);
    hud.CheckPointCollectSound->setClip({"checkpoint_collect", 0.5f});
}

// The countdown with its pulse, the time-up message and the extra-time offer.
void buildTimer(UiManagerObject& hud, const HudDef& def, engine::Transform& at) {
    hud.TimeBar = child("TimeBar", at);
    auto& timer = hud.TimeBar->addComponent<TimeController>();
    // One limit per level in level order, so the first entry belongs to level 1.
    timer.timeToCompleteLevels = def.timeLimits;
    engine::Transform& bar = hud.TimeBar->transform();
    timer.timecounterText = widget<engine::ui::Text>("TimeCounter", bar);
    timer.timecounterText->gameObject().addComponent<engine::Animator>();
    timer.TimeUptext = hiddenChild("TimeUpText", &bar).addComponent<engine::ui::Text>();
    // Despite its name this is the container of the two offer buttons below: showing it shows
    // both, and its ExtraTimeOffer component takes their taps.
    timer.getTimeButton = hiddenChild("GetTimeButton", &bar);
    auto& offer = timer.getTimeButton->addComponent<ExtraTimeOffer>();
    // The offer keeps a reference to the timer of this same bar, which ties the two together
    // without a search.
    offer.timer = timer;
    engine::Transform& offers = timer.getTimeButton->transform();
    onTap(button("TwoMinutesButton", offers), offer, &ExtraTimeOffer::WatchForTwoMinutes);
    onTap(button("OneMinuteButton", offers), offer, &ExtraTimeOffer::WatchForOneMinute);
}

void buildFrameReadout(engine::Transform& at) {
    engine::GameObject& readout = child("FrameReadout", at);
    auto& switchOff = readout.addComponent<SetBehaviourState>();
    // The target is the fpsDisplay component, not the object. With SetToState false and a wait of
    // 10 seconds, the setup asks for that component to be switched off after the wait.
    switchOff.Behaviour = readout.addComponent<fpsDisplay>();
    switchOff.initialWait = kReadoutSeconds;
    switchOff.SetToState = false;
    switchOff.Description = "the frame-time readout shows for the first seconds of a session";
}

}  // namespace

// Puts the three shared components on the root first, because the builders below take references
// to them. The caller supplies a vehicle manager whose AllCarsOnVedio is already filled, and gets
// back the UiManagerObject, from which the whole tree can be reached through its gameObject().
UiManagerObject& buildHud(const HudDef& def, GameManager& vehicles) {
    engine::GameObject& root = engine::createObject("HUD");
    engine::Transform& at = root.transform();
    auto& hud = root.addComponent<UiManagerObject>();
    auto& switches = root.addComponent<GetInOutButtons>();
    auto& offers = root.addComponent<IapPanel>();
    hud.TotalLevels = def.totalLevels;
    buildControlSets(hud, switches, offers, at);
    buildGetIn(switches, at);
    buildPanels(hud, at);
    // Shares the same IapPanel as the nitrous and fuel offers, so the HUD's offers go through one
    // component.
    buildResultPanels(hud, offers, at);
    buildPhone(hud, vehicles, at);
    buildNotices(hud, offers, at);
    buildTimer(hud, def, at);
    buildFrameReadout(at);
    return hud;
}

}  // namespace content
