/*
 * Turns the names used by the menu's data into work on live components, by way of constant tables
 * of calls, roles and placeable components. While data is read, the tables only answer questions
 * about a name: whether it is known, what argument or widget it needs, whether it may repeat.
 * While the menu is built, the same rows add components, fill their fields and make handlers. This
 * sets an order: components go into MenuParts first, because the role functions go through those
 * handles untested, and because a handler copies its target out of MenuParts at the moment it is
 * made.
 */
#include "content/menu_bindings.h"

#include <utility>
#include <vector>

#include "frontend/BuildIdView.h"
#include "frontend/CoinBar.h"
#include "frontend/MoveImageOnTilt.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Ref;
using Handler = std::function<void()>;
using Binder = std::function<Handler(const MenuParts&, const BindingData&)>;

// A call of a component of the menu: no argument, a number, or an object.
template <class T>
Binder plain(Ref<T> MenuParts::*part, void (T::*operation)()) {
    // The work is split over two moments. The outer function sits in the table and knows only
    // which member of MenuParts to use; it runs once for a binding and returns the inner function,
    // which runs at each press.
    return [part, operation](const MenuParts& parts, const BindingData&) -> Handler {
        // The handle is copied out of parts and parts itself is not captured, so the handler may
        // outlive the MenuParts it was made from. A handle still unset at this moment stays unset
        // in the handler, even if parts gets the component later.
        return [target = parts.*part, operation] {
            // The handle is asked again at each run, not once at binding, because the component
            // can go away between two presses.
            if (T* component = target.get()) (component->*operation)();
        };
    };
}

template <class T>
Binder number(Ref<T> MenuParts::*part, void (T::*operation)(int)) {
    return [part, operation](const MenuParts& parts, const BindingData& binding) -> Handler {
        // The loader stores a number for each call marked Number, so the 0 matters only to a
        // BindingData made some other way.
        return [target = parts.*part, operation, value = binding.argument.value_or(0)] {
            if (T* component = target.get()) (component->*operation)(value);
        };
    };
}

// The name is resolved while the handler is being made, so parts.named must already hold the
// object by then. An unknown name gives an empty handle instead of an error, and it is up to the
// user of the handle to test it.
Ref<GameObject> namedObject(const MenuParts& parts, const BindingData& binding) {
    const auto found = parts.named.find(binding.object);
    return found == parts.named.end() ? Ref<GameObject>{} : found->second;
}

// One factory serves both "show" and "hide"; the flag is captured by the binder in the table and
// copied again into each handler.
Binder setShown(bool shown) {
    return [shown](const MenuParts& parts, const BindingData& binding) -> Handler {
        // Keeps the object's handle and not its name, so replacing the entry in parts.named
        // afterwards does not redirect a handler that already exists.
        return [object = namedObject(parts, binding), shown] {
            if (object) object->setActive(shown);
        };
    };
}

// One row of the call table. The two fields have to agree, and the compiler does not check it:
// with Number beside plain the data's argument would be read and then dropped, and with None
// beside number the component would get 0 at each press.
struct Call {
    CallArgument argument;
    Binder bind;
};

