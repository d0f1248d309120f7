/*
 * Plays the game one frame at a time by working the player's inputs. drive() takes a target from
 * freeTarget in free mode and from objectiveTarget otherwise; then TpsStatus decides whether the
 * player walks, through walkTo and pressGetIn, or drives, through steer. Between frames it
 * remembers only the leg of the free round and the controls it looked up, and reads the rest from
 * the scene again. A parking target ends with steer calling pressGetOut once the car has stopped.
 */
#include "app/autopilot.h"

#include <algorithm>
#include <cmath>

#include "app/taps.h"
#include "gameplay/Checkpoint.h"
#include "gameplay/CheckpointController.h"
#include "gameplay/GameControl.h"
#include "gameplay/GameManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/ObjectiveZone.h"
#include "gameplay/RCCButtons_Newe.h"
#include "gameplay/UiManagerObject.h"
#include "platform/character.h"
#include "platform/engine/objects.h"
#include "platform/physics/rigid_body.h"
#include "platform/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/vehicle/driving_controls.h"

namespace {

constexpr float kCruiseSpeed = 22.0f;    // metres per second on a straight
constexpr float kCornerSpeed = 9.0f;     // through a right-angle turn
constexpr float kBrakeSpan = 4.0f;       // metres of braking per metre per second to lose
constexpr float kFullLockAngle = 25.0f;  // degrees off course for full steering
// In metres per second, as is the next one: below this the car counts as standing, above the next
// the handbrake may be pulled.
constexpr float kStopSpeed = 0.4f;
constexpr float kSlideSpeed = 14.0f;

// Leaves height out, so a target point above or below the car can still be reached.
float flatDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Degrees to turn from heading a->b to heading b->c, 0 when straight on.
float turnAngle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    const float first = std::atan2(b.x - a.x, b.z - a.z);
    const float second = std::atan2(c.x - b.x, c.z - b.z);
    float turn = std::fabs(second - first) * 180.0f / 3.14159265f;
    // Headings of 170 and -170 degrees differ by 340, but the real turn is 360 - 340 = 20.
    if (turn > 180.0f) turn = 360.0f - turn;
    return turn;
}

engine::Vector3 handleOf(const engine::GameObject& car) {
    const engine::Transform* handle = car.transform().find("Carhandle");
    return handle ? handle->position() : car.transform().position();
}

// The walking joystick turns with the view the character walks by: a wanted
// world direction in that view's terms, across (x) and along (z).
engine::Vector3 joystickFor(const engine::GameObject& character, engine::Vector3 way) {
    const auto* input = character.getComponent<engine::CharacterInput>();
    const engine::Transform* view = input ? input->cameraTransform.get() : nullptr;
    if (!view) return way;
    engine::Vector3 forward = view->forward();
    // Flattened before it is normalized, so a camera that looks down at the character does not
    // shorten the walking direction.
    forward.y = 0;
    forward = forward.normalized();
    // A view straight up or down has no flat heading to turn by, so the world direction is used as
    // it is.
    if (forward == engine::Vector3{}) return way;
    const engine::Vector3 right = cross(engine::Vector3::up(), forward);
    return {dot(way, right), 0, dot(way, forward)};
}

// The current gate of a chain and the one after it.
std::optional<engine::Vector3> gateAfter(const CheckpointController& chain, std::size_t index) {
    // Written as index + 1 because size() - 1 would wrap round on an empty list.
    if (index + 1 >= chain.CheckpointsList.size()) return std::nullopt;
    return chain.CheckpointsList[index + 1]->transform().position();
}

}  // namespace

Autopilot::Autopilot()
    : freeRound_{{50, 0, -150}, {150, 0, -150}, {150, 0, -50},
                 {50, 0, -50},  {-50, 0, -50},  {-50, 0, -150}} {}

void Autopilot::drive() {
    GameManager* vehicles = GameManager::Instance.get();
    const UiManagerObject* hud = UiManagerObject::instance.get();
    if (!vehicles || !hud || running(hud->Complete.get()) || running(hud->Fail.get())) return;
    // The objective read, the player confirms it and gets the controls back.
    if (running(hud->ObjectivePannel.get())) tap(*hud->ObjectivePannel, "DismissButton");
    engine::GameObject* car = vehicles->CurrentCar.get();
    // While CurrentCar is unset, the level's selected vehicle is the one to walk to.
    if (!car && LevelManager::instace) car = LevelManager::instace->SelectedPlayer.get();
    if (!car) return;
    const bool free = LevelManager::instace && running(LevelManager::instace->FreeMode.get());
    std::optional<Target> target =
        free ? freeTarget(car->transform().position()) : objectiveTarget();
    if (vehicles->TpsStatus == PlayerStatus::ThirdPerson) {
        // On foot within 6 m of a parking target, the car has been delivered. Getting in again
        // would undo that, so the player stands still instead.
        const bool parkedHere = target && target->park &&
                                flatDistance(car->transform().position(), target->point) < 6.0f;
        if (parkedHere || !target) {
            // Walking to the player's own position gives a zero direction, which centres the
            // joystick.
            walkTo(vehicles->TPSPlayer ? vehicles->TPSPlayer->transform().position()
                                       : engine::Vector3{});
            return;
        }
        walkTo(handleOf(*car));
        pressGetIn();
        return;
    }
    if (target) steer(*car, *target);
}

