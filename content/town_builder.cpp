/*
 * Turns the town's data into scene objects. buildTown calls one builder after another; each reads
 * its own part of TownData, creates its objects and hands nothing back. The numbered objects count
 * from 0 in the order of the data, so a name such as "Door3" leads back to its entry. Positions in
 * the data are points on the ground, and each builder lifts them by what its own shape needs.
 */
#include "content/town_builder.h"

#include <string>

#include "content/palette.h"
#include "content/scene_layers.h"
#include "content/scene_parts.h"
#include "driving/MirrorReflectionNew.h"
#include "driving/RotateObject.h"
#include "gameplay/AddRigidbody.h"
#include "gameplay/DoorControler.h"
#include "gameplay/Forwater.h"
#include "platform/animator.h"
#include "platform/engine/objects.h"
#include "platform/math/quaternion.h"
#include "platform/physics/box_collider.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/traffic.h"
#include "runtime/authoring.h"

namespace content {
namespace {

// Degrees a second a coin turns about its upright axis.
constexpr float kCoinSpin = 90.0f;

// Lifts a ground point to an object's centre. A block 12 high on a point at y = 0 is centred at y
// = 6, so its base rests on the ground.
engine::Vector3 raised(engine::Vector3 point, float height) {
    return point + engine::Vector3{0, height, 0};
}

void buildBuildings(const TownData& town) {
    int n = 0;
    for (const BlockData& block : town.buildings) {
        // The same number gives the name and picks the colour, so reordering the blocks in the
        // data renames them and can repaint them.
        engine::buildBox(
            {.name = "Building" + std::to_string(n),
             .position = raised(block.centre, block.height / 2),
             .size = {block.width, block.height, block.depth},
             .layer = scene_layers::kBuildings,
             .color = palette::pick(palette::kBuildings, static_cast<std::size_t>(n))});
        ++n;
    }
}

// Seen only: the cars drive on the ground beneath.
void buildRoads(const TownData& town) {
    int n = 0;
    for (const BlockData& road : town.roads) {
        engine::GameObject& strip = engine::createObject("Road" + std::to_string(n++));
        // The 2 cm lift keeps the strip from sharing a plane with the ground, where the two
        // surfaces would flicker.
        strip.transform().setPosition(raised(road.centre, 0.02f));
        addLook(strip, engine::Shape::Plane, {road.width, 1.0f, road.depth}, palette::kRoad);
    }
}

// A shop window that mirrors the street: its glass reflects through the
// "_ReflectionTex" slot, its lower edge half a metre above the pavement.
void buildShopWindow(const MirrorData& window) {
    engine::GameObject& glass = engine::createObject("ShopWindow");
    // A window 3 high is centred 2 above its point, which leaves the lower edge at 0.5.
    glass.transform().setPosition(raised(window.facing.position, 0.5f + window.height / 2));
    const engine::Vector3 facing =
        engine::Quaternion::euler(0, window.facing.yaw, 0) * engine::Vector3::forward();
    // Tips the plane upright: its forward axis points down and its up axis points out at the
    // street. Its local z is then vertical, which is why the window's height goes into the third
    // size below and the thin 0.02 into the second.
    glass.transform().setRotation(
        engine::Quaternion::lookRotation(engine::Vector3::down(), facing));
    auto& surface = glass.addComponent<engine::Renderer>();
    // A plane faces along its object's up axis, which the mirror reflects in.
    surface.setVisual({.shape = engine::Shape::Plane,
                       .size = {window.width, 0.02f, window.height},
                       .color = {0.75f, 0.85f, 0.9f, 1.0f},
                       .mesh = {}});
    // Each window gets its own material, so one window's reflection does not replace another's.
    // The slot name comes from MirrorReflectionNew, which keeps the two in agreement.
    surface.setSharedMaterials({std::make_shared<engine::Material>(
        "ShopWindowGlass", std::vector<std::string>{MirrorReflectionNew::kReflectionProperty})});
    glass.addComponent<MirrorReflectionNew>();
}

// The water fills the space from the centre point up to the lake's height. It is a trigger, so
// bodies pass into it instead of stopping at its surface.
void buildLake(const BlockData& lake) {
    engine::buildBox({.name = "Water",
                      .position = raised(lake.centre, lake.height / 2),
                      .size = {lake.width, lake.height, lake.depth},
                      .trigger = true,
                      .color = palette::kWater})
        .addComponent<Forwater>();
}

// Each door opens with its own animator; the doors alternate between the two
// animator slots so both sets of state names are in play.
void buildDoors(const TownData& town) {
    int n = 0;
    for (const Pose& door : town.doors) {
        // The box is 3 high, so a lift of 1.5 stands it on the door's point.
        engine::GameObject& frame = engine::buildBox({.name = "Door" + std::to_string(n++),
                                                      .position = raised(door.position, 1.5f),
                                                      .size = {4, 3, 2},
                                                      .trigger = true,
                                                      .color = palette::kDoor});
        frame.transform().setEulerAngles({0, door.yaw, 0});
        auto& opener = frame.addComponent<DoorControler>();
        // The name above has already moved n on, so the first door, Door0, tests 1 and gets true,
        // Door1 tests 2 and gets false, and so on.
        opener.Door1 = n % 2 == 1;
        engine::Transform& at = frame.transform();
        // Both leaves are made for each door, whichever slot the flag selects, so neither
        // reference stays empty.
        opener.DoorContrer = child("DoorLeaf", at).addComponent<engine::Animator>();
        opener.Door1Contrer = child("DoorLeafAlt", at).addComponent<engine::Animator>();
    }
}

void buildProps(const TownData& town) {
    int n = 0;
    for (const engine::Vector3& at : town.props) {
        engine::GameObject& prop = engine::buildBox({.name = "Prop" + std::to_string(n++),
                                                     .position = raised(at, 0.5f),
                                                     .size = {0.6f, 1.0f, 0.6f},
                                                     .color = palette::kProp});
        // A trigger larger than the prop itself: 1.6 a side against 0.6 by 1.0 by 0.6. On an
        // unscaled object it reaches 0.5 past the sides and 0.3 above and below, so it meets a car
        // before the body does.
        auto& reach = prop.addComponent<engine::BoxCollider>();
        reach.setTrigger(true);
        reach.setSize({1.6f, 1.6f, 1.6f});
        prop.addComponent<AddRigidbody>();
    }
}

void buildCoins(const TownData& town) {
    int n = 0;
    for (const CoinRowData& row : town.coins) {
        for (int i = 0; i < row.count; ++i) {
            // Spreads the row evenly with a coin on both ends: five coins sit at 0, 0.25, 0.5,
            // 0.75 and 1 of the way. A single coin stays at the start, which also avoids dividing
            // by zero.
            const float t = row.count == 1 ? 0.0f : static_cast<float>(i) / (row.count - 1);
            engine::GameObject& coin =
                engine::buildSphere({.name = "Coin" + std::to_string(n++),
                                     .position = raised(row.from + (row.to - row.from) * t, 1.0f),
                                     .size = {1.5f, 1.5f, 1.5f},
                                     .trigger = true,
                                     .tag = "Coin"});
            // The face spins, not the pickup volume, which the physics would move each step.
            auto& spin = child("Face", coin.transform()).addComponent<RotateObject>();
            spin.Rotation = {0, 1, 0};
            spin.rotationSpeed = kCoinSpin;
            addLook(spin.gameObject(), engine::Shape::Box, {1.1f, 1.1f, 0.25f}, palette::kCoin);
        }
    }
}

void buildTraffic(const TownData& town) {
    engine::GameObject& loop = engine::createObject("TrafficLoop");
    auto& route = loop.addComponent<engine::TrafficRoute>();
    route.waypoints = town.trafficLoop;
    const std::size_t stops = route.waypoints.size();
    for (int i = 0; i < town.trafficCars; ++i) {
        // Spaces the cars round the loop, multiplying before dividing so that the fractions spread
        // out: 5 cars on 12 waypoints start at 0, 2, 4, 7 and 9. With more cars than waypoints
        // some share a start. The loop needs at least one waypoint when there are cars.
        const std::size_t at = static_cast<std::size_t>(i) * stops / town.trafficCars % stops;
        engine::GameObject& car = engine::spawnTrafficCar(
            route, at,
            engine::VehicleDef{
                .name = "TrafficCar" + std::to_string(i),
                .paint = palette::pick(palette::kTraffic, static_cast<std::size_t>(i))});
        car.setTag("AiCar");
    }
}

}  // namespace

// Numbering restarts at 0 on each call, so a second call in the same scene would add a second town
// with the same names.
void buildTown(const TownData& town) {
    engine::buildGround(town.groundSize, 0.0f, palette::kGrass).setLayer(scene_layers::kTerrain);
    buildRoads(town);
    buildBuildings(town);
    for (const MirrorData& window : town.shopWindows) buildShopWindow(window);
    buildLake(town.lake);
    buildDoors(town);
    buildProps(town);
    buildCoins(town);
    buildTraffic(town);
}

}  // namespace content