// The names are the exact strings the data writes, case and spelling included, so renaming a key
// breaks the data that uses it. A key entered twice is no error: the map keeps just one of the two
// rows, so a new row needs a look for an existing one.
const std::map<std::string, Call, std::less<>>& calls() {
    using A = CallArgument;
    using D = engine::DailyRewardScreen;
    using C = CharcterSlectionManger;
    // Built at the first use and kept for the life of the program. The transparent std::less<>
    // lets find take a string_view without making a temporary string.
    static const std::map<std::string, Call, std::less<>> table{
        {"show", {A::Object, setShown(true)}},
        {"hide", {A::Object, setShown(false)}},
        {"MainMenu.QualityClick", {A::Number, number(&MenuParts::menu, &MainMenu::QualityClick)}},
        {"MainMenu.ControlClick", {A::Number, number(&MenuParts::menu, &MainMenu::ControlClick)}},
        {"MainMenu.SettingVolume", {A::None, plain(&MenuParts::menu, &MainMenu::SettingVolume)}},
        {"MainMenu.MuteEvent", {A::None, plain(&MenuParts::menu, &MainMenu::MuteEvent)}},
        {"MainMenu.UnMuteEvent", {A::None, plain(&MenuParts::menu, &MainMenu::UnMuteEvent)}},
        {"MainMenu.ShowSettingsPanel",
         {A::None, plain(&MenuParts::menu, &MainMenu::ShowSettingsPanel)}},
        {"MainMenu.BackfromSettingPannel",
         {A::None, plain(&MenuParts::menu, &MainMenu::BackfromSettingPannel)}},
        {"MainMenu.QuitBtnEvent", {A::None, plain(&MenuParts::menu, &MainMenu::QuitBtnEvent)}},
        {"MainMenu.Yes", {A::None, plain(&MenuParts::menu, &MainMenu::Yes)}},
        {"MainMenu.No", {A::None, plain(&MenuParts::menu, &MainMenu::No)}},
        {"MainMenu.MoreGamesEvent", {A::None, plain(&MenuParts::menu, &MainMenu::MoreGamesEvent)}},
        {"MainMenu.RateUsButtonEvent",
         {A::None, plain(&MenuParts::menu, &MainMenu::RateUsButtonEvent)}},
        {"MainMenu.OpenPrivacyPage",
         {A::None, plain(&MenuParts::menu, &MainMenu::OpenPrivacyPage)}},
        {"MainMenu.AcceptPolicy", {A::None, plain(&MenuParts::menu, &MainMenu::AcceptPolicy)}},
        {"MainMenu.Event_Privacy", {A::None, plain(&MenuParts::menu, &MainMenu::Event_Privacy)}},
        {"MainMenu.Event_VisitWebsite",
         {A::None, plain(&MenuParts::menu, &MainMenu::Event_VisitWebsite)}},
        {"MainMenu.CloseAds",
         {A::Object,
          [](const MenuParts& parts, const BindingData& binding) -> Handler {
              // Written out because plain and number cannot pass an object. Only the menu is
              // tested here; CloseAds receives the object's handle as it is, empty if the name was
              // not found.
              return [menu = parts.menu, object = namedObject(parts, binding)] {
                  if (menu) menu->CloseAds(object);
              };
          }}},
        {"MainMenu.RewardedToUser", {A::None, plain(&MenuParts::menu, &MainMenu::RewardedToUser)}},
        {"MainMenu.ClickSound", {A::None, plain(&MenuParts::menu, &MainMenu::ClickSound)}},
        {"MainMenu.FreeMode", {A::Number, number(&MenuParts::menu, &MainMenu::FreeMode)}},
        {"MainMenu.ChallangeMode", {A::Number, number(&MenuParts::menu, &MainMenu::ChallangeMode)}},
        {"PlayerSelection.OnNextPressed",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::OnNextPressed)}},
        {"PlayerSelection.OnBackPressed",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::OnBackPressed)}},
        {"PlayerSelection.CarChangeEffect",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::CarChangeEffect)}},
        {"PlayerSelection.RedirectToCarSelection",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::RedirectToCarSelection)}},
        {"PlayerSelection.BackToMainCanvas",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::BackToMainCanvas)}},
        {"PlayerSelection.Ps_PlayEvent",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::Ps_PlayEvent)}},
        {"PlayerSelection.UnlockSelectedDog",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::UnlockSelectedDog)}},
        {"PlayerSelection.OffNoCash",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::OffNoCash)}},
        {"PlayerSelection.PlayCutScne",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::PlayCutScne)}},
        {"PlayerSelection.BackFromLevelScreen",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::BackFromLevelScreen)}},
        {"PlayerSelection.SetLevelValue",
         {A::Number, number(&MenuParts::garage, &PlayerSelection::SetLevelValue)}},
        {"PlayerSelection.ForTutorialPlay",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::ForTutorialPlay)}},
        {"PlayerSelection.OnCamScript",
         {A::None, plain(&MenuParts::garage, &PlayerSelection::OnCamScript)}},
        {"CharcterSlectionManger.Onclick",
         {A::Number, number(&MenuParts::characters, &C::Onclick)}},
        {"CharcterSlectionManger.OnNextPressed",
         {A::None, plain(&MenuParts::characters, &C::OnNextPressed)}},
        {"CharcterSlectionManger.OnBackPressed",
         {A::None, plain(&MenuParts::characters, &C::OnBackPressed)}},
        {"CharcterSlectionManger.UnlockSelectedDog",
         {A::None, plain(&MenuParts::characters, &C::UnlockSelectedDog)}},
        {"CharcterSlectionManger.SelectDogPlay",
         {A::None, plain(&MenuParts::characters, &C::SelectDogPlay)}},
        {"LevelSelection.FreeMode",
         {A::None, plain(&MenuParts::levels, &LevelSelection::FreeMode)}},
        {"LevelSelection.ChallangeMode",
         {A::Number, number(&MenuParts::levels, &LevelSelection::ChallangeMode)}},
        {"Profile.SaveName", {A::None, plain(&MenuParts::profile, &Profile::SaveName)}},
        // The prompt that lives on across loads, wherever it was made.
        {"rateUsManager.activeRateUs",
         {A::None,
          [](const MenuParts&, const BindingData&) -> Handler {
              // Captures no handle: the static instance is read at each press, so the call goes to
              // whichever prompt is registered then, while RateNow and CloseRateUs stay with the
              // one in parts.rateUs. The prefix of the name still counts for placedOwnerOf, so
              // data using this call must also place a rateUsManager on a widget.
              return [] {
                  if (rateUsManager* prompt = rateUsManager::instance.get()) prompt->activeRateUs();
              };
          }}},
        {"rateUsManager.RateNow", {A::None, plain(&MenuParts::rateUs, &rateUsManager::RateNow)}},
        {"rateUsManager.CloseRateUs",
         {A::None, plain(&MenuParts::rateUs, &rateUsManager::CloseRateUs)}},
        {"ToastExample.Toast", {A::None, plain(&MenuParts::toast, &ToastExample::Toast)}},
        {"CameraRotate.Drage", {A::Number, number(&MenuParts::orbit, &CameraRotate::Drage)}},
        {"CameraRotate.SetCarMianPos",
         {A::None, plain(&MenuParts::orbit, &CameraRotate::SetCarMianPos)}},
        {"CameraRotate.SetChracterPos",
         {A::None, plain(&MenuParts::orbit, &CameraRotate::SetChracterPos)}},
        {"CameraRotate.SetPlatePaintPos",
         {A::None, plain(&MenuParts::orbit, &CameraRotate::SetPlatePaintPos)}},
        {"CameraRotate.SetBodyPaintPos",
         {A::None, plain(&MenuParts::orbit, &CameraRotate::SetBodyPaintPos)}},
        {"CameraRotate.SetRimPos", {A::None, plain(&MenuParts::orbit, &CameraRotate::SetRimPos)}},
        {"CameraRotation.ExitMainMenu",
         {A::Number, number(&MenuParts::showcase, &CameraRotation::ExitMainMenu)}},
        {"CamRotate.Drag", {A::Number, number(&MenuParts::cutSceneTurntable, &CamRotate::Drag)}},
        {"IapPanel.ShowRewardedAd",
         {A::Number, number(&MenuParts::offers, &IapPanel::ShowRewardedAd)}},
        {"IapPanel.LoadInter", {A::None, plain(&MenuParts::offers, &IapPanel::LoadInter)}},
        {"IapPanel.ShowInter", {A::None, plain(&MenuParts::offers, &IapPanel::ShowInter)}},
        {"IapPanel.HideMediumBanner",
         {A::None, plain(&MenuParts::offers, &IapPanel::HideMediumBanner)}},
        {"StoreScript.ShowRewardedAd",
         {A::Number, number(&MenuParts::store, &StoreScript::ShowRewardedAd)}},
        {"MoneyCounterAuto.OnChecking",
         {A::None, plain(&MenuParts::countUp, &MoneyCounterAuto::OnChecking)}},
        {"DailyRewardScreen.show", {A::None, plain(&MenuParts::daily, &D::show)}},
        {"DailyRewardScreen.close", {A::None, plain(&MenuParts::daily, &D::close)}},
        {"DailyRewardScreen.claim",
         {A::None,
          [](const MenuParts& parts, const BindingData&) -> Handler {
              // plain accepts only functions that take no arguments and return void; a lambda puts
              // no such demand on claim and drops whatever it may return.
              return [daily = parts.daily] {
                  if (daily) daily->claim();
              };
          }}},
    };
    return table;
}

