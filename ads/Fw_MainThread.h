#pragma once

#include <utility>

#include "platform/ad_network/ad_network.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

// Hands `work` to the main thread through the ad network's executor: it runs in
// the next frame, in posting order, with the component, unless the component
// is gone by then. Callable from the network's threads; take `self` on the
// main thread (a handler bound there captures it) and only copy it elsewhere.
template <class T, class Work>
void onMainThread(engine::Ref<T> self, Work work) {
    adnet::network().runOnMainThread([self = std::move(self), work = std::move(work)]() mutable {
        if (T* alive = self.get()) work(*alive);
    });
}

}  // namespace Fennwick_Mediation
