#pragma once

#include <vector>

#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

// The level-selection canvas: the mode panel, where the player starts free mode
// (the open world, at once) or opens one of the level lists, and the list
// panels with their level buttons (LockingManager). The list buttons past the
// main one open as the main list's progress passes 10 and 20 levels. Each time
// it shows, the mode panel comes up with the list buttons opened by the stored
// progress.
//
// A stored level list with no panel shows the nearest list's panel, with one
// error line.
class LevelSelection : public engine::Behaviour {
  public:
    static constexpr float kAdBreakDelay = 5.0f;
    static constexpr int kAdBreakMilliseconds = 1000;
    // The main list's highest open level past which each list button opens.
    static constexpr int kDesertOpensAbove = 10;
    static constexpr int kSnowOpensAbove = 20;

    // Set on the component. The level-list panels, by level list ("selectMode").
    std::vector<engine::Ref<engine::GameObject>> Levels;
    // Every level button.
    std::vector<engine::Ref<engine::GameObject>> LevelContent;
    // The mode panel.
    engine::Ref<engine::GameObject> Modes;
    // Two list buttons of the mode panel; the first child of each is its lock overlay.
    engine::Ref<engine::GameObject> Desertmode;
    engine::Ref<engine::GameObject> snowmode;
    // The loading overlay; a scene loader sits among its children.
    engine::Ref<engine::GameObject> loading;
    // Shown for the second before an interstitial.
    engine::Ref<engine::GameObject> AdBrakepanel;

    // The free-mode button: stores "free" and loads the open world.
    void FreeMode();
    void LoadGameNow();
    // A list button: level mode with list `modselect`, its panel shown.
    void ChallangeMode(int modselect);
    void ModeSelected(int modselect);
    // Opens the list buttons the main list's progress has reached.
    void UnlockModes();
    engine::Async showInterAd();

  protected:
    void onEnable() override;

  private:
    void ShowListPanel();
};