// One row of the role table. The loader compares need with the widget before anything is built,
// and fill then writes the object, or a component found on it, into the owning component. With
// repeats set, fill must append; an assigning fill would keep only the last widget.
struct Role {
    RoleNeed need;
    void (*fill)(MenuParts&, GameObject&);
    bool repeats = false;
};

// Nothing here checks that the object carries a T. The need in the same row has to name the sort
// of widget that does, or the field is filled from an object without one.
template <class T>
Ref<T> component(GameObject& object) {
    return object.getComponent<T>();
}

const std::map<std::string, Role, std::less<>>& roles() {
    using N = RoleNeed;
    // The fill functions are lambdas without captures, which is what lets them convert to the
    // plain function pointer in Role; one that captured something would not compile. The key is
    // not parsed to find the field, so key and lambda have to be kept in step by hand.
    static const std::map<std::string, Role, std::less<>> table{
        {"MainMenu.ExitDialog",
         {N::Object, [](MenuParts& p, GameObject& o) { p.menu->ExitDialog = o; }}},
        {"MainMenu.settingPannel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.menu->settingPannel = o; }}},
        {"MainMenu.volume_value",
         {N::Slider,
          [](MenuParts& p, GameObject& o) {
              // The slider component is looked up once, here, and its handle stored; the field
              // does not refer back to the widget's object.
              p.menu->volume_value = component<engine::ui::Slider>(o);
          }}},
        {"MainMenu.lMark", {N::Object, [](MenuParts& p, GameObject& o) { p.menu->lMark = o; }}},
        {"MainMenu.MMark", {N::Object, [](MenuParts& p, GameObject& o) { p.menu->MMark = o; }}},
        {"MainMenu.HMark", {N::Object, [](MenuParts& p, GameObject& o) { p.menu->HMark = o; }}},
        {"MainMenu.arrow", {N::Object, [](MenuParts& p, GameObject& o) { p.menu->arrow = o; }}},
        {"MainMenu.tild", {N::Object, [](MenuParts& p, GameObject& o) { p.menu->tild = o; }}},
        {"MainMenu.steering",
         {N::Object, [](MenuParts& p, GameObject& o) { p.menu->steering = o; }}},
        {"PlayerSelection.nextBtn",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->nextBtn = o; }}},
        {"PlayerSelection.backBtn",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->backBtn = o; }}},
        {"PlayerSelection.menuCanvas",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->menuCanvas = o; }}},
        {"PlayerSelection.CarSlection",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->CarSlection = o; }}},
        {"PlayerSelection.levelSelectionCanvas",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->levelSelectionCanvas = o; }}},
        {"PlayerSelection.lockSprite",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->lockSprite = o; }}},
        {"PlayerSelection.LOADING",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->LOADING = o; }}},
        {"PlayerSelection.Play",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->Play = o; }}},
        {"PlayerSelection.notCash",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->notCash = o; }}},
        {"PlayerSelection.successPannel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->successPannel = o; }}},
        {"PlayerSelection.unlockPlayerButton",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->unlockPlayerButton = o; }}},
        {"PlayerSelection.TestDriveButton",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->TestDriveButton = o; }}},
        {"PlayerSelection.MainNextBack",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->MainNextBack = o; }}},
        {"PlayerSelection.PriceText",
         {N::Text, [](MenuParts& p,
                      GameObject& o) { p.garage->PriceText = component<engine::ui::Text>(o); }}},
        {"PlayerSelection.GrageUi",
         {N::CanvasGroup,
          [](MenuParts& p, GameObject& o) {
              // CanvasGroup is the need met by a flag and not by a kind: the loader accepts a
              // widget of whatever kind as long as its "group" is true.
              p.garage->GrageUi = component<engine::ui::CanvasGroup>(o);
          }}},
        {"PlayerSelection.fakeLoading",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->fakeLoading = o; }}},
        {"PlayerSelection.AdBrakepanel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.garage->AdBrakepanel = o; }}},
        {"CameraRotate._Canvas",
         {N::CanvasGroup,
          [](MenuParts& p, GameObject& o) {
              p.orbit->_Canvas = component<engine::ui::CanvasGroup>(o);
          }}},
        {"CharcterSlectionManger.noCoinsPanel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.characters->noCoinsPanel = o; }}},
        {"CharcterSlectionManger.Sucecfully",
         {N::Object, [](MenuParts& p, GameObject& o) { p.characters->Sucecfully = o; }}},
        {"CharcterSlectionManger.PriceText",
         {N::Text,
          [](MenuParts& p, GameObject& o) {
              p.characters->PriceText = component<engine::ui::Text>(o);
          }}},
        {"CharcterSlectionManger.Play",
         {N::Object, [](MenuParts& p, GameObject& o) { p.characters->Play = o; }}},
        {"CharcterSlectionManger.unlockPlayerButton",
         {N::Object, [](MenuParts& p, GameObject& o) { p.characters->unlockPlayerButton = o; }}},
        {"CharcterSlectionManger.TestDriveButton",
         {N::Object, [](MenuParts& p, GameObject& o) { p.characters->TestDriveButton = o; }}},
        {"CharcterSlectionManger.namebar",
         {N::Image,
          [](MenuParts& p, GameObject& o) {
              p.characters->namebar = component<engine::ui::Image>(o);
          }}},
        {"CharcterSlectionManger.ProfileImage",
         {N::Image,
          [](MenuParts& p, GameObject& o) {
              // Appends to the list, as the true at the end of the row announces. Filling the same
              // MenuParts a second time would therefore double the entries, where the roles that
              // assign would just be overwritten.
              p.characters->ProfileImage.push_back(component<engine::ui::Image>(o));
          },
          true}},
        {"LevelSelection.Levels",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->Levels.emplace_back(o); }, true}},
        {"LevelSelection.Modes",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->Modes = o; }}},
        {"LevelSelection.Desertmode",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->Desertmode = o; }}},
        {"LevelSelection.snowmode",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->snowmode = o; }}},
        {"LevelSelection.loading",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->loading = o; }}},
        {"LevelSelection.AdBrakepanel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.levels->AdBrakepanel = o; }}},
        {"LoadingScreen.loadingSlider",
         {N::Slider,
          [](MenuParts& p, GameObject& o) {
              // p.loading is set only once addMenuComponent has handled the widget that carries
              // LoadingScreen, and that widget may stand later in the data than this slider.
              // Placing components and filling roles in a single pass over the widgets would
              // therefore go through an unset handle.
              p.loading->loadingSlider = component<engine::ui::Slider>(o);
          }}},
        {"LoadingScreen.AdBreakPanel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.loading->AdBreakPanel = o; }}},
        {"Profile.nameInputField",
         {N::InputField,
          [](MenuParts& p, GameObject& o) {
              p.profile->nameInputField = component<engine::ui::InputField>(o);
          }}},
        {"Profile.textsToUpdate",
         {N::Text,
          [](MenuParts& p, GameObject& o) {
              p.profile->textsToUpdate.push_back(component<engine::ui::Text>(o));
          },
          true}},
        {"rateUsManager.rateUsObject",
         {N::Object, [](MenuParts& p, GameObject& o) { p.rateUs->rateUsObject = o; }}},
        {"StoreScript.watchvideoCount",
         {N::Text,
          [](MenuParts& p, GameObject& o) {
              p.store->watchvideoCount.push_back(component<engine::ui::Text>(o));
          },
          true}},
        {"StoreScript.rewardText",
         {N::Text,
          [](MenuParts& p, GameObject& o) {
              p.store->rewardText.push_back(component<engine::ui::Text>(o));
          },
          true}},
        {"MoneyCounterAuto.rewradMoneyText",
         {N::Text,
          [](MenuParts& p, GameObject& o) {
              // The position of a text in this list is the order in which the role was filled, so
              // rearranging widgets in the data rearranges the list.
              p.countUp->rewradMoneyText.push_back(component<engine::ui::Text>(o));
          },
          true}},
        {"MoneyCounterAuto.CoinEffect",
         {N::Object, [](MenuParts& p, GameObject& o) { p.countUp->CoinEffect = o; }}},
        {"DailyRewardScreen.panel",
         {N::Object, [](MenuParts& p, GameObject& o) { p.daily->panel = o; }}},
        {"DailyRewardScreen.dayText",
         {N::Text,
          [](MenuParts& p, GameObject& o) { p.daily->dayText = component<engine::ui::Text>(o); }}},
    };
    return table;
}

