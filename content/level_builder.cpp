/*
 * Turns level data into scene objects: buildLevels makes a hidden root for each entry, and
 * buildLevel fills its properties with start points, text, reward and time before buildObjectives
 * hangs the objectives below it. An objective is either a single zone or a checkpoint chain. They
 * are made in data order and each zone is linked to the step after it, so the order of the data is
 * the order of play.
 */
#include "content/level_builder.h"

#include <string>

#include "content/checkpoint_chain.h"
#include "content/garage_vehicle.h"
#include "content/palette.h"
#include "content/scene_parts.h"
#include "driving/Rotateee.h"
#include "gameplay/FW_LevelProperties.h"
#include "gameplay/ObjectiveZone.h"
#include "platform/navigation.h"

namespace content {
namespace {

// Uses only the first of the objective's points, and reads it with front(), so the list must hold
// at least one.
engine::GameObject& buildZone(const ObjectiveData& objective, FW_LevelProperties& level,
                              const std::string& name) {
    engine::GameObject& zone = hiddenChild(name, &level.transform());
    zone.transform().setPosition(objective.points.front());
    // A marker above the place, turning about the world's up axis.
    engine::GameObject& marker = child("Marker", zone.transform(), {0, 3, 0});
    marker.addComponent<Rotateee>();
    addLook(marker, engine::Shape::Box, {0.8f, 0.8f, 0.8f}, palette::kMarker);
    auto& step = zone.addComponent<ObjectiveZone>();
    // Any kind but Park becomes Reach here; Checkpoints does not arrive, as buildObjective sends
    // it to the chain builder first.
    step.kind = objective.kind == ObjectiveKind::Park ? ObjectiveZone::Kind::Park
                                                      : ObjectiveZone::Kind::Reach;
    step.radius = objective.radius;
    step.level = level;
    // The look takes a full width while the step takes a radius: a radius of 4 draws a disc 8
    // across.
    const float across = 2.0f * objective.radius;
    addLook(zone, engine::Shape::Cylinder, {across, 0.3f, across},
            objective.kind == ObjectiveKind::Park ? palette::kParkZone : palette::kReachZone);
    return zone;
}

engine::GameObject& buildObjective(const ObjectiveData& objective, FW_LevelProperties& level,
                                   const std::string& name) {
    if (objective.kind == ObjectiveKind::Checkpoints) {
        return buildCheckpointChain(objective, level.transform(), name);
    }
    return buildZone(objective, level, name);
}

void buildObjectives(const LevelData& data, FW_LevelProperties& level,
                     engine::NavigationMarkers& markers, const std::string& name) {
    ObjectiveZone* previous = nullptr;
    for (std::size_t i = 0; i < data.objectives.size(); ++i) {
        engine::GameObject& objective =
            buildObjective(data.objectives[i], level, name + " Objective" + std::to_string(i + 1));
        // With three zones, the second pass links 1 to 2 and the third links 2 to 3; the last
        // zone's next is not set here.
        if (previous) previous->next = objective;
        // Null when the object carries no ObjectiveZone itself, and then the next pass sets no
        // link from it.
        previous = objective.getComponent<ObjectiveZone>();
        level.LevelObjective.push_back(objective);
        markers.addTarget(objective);
    }
}

engine::Ref<engine::GameObject> buildLevel(const LevelData& data, int number,
                                           engine::NavigationMarkers& markers) {
    const std::string name = "Level" + std::to_string(number);
    engine::GameObject& root = hiddenChild(name, nullptr);
    auto& level = root.addComponent<FW_LevelProperties>();
    // The car's origin sits inside its body, above the ground line, as in free mode.
    level.CarPosition =
        pointAt(name + " Car", &root.transform(),
                data.car.position + engine::Vector3{0, kVehicleOriginHeight, 0}, data.car.yaw);
    level.TpsPosition =
        pointAt(name + " Tps", &root.transform(), data.character.position, data.character.yaw);
    level.LevelStatment = data.statement;
    level.LevelReward = data.reward;
    level.Time = static_cast<float>(data.timeLimit);
    buildObjectives(data, level, markers, name);
    return root;
}

}  // namespace

std::vector<engine::Ref<engine::GameObject>> buildLevels(const std::vector<LevelData>& levels,
                                                         engine::NavigationMarkers& markers) {
    std::vector<engine::Ref<engine::GameObject>> roots;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Numbers start at 1 while indices start at 0: entry 0 becomes "Level1", its first
        // objective "Level1 Objective1".
        roots.push_back(buildLevel(levels[i], static_cast<int>(i) + 1, markers));
    }
    return roots;
}

}  // namespace content
