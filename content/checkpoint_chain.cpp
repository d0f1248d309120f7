/*
 * Turns an objective's points into a hidden chain of trigger gates. Each point becomes a child
 * object with a trigger box, a visible box of the same size and a spinning ring, and its
 * Checkpoint goes into the controller's list in the order of the points.
 */
#include "content/checkpoint_chain.h"

#include "content/palette.h"
#include "content/scene_parts.h"
#include "driving/Rotate.h"
#include "gameplay/Checkpoint.h"
#include "gameplay/CheckpointController.h"
#include "platform/physics/box_collider.h"

namespace content {
namespace {

// Tall and wide enough that a vehicle driving through the gate's centre line
// cannot miss it.
Checkpoint& buildGate(engine::Transform& chain, engine::Vector3 at, float radius, int number,
                      bool final) {
    engine::GameObject& gate = child("Checkpoint" + std::to_string(number), chain);
    // The box is 4 high and centred on the gate, so raising it by 2 puts its base at the point's
    // height.
    gate.transform().setPosition(at + engine::Vector3{0, 2.0f, 0});
    auto& volume = gate.addComponent<engine::BoxCollider>();
    volume.setSize({2 * radius, 4.0f, 2 * radius});
    volume.setTrigger(true);
    addLook(gate, engine::Shape::Box, {2 * radius, 4.0f, 2 * radius}, palette::kGate);
    // The ring the player aims through spins in the gate's plane.
    child("Ring", gate.transform()).addComponent<Rotate>();
    auto& checkpoint = gate.addComponent<Checkpoint>();
    checkpoint.IsFinalCheckPoint = final;
    return checkpoint;
}

}  // namespace

engine::GameObject& buildCheckpointChain(const ObjectiveData& objective, engine::Transform& parent,
                                         const std::string& name) {
    engine::GameObject& chain = hiddenChild(name, &parent);
    // The objective must have at least one point, since front() is read before the loop.
    chain.transform().setPosition(objective.points.front());
    auto& controller = chain.addComponent<CheckpointController>();
    const int gates = static_cast<int>(objective.points.size());
    for (int i = 0; i < gates; ++i) {
        // With three points the gates are Checkpoint1 to Checkpoint3 and the third is final; a
        // single point gives one final gate.
        controller.CheckpointsList.push_back(
            buildGate(chain.transform(), objective.points[static_cast<std::size_t>(i)],
                      objective.radius, i + 1, i + 1 == gates));
    }
    return chain;
}

}  // namespace content