// One row of the table of components that data can put on a widget. Rows that repeat leave
// MenuParts alone, since one handle could not stand for several components; the others store the
// new component there for roles and calls to reach.
struct Placeable {
    bool repeats;
    void (*add)(MenuParts&, GameObject&);
    // Last and with a default, so that a row states it only when a plain object will not do, as
    // CoinBar does with Text.
    RoleNeed need = RoleNeed::Object;
};

const std::map<std::string, Placeable, std::less<>>& placeables() {
    // The keys have a second use: placedOwnerOf takes them as the owners that data must place.
    // Adding a row therefore makes each role and call with that prefix demand a widget carrying
    // the component. A row "MainMenu", for example, would make data fail that uses MainMenu.Yes
    // without placing MainMenu.
    static const std::map<std::string, Placeable, std::less<>> table{
        {"CharcterSlectionManger",
         {false, [](MenuParts& p,
                    GameObject& o) { p.characters = o.addComponent<CharcterSlectionManger>(); }}},
        {"LevelSelection",
         {false, [](MenuParts& p, GameObject& o) { p.levels = o.addComponent<LevelSelection>(); }}},
        {"LoadingScreen",
         {false, [](MenuParts& p, GameObject& o) { p.loading = o.addComponent<LoadingScreen>(); }}},
        {"Profile",
         {false, [](MenuParts& p, GameObject& o) { p.profile = o.addComponent<Profile>(); }}},
        {"rateUsManager",
         {false, [](MenuParts& p, GameObject& o) { p.rateUs = o.addComponent<rateUsManager>(); }}},
        {"BuildIdView", {true, [](MenuParts&, GameObject& o) { o.addComponent<BuildIdView>(); }}},
        {"MoveImageOnTilt",
         {true, [](MenuParts&, GameObject& o) { o.addComponent<MoveImageOnTilt>(); }}},
        {"CoinBar",
         {true, [](MenuParts&, GameObject& o) { o.addComponent<CoinBar>(); }, RoleNeed::Text}},
        {"StoreScript",
         {false, [](MenuParts& p, GameObject& o) { p.store = o.addComponent<StoreScript>(); }}},
        {"MoneyCounterAuto",
         {false,
          [](MenuParts& p, GameObject& o) { p.countUp = o.addComponent<MoneyCounterAuto>(); }}},
    };
    return table;
}

}  // namespace

