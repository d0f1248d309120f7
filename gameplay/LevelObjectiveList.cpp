/*
 * Walks a position through the level's objectives. Activation shuffles the list in free mode, then
 * switches on the objective at `currentobjective`. Finished objectives report through
 * Nextobjective, which moves the position on and shows the completion panel when it equals the
 * list's size.
 */
#include "gameplay/LevelObjectiveList.h"

#include <utility>

#include "gameplay/UiManagerObject.h"
#include "platform/math/random.h"

void LevelObjectiveList::onEnable() {
    // Must come before the lookup below: `currentobjective` is an index, so shuffling later would
    // leave a different objective active than the one it points at.
    if (freemode) reshuffle(LevelObjective);
    // A root activated again after its last objective has no current objective left.
    if (currentobjective < 0 || currentobjective >= static_cast<int>(LevelObjective.size())) return;
    if (auto& objective = LevelObjective[static_cast<std::size_t>(currentobjective)]) {
        objective->setActive(true);
    }
}

void LevelObjectiveList::Nextobjective() {
    ++currentobjective;
    // Equality keeps completion to one call: with 3 objectives the third call moves 2 to 3 and
    // completes, and a fourth, at 4, returns here.
    if (currentobjective != static_cast<int>(LevelObjective.size())) return;
    if (UiManagerObject* hud = UiManagerObject::instance.get()) hud->ShowComplete();
}

void LevelObjectiveList::reshuffle(std::vector<engine::Ref<engine::GameObject>>& texts) {
    const int length = static_cast<int>(texts.size());
    for (int i = 0; i < length; ++i) {
        const int j = engine::Random::range(i, length);
        std::swap(texts[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(j)]);
    }
}