std::optional<Autopilot::Target> Autopilot::objectiveTarget() const {
    const LevelManager* level = LevelManager::instace.get();
    if (!level || !level->CurrentLevelProperties) return std::nullopt;
    for (const auto& objective : level->CurrentLevelProperties->LevelObjective) {
        // The first running objective with a zone or a running gate supplies the target; one with
        // neither is passed over.
        if (!running(objective.get())) continue;
        if (const auto* zone = objective->getComponent<ObjectiveZone>()) {
            Target target{objective->transform().position(), std::nullopt,
                          zone->kind == ObjectiveZone::Kind::Park};
            if (zone->next) target.after = zone->next->transform().position();
            return target;
        }
        if (const auto* chain = objective->getComponent<CheckpointController>()) {
            for (std::size_t i = 0; i < chain->CheckpointsList.size(); ++i) {
                const Checkpoint* gate = chain->CheckpointsList[i].get();
                if (running(gate ? &gate->gameObject() : nullptr)) {
                    return Target{gate->transform().position(), gateAfter(*chain, i), false};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Autopilot::Target> Autopilot::freeTarget(engine::Vector3 from) {
    if (freeRound_.empty()) return std::nullopt;
    // Within 8 m of a corner the next one becomes the target, and the modulo leads from the last
    // corner back to the first.
    if (flatDistance(from, freeRound_[freeLeg_]) < 8.0f)
        freeLeg_ = (freeLeg_ + 1) % freeRound_.size();
    return Target{freeRound_[freeLeg_], freeRound_[(freeLeg_ + 1) % freeRound_.size()], false};
}

void Autopilot::walkTo(engine::Vector3 point) const {
    const GameManager* vehicles = GameManager::Instance.get();
    engine::Vector3 way{};
    if (vehicles && vehicles->TPSPlayer) {
        way = point - vehicles->TPSPlayer->transform().position();
        way.y = 0;
        const float length = way.magnitude();
        // Closer than 0.3 m the stick is centred, which avoids jitter around the point. At 0.5 m
        // the tilt is 0.5, and from 1 m on it is full.
        way = length < 0.3f ? engine::Vector3{} : way * (std::min(length, 1.0f) / length);
        way = joystickFor(*vehicles->TPSPlayer, way);
    }
    // Both axes are set even when there is no player to move, in which case they are zero.
    engine::touchControls().setAxis(engine::TouchControls::kHorizontal, way.x);
    engine::touchControls().setAxis(engine::TouchControls::kVertical, way.z);
}

void Autopilot::steer(engine::GameObject& car, const Target& target) {
    // Looked up again only when a new scene has replaced the old controls.
    if (!controls_) controls_ = engine::findFirstObjectOfType<RCCButtons_Newe>();
    const RCCButtons_Newe* controls = controls_.get();
    const auto* body = car.getComponent<engine::RigidBody>();
    if (!controls || !body) return;
    const engine::Transform& at = car.transform();
    const engine::Vector3 local = at.inverseTransformPoint(target.point);
    // With x as the first argument the angle is 0 when the target lies straight ahead along local
    // z, and its sign tells the side.
    const float offCourse = std::atan2(local.x, local.z) * 180.0f / 3.14159265f;
    const float distance = flatDistance(at.position(), target.point);
    const float speed = body->velocity().magnitude();

    float wanted = kCruiseSpeed;
    if (target.park) {
        // The speed falls to 0 at 2 m from the point: 12 m away it is (12 - 2) / 4 * 2 = 5 metres
        // per second.
        wanted = std::min(wanted, std::max(0.0f, (distance - 2.0f) / kBrakeSpan * 2.0f));
    } else if (target.after) {
        const float turn = turnAngle(at.position(), target.point, *target.after);
        const float cornerSpeed = turn < 20.0f ? kCruiseSpeed : kCornerSpeed;
        // For a right-angle turn 20 m ahead this allows 9 + 20 / 4 = 14 metres per second; from 52
        // m on, the cruise speed is the limit.
        wanted = std::min(wanted, cornerSpeed + distance / kBrakeSpan);
    }
    // A target far to the side or behind needs a tight turn, so corner speed is the most allowed.
    if (std::fabs(offCourse) > 45.0f) wanted = std::min(wanted, kCornerSpeed);

    const bool stopped = target.park && distance < 5.0f && speed < kStopSpeed;
    press(controls->raceButton, !stopped && speed < wanted);
    // Between wanted and wanted + 1.5 neither pedal is pressed, so the car coasts instead of
    // switching between throttle and brake every frame.
    press(controls->brakeButton, stopped || speed > wanted + 1.5f);
    // A slide through a wide-open turn at speed: the drift the scoring counts.
    press(controls->handbrakeButton,
          !target.park && std::fabs(offCourse) > 30.0f && speed > kSlideSpeed);
    if (controls->steeringWheel) {
        // 12.5 degrees off course gives 12.5 / 25 = 0.5; a stopped car gets its wheel
        // straightened.
        controls->steeringWheel->setInput(stopped ? 0.0f : offCourse / kFullLockAngle);
    }
    if (stopped) pressGetOut();
}

void Autopilot::press(const engine::Ref<engine::DrivingButton>& button, bool held) {
    if (button) button->setPressing(held);
}

void Autopilot::pressGetIn() {
    if (!GameControl::manager || !GameControl::manager->getInVehicle) return;
    if (auto* button = GameControl::manager->getInVehicle->getComponent<engine::ui::Button>()) {
        button->click();
    }
}

void Autopilot::pressGetOut() {
    const UiManagerObject* hud = UiManagerObject::instance.get();
    if (hud && hud->panels.CarControle) tap(*hud->panels.CarControle, "GetOutButton");
}