// Hands out the descriptive half of the row and keeps the fill function private, so a name can be
// checked before there is an object or a MenuParts.
std::optional<RoleShape> menuRole(std::string_view role) {
    const auto found = roles().find(role);
    if (found == roles().end()) return std::nullopt;
    return RoleShape{found->second.need, found->second.repeats};
}

// Two answers in one value, easy to mix up: a known component that may not repeat is an optional
// holding false, which still tests as true. Test the optional first, then dereference it.
std::optional<bool> menuComponentRepeats(std::string_view component) {
    const auto found = placeables().find(component);
    if (found == placeables().end()) return std::nullopt;
    return found->second.repeats;
}

// An unknown name gives Object, the same answer as a component without special needs. Ask
// menuComponentRepeats first to learn whether the name is known, as readComponent does.
RoleNeed menuComponentNeed(std::string_view component) {
    const auto found = placeables().find(component);
    return found == placeables().end() ? RoleNeed::Object : found->second.need;
}

// Cuts at the first dot: "LevelSelection.Levels" gives "LevelSelection", which is placeable and is
// returned, while "MainMenu.No" gives "MainMenu", which is not. "show" has no dot, so the whole
// word is looked up and not found. The result points into the caller's characters and must be
// copied to outlast them.
std::string_view placedOwnerOf(std::string_view roleOrCall) {
    const std::string_view owner = roleOrCall.substr(0, roleOrCall.find('.'));
    return placeables().contains(owner) ? owner : std::string_view{};
}

