#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

// The store's watch-video offers: offer i pays reward[i] coins once
// numberOfvideo[i] rewarded videos have been watched toward it, then starts
// over. The count of each offer is stored, so it survives restarts.
//
// Offers are numbered by their place in the lists, from 0; the offer at place i
// keeps its count under "GetWatchVideo" + (i + 1), the key the first drawing has
// always read for it.
class StoreScript : public engine::Behaviour {
  public:
    static engine::Ref<StoreScript> instance;

    std::vector<int> numberOfvideo;
    std::vector<int> reward;
    // "watched / needed" and the coins, one text per offer.
    std::vector<engine::Ref<engine::ui::Text>> watchvideoCount;
    std::vector<engine::Ref<engine::ui::Text>> rewardText;
    engine::Ref<engine::GameObject> erroPanel;
    // The offer of the video being watched.
    int CurrentVideoNo = 0;
    // The running number of the first drawing.
    int nextvideoNo = 1;

    // Bound to each offer's button with its place: asks for a rewarded ad with
    // reward code 6 (nothing without an ad facade).
    void ShowRewardedAd(int no);
    void GiverewaredNow();
    // Counts one video watched toward offer CurrentVideoNo; at or past its target
    // it pays and starts over. An offer outside the lists counts nothing.
    void WatchStatus();
    void UpdateCashText(int newCoins);

    // The stored key of the offer at `place`.
    static std::string WatchKey(int place);

  protected:
    void onStart() override;

  private:
    void ShowProgress(std::size_t place, int watched) const;
};
