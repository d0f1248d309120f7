/*
 * Runs a drift from sliding reports, frame updates and contacts. The reports start a drift and set
 * the gauge's direction; each frame then moves the gauge, scores while it is full and banks the
 * points once it is empty. A crash ends the drift through the same DriftEnd, but loses the points.
 * The physics step stores the car's velocities so that a contact can put them back. Calls to the
 * display are guarded, so drifts score and pay without one.
 */
#include "driving/DriftPhysics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "driving/DriftCanvasManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/Tags.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/math/scalar.h"

namespace {

// The points past which each multiplier climbs to the next: x1 -> x2 above 200
// and so on; x5 is the top.
constexpr std::array<float, 5> kClimbAbove{0.0f, 200.0f, 1200.0f, 3200.0f, 9200.0f};

// Summed in 64 bits because int overflow is undefined: INT_MAX plus 100 stays INT_MAX.
int AddHeld(int total, int amount) {
    const std::int64_t sum = std::int64_t{total} + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace

void DriftPhysics::onCreate() {
    if (!driftCanvasManager && LevelManager::instace) {
        driftCanvasManager = LevelManager::instace->driftCanvasManagerNow;
    }
    Awakewhenicall();
}

// Each call divides the controller's anti-roll values again, so a second call on the same car
// would leave them at 1/2.25 of where they began.
void DriftPhysics::Awakewhenicall() {
    if (driftCanvasManager) driftCanvasManager->gameObject().setActive(true);
    thisRigidbody = getComponent<engine::RigidBody>();
    RCCController = getComponent<engine::VehicleController>();
    thisTransform = transform();
    if (RCCController) {
        RCCController->antiRollFrontHorizontal /= kAntiRollSoftening;
        RCCController->antiRollRearHorizontal /= kAntiRollSoftening;
        RCCController->counterSteering = true;
    }
    speedDelayDrift = maxspeedDelayDrift;
}

// A false report does not end the drift: it turns the gauge downward, and RunGauge ends the drift
// when it empties. During the lock-out a true report sets the direction but starts nothing; the
// first one after it does.
void DriftPhysics::UpdateDriftStatus(bool isdrift) {
    if (!isdrift) {
        sensDrift = -1;
        return;
    }
    if (!isDrifting && !(waitDriftFailed > 0.0f)) {
        isDrifting = true;
        ShowWheel(true);
    }
    sensDrift = 1;
}

void DriftPhysics::onPhysicsStep() {
    if (!thisRigidbody) return;
    currentVel = thisRigidbody->velocity();
    currentVelAngle = thisRigidbody->angularVelocity();
}

void DriftPhysics::onUpdate() {
    const float dt = engine::Time::deltaTime();
    if (thisRigidbody && thisTransform) {
        Speed = engine::dot(thisRigidbody->velocity(), thisTransform->forward());
        Speed01 = engine::clamp01(std::fabs(Speed / kSpeed01Range));
        if (!thisRigidbody->useGravity()) {
            thisRigidbody->addForce(engine::Vector3::down() * kNoGravityPull,
                                    engine::ForceMode::Acceleration);
        }
    }
    if (isDrifting) RunGauge(dt);
    if (waitDriftFailed > 0.0f) waitDriftFailed -= dt;
}

// The direction changes the rate and the rate moves the gauge, so a turn from filling to draining
// is gradual. With maxspeedDelayDrift at 0.055 the rate stays within -0.0264 to 0.0605, moving the
// gauge by -1.32 to 3.025 a second.
void DriftPhysics::RunGauge(float dt) {
    speedDelayDrift += dt * accspeedDelayDrift * static_cast<float>(sensDrift);
    speedDelayDrift = std::clamp(speedDelayDrift, kRateFloor * maxspeedDelayDrift,
                                 kRateCeiling * maxspeedDelayDrift);
    delayDrift += speedDelayDrift * dt * 50.0f;
    if (driftCanvasManager) driftCanvasManager->UpdateWheel(delayDrift);
    isDriftScoring = false;
    if (delayDrift <= 0.0f) {
        delayDrift = 0.0f;
        DriftEnd(true);
        return;
    }
    if (delayDrift < kGaugeFull) return;
    isDriftScoring = true;
    if (delayDrift >= kGaugeCap) {
        delayDrift = kGaugeCap;
        // Otherwise the rate built up while filling would hold the gauge at its cap for a while
        // after the slide stops.
        speedDelayDrift = 0.0f;
    }
    if (!isWrongWay) Score(dt);
}

void DriftPhysics::Score(float dt) {
    // The multiplier is still 0 on a drift's first scoring frame, which adds nothing; StepFactor
    // then raises it to 1. At x3 a frame of 0.02 s adds 6 points.
    driftPoint += dt * static_cast<float>(driftFactor) * kPointsPerSecond;
    if (driftCanvasManager) driftCanvasManager->UpdatePoint(driftPoint);
    const auto step = static_cast<std::size_t>(std::clamp(driftFactor, 0, kTopFactor));
    // Truncated through the saturating conversion: a designer's zero divisor gives
    // infinity or NaN, which a plain cast would make undefined.
    DevidedNumber = engine::roundToInt(std::trunc(driftPoint / TargetValuesDevided[step]));
    StepFactor();
    if (driftCanvasManager) driftCanvasManager->UpdateFactor(driftFactor, DevidedNumber);
}

// Climbs at most one step per call, and only past the threshold: exactly 200 points stays at x1.
void DriftPhysics::StepFactor() {
    if (driftFactor <= 0) {
        driftFactor = 1;
    } else if (driftFactor < kTopFactor &&
               driftPoint > kClimbAbove[static_cast<std::size_t>(driftFactor)]) {
        ++driftFactor;
    }
}

void DriftPhysics::DriftEnd(bool isOK) {
    if (driftCanvasManager) driftCanvasManager->UpdatePointEnd(isOK);
    if (isOK) {
        const int points = engine::roundToInt(driftPoint);
        driftPointTotal = AddHeld(driftPointTotal, points);
        if (driftCanvasManager) {
            driftCanvasManager->UpdatePointFreeFlight(points);
        } else {
            DriftCanvasManager::BankDriftCoins(points);
        }
    } else {
        waitDriftFailed = kCrashLockOut;
    }
    driftPoint = 0.0f;
    if (driftCanvasManager) driftCanvasManager->UpdatePoint(0.0f);
    driftFactor = 0;
    if (driftCanvasManager) driftCanvasManager->UpdateFactor(0, 0);
    speedDelayDrift = maxspeedDelayDrift;
    ShowWheel(false);
    isDrifting = false;
}

// Contacts reach a disabled behaviour too; only the car the player drives may
// crash the scene's one drift, and a parked car's stored velocities are stale.
void DriftPhysics::onCollisionEnter(const engine::Collision& collision) {
    if (!isActiveAndEnabled()) return;
    const bool prop = collision.compareTag(Tags::RigidKine);
    if (prop || collision.compareTag(Tags::TrafficCar)) KeepMomentum(collision);
    // Traffic keeps the car's momentum yet still loses the drift; loose props and DriftOK objects
    // spare it. Hits during the lock-out do not renew it.
    if (!(waitDriftFailed > 0.0f) && !prop && !collision.compareTag(Tags::DriftOK)) DriftEnd(false);
}

// Frees the struck body to be pushed, then undoes what the impact did to the car's own velocities.
void DriftPhysics::KeepMomentum(const engine::Collision& collision) {
    if (collision.rigidBody) collision.rigidBody->setKinematic(false);
    if (!thisRigidbody) return;
    thisRigidbody->setVelocity(currentVel);
    thisRigidbody->setAngularVelocity(currentVelAngle);
}

void DriftPhysics::ShowWheel(bool shown) {
    if (driftCanvasManager && driftCanvasManager->canvasWheelAll) {
        driftCanvasManager->canvasWheelAll->setActive(shown);
    }
}