// An unknown name does nothing. For a component that does not repeat, a second call replaces the
// handle in parts, so roles and calls handled after it reach the newer component; the loader
// refuses data that would cause this.
void addMenuComponent(MenuParts& parts, std::string_view component, GameObject& object) {
    const auto found = placeables().find(component);
    if (found != placeables().end()) found->second.add(parts, object);
}

// An empty result means the call is unknown, while CallArgument::None means it is known and takes
// nothing; the loader fails on the first and accepts the second.
std::optional<CallArgument> menuCallArgument(std::string_view call) {
    const auto found = calls().find(call);
    if (found == calls().end()) return std::nullopt;
    return found->second.argument;
}

// An unknown role is passed over, but a known one goes straight through the handle of its owner,
// which must be set in parts by now.
void fillMenuRole(MenuParts& parts, std::string_view role, GameObject& object) {
    const auto found = roles().find(role);
    if (found != roles().end()) found->second.fill(parts, object);
}

std::function<void()> menuHandler(const MenuParts& parts, const BindingData& binding) {
    const auto found = calls().find(binding.call);
    // A function that does nothing, not an empty std::function, because calling an empty one
    // throws std::bad_function_call.
    if (found == calls().end()) return [] {};
    // The binder reads parts here and now, so call this after the components and named objects it
    // may reach are in place. The result holds copies only and needs neither parts nor binding
    // afterwards.
    return found->second.bind(parts, binding);
}

}  // namespace content
