/*
 * Places the camera once per physics step. In the classic mode ClassicPlacement uses the heading
 * and height kept from the step before, then ClassicRotation moves them towards the target for the
 * next one. The free mode waits at a random point near the target and zooms, and the interior mode
 * leaves the camera's position alone. A detached flight overrides all modes until StopDecroche.
 * The fade is a separate phase that the same step counts down and onGui draws.
 */
#include "driving/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "gameplay/Utils.h"
#include "platform/audio.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/objects.h"
#include "platform/engine/time.h"
#include "platform/gui.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/flare_layer.h"
#include "platform/screen.h"

namespace {

constexpr float kFreeViewRefreshDistance = 260.0f;
constexpr float kFreeViewZoomDistance = 180.0f;
constexpr float kFreeViewNarrowest = 8.0f;
constexpr float kZoomSoundBelow = 24.0f;
constexpr float kDezoomSoundAbove = 10.0f;

// The unit vector from the look-at point to the camera, before any yaw. The sine is set against a
// full 1 backwards, so the view is slightly flatter than the angle given: 19 degrees yields about
// (0, 0.31, -0.95), a slope of about 18 degrees.
engine::Vector3 BackwardUp(float pitchDegrees) {
    return engine::Vector3{0.0f, std::sin(pitchDegrees * engine::kDeg2Rad), -1.0f}.normalized();
}

void SetLens(float nearClip, bool flares, float fieldOfView) {
    engine::Camera* lens = engine::Camera::main();
    if (!lens) return;
    lens->setNearClipPlane(nearClip);
    lens->setFieldOfView(fieldOfView);
    if (auto* flareLayer = lens->getComponent<engine::FlareLayer>()) flareLayer->setEnabled(flares);
}

}  // namespace

void CameraMove::onCreate() {
    if (engine::Camera* lens = engine::Camera::main()) lens->setNearClipPlane(kNearClip);
}

void CameraMove::onStart() {
    thisTransform = transform();
    distance = currentDistance = DistanceDefault;
    engine::GameObject* player = engine::findByName(kTargetName);
    Playertag = target = player ? &player->transform() : nullptr;
    backwardUp = BackwardUp(AngleDefault);
    rotateView = {0.0f, kStartSwing, 0.0f};
    if (!target) {
        engine::log::warning("CameraMove: no object named \"Player\" to follow");
        return;
    }
    const float yaw = target->eulerAngles().y;
    targetPosition = target->position() + engine::Vector3::up() * UpDefault;
    // Worked out here only for its height; the camera itself first moves in the physics step.
    normalCam =
        targetPosition +
        (engine::Quaternion::euler(rotateView.x, yaw + rotateView.y, rotateView.z) * backwardUp) *
            distance;
    // Seeds for the damping. With the default settings the height starts about 5.8 above the
    // target; starting from 0 would make the camera climb into place and sweep round from a fixed
    // heading.
    currentHeight = normalCam.y;
    currentRotationAngle = yaw;
}

// Detached, the flight overrides every mode; a missing target leaves the camera where it is.
void CameraMove::onPhysicsStep() {
    const float dt = engine::Time::deltaTime();
    if (isDecroching) {
        FlyDetached(dt);
    } else if (target && thisTransform) {
        if (ModeAngle == kClassic) {
            // Placement goes first because the rotation reads the look-at point and the pitch it
            // has just refreshed.
            ClassicPlacement(dt);
            ClassicRotation();
        } else if (ModeAngle == kFree) {
            FreeView();
        }
    }
    if (timeFade > 0.0f) timeFade = std::max(0.0f, timeFade - kFadeSpeed * dt);
}

void CameraMove::ClassicPlacement(float dt) {
    ReturnTurnOffset(dt);
    // An angle given as 355 instead of -5 does no harm, since the sine repeats after 360. When the
    // following is switched off, the last pitch stays until SetAngle.
    if (isFollowPitch) backwardUp = BackwardUp(target->eulerAngles().x + AngleDefault);
    currentRotation = ViewRotation();
    direction = currentRotation * backwardUp;
    targetPosition =
        target->position() + engine::Vector3::up() * UpDefault + target->right() * RightDefault;
    distanceFromheli = distance;
    normalCam = {targetPosition.x + direction.x * distance, currentHeight,
                 targetPosition.z + direction.z * distance};
    // Taken afresh from the two points, because the lagging height tilts this line away from
    // `direction`.
    newDirection = (normalCam - targetPosition).normalized();
    ApplyObstruction(dt);
    LookAtFromHere(targetPosition);
}

void CameraMove::ReturnTurnOffset(float dt) {
    if (!isRetourAngleNormal || !isRotation) return;
    const bool settled = std::fabs(rotateView.x) <= kReturnDeadBand &&
                         std::fabs(rotateView.y) <= kReturnDeadBand &&
                         std::fabs(rotateView.z) <= kReturnDeadBand;
    // Damping only creeps towards zero, so a small remainder is dropped and the work stops until
    // the next setRotate. The opening swing of -110 degrees returns by this same route.
    if (settled) {
        rotateView = {};
        isRotation = false;
        return;
    }
    rotateView = engine::smoothDamp(rotateView, engine::Vector3{}, velocity, kReturnSmoothTime,
                                    kReturnMaxSpeed, dt);
}

// Snaps in to whatever blocks the view at once, eases back out at `dezoom`.
void CameraMove::ApplyObstruction(float dt) {
    // A camera on the look-at point has no line of sight to test.
    if (newDirection == engine::Vector3{} || distanceFromheli <= 0.0f) {
        thisTransform->setPosition(normalCam);
        return;
    }
    const float easeOut = dezoom * dt;
    if (engine::Physics::sphereCast(targetPosition, radiusCam, newDirection, hit, distanceFromheli,
                                    layerMask)) {
        // From 4 m, with 0.05 m of easing in this step, an obstacle at 3 m brings the camera to 3
        // at once, while one at 6 m lets it out only to 4.05.
        currentDistance =
            hit.distance > currentDistance + easeOut ? currentDistance + easeOut : hit.distance;
    } else if (currentDistance >= distanceFromheli) {
        // The full view uses normalCam itself: with the height lagging, its true distance can
        // differ from currentDistance.
        thisTransform->setPosition(normalCam);
        return;
    } else {
        currentDistance = std::min(currentDistance + easeOut, distanceFromheli);
    }
    thisTransform->setPosition(targetPosition + newDirection * currentDistance);
}

void CameraMove::ClassicRotation() {
    currentRotation = ViewRotation();
    direction = currentRotation * backwardUp;
    // Only the height of this point matters, as the goal for the damping below; the next placement
    // overwrites the rest.
    normalCam = targetPosition + direction * distance;
    const float targetYaw = target->eulerAngles().y;
    if (DynamicCam) {
        // Closes a fixed share of the gap per step: at 0.13, a gap of 90 degrees shrinks to 78.3
        // and then to about 68.1. The angle version goes the short way round through 360.
        currentRotationAngle = engine::lerpAngle(currentRotationAngle, targetYaw, rotationDamping);
        currentHeight = engine::lerp(currentHeight, normalCam.y, heightDamping);
    } else {
        currentRotationAngle = targetYaw;
        currentHeight = normalCam.y;
    }
}

engine::Quaternion CameraMove::ViewRotation() const {
    return engine::Quaternion::euler(rotateView.x, currentRotationAngle + rotateView.y,
                                     rotateView.z);
}

void CameraMove::FlyDetached(float dt) {
    if (!thisTransform) return;
    distDecroching += dt;
    // Moves at half the length of the direction per second: a length of 4 gives 2 m a second,
    // about 50 m in 25 seconds. After that the camera hangs still but keeps looking at its point.
    if (distDecroching < kDetachedFlightSeconds) decrochePos += decrocheDir * dt * 0.5f;
    thisTransform->setPosition(decrochePos);
    LookAtFromHere(decrocheView);
}

// A roadside view: the camera waits at a chosen point and zooms in as the
// target drives off, with a sound as the zoom passes its two marks.
void CameraMove::FreeView() {
    float away = Utils::DistanceFast(target->position(), thisTransform->position());
    if (away > kFreeViewRefreshDistance) {
        ChooseFreePosition();
        // Measured again from the new point, or this step's zoom would still use the old, far
        // distance.
        away = Utils::DistanceFast(target->position(), cameraFreePos);
    }
    // Narrows from 60 to 8 degrees over a distance of 180: 34 degrees at 90, and 8 from 180 on.
    const float fieldOfView =
        engine::clamp(engine::lerp(kFieldOfView, kFreeViewNarrowest, away / kFreeViewZoomDistance),
                      kFreeViewNarrowest, kFieldOfView);
    if (engine::Camera* lens = engine::Camera::main()) lens->setFieldOfView(fieldOfView);
    // Each flag is armed on one side of its mark and spent on the other, so the sound plays once
    // per crossing instead of in every step.
    if (fieldOfView < kDezoomSoundAbove) playDeZoom = true;
    if (fieldOfView > kZoomSoundBelow) playZoom = true;
    auto* sound = getComponent<engine::AudioSource>();
    if (fieldOfView < kZoomSoundBelow && playZoom) {
        playZoom = false;
        if (sound) sound->play();
    }
    if (fieldOfView > kDezoomSoundAbove && playDeZoom) {
        playDeZoom = false;
        if (sound) sound->play();
    }
    thisTransform->setPosition(cameraFreePos);
    LookAtFromHere(target->position());
}

void CameraMove::ChooseFreePosition() {
    if (!target) return;
    const int s1 = Utils::nbRandomSens();
    const int s2 = Utils::nbRandomSens();
    const int c = Utils::nbRandom(0, 4);
    const int d = Utils::nbRandom(0, 9);
    const int e = Utils::nbRandom(0, 9);
    cameraFreePos = target->position() + engine::Vector3::up() * static_cast<float>(5 + c) +
                    target->forward() * static_cast<float>(s1 * (5 + d)) +
                    target->right() * static_cast<float>(s2 * (5 + e));
    // A new point lies near the target, where the view is wide, so only the zoom-in mark is still
    // ahead.
    playZoom = true;
    playDeZoom = false;
}

// Looking at the point the camera stands on has no direction: the view stays.
void CameraMove::LookAtFromHere(engine::Vector3 point) {
    if ((point - thisTransform->position()).sqrMagnitude() <= engine::kEpsilon) return;
    thisTransform->lookAt(point);
}

void CameraMove::setRotate(engine::Vector3 rotate) {
    rotateView += rotate;
    // Turns add up, so the floor applies to the sum: an offset of -15 turned by another -10 stops
    // at -22.
    if (ModeAngle == kClassic) rotateView.x = std::max(rotateView.x, minAngle);
    isRotation = true;
}

void CameraMove::setResetView(bool b) {
    isRetourAngleNormal = b;
}

void CameraMove::ChangeAngleCam(int mode) {
    ModeAngle = mode;
    // Each known mode resets the field of view, because the free mode leaves it at whatever zoom
    // it had reached.
    switch (mode) {
        case kClassic:
            SetLens(kNearClip, true, kFieldOfView);
            break;
        case kInterior:
            SetLens(kInteriorNearClip, false, kFieldOfView);
            break;
        case kFree:
            SetLens(kNearClip, true, kFieldOfView);
            ChooseFreePosition();
            break;
        // An unknown mode is still stored, so the camera is no longer placed, but the lens keeps
        // its values.
        default:
            break;
    }
}

void CameraMove::SetAngle(float angleY) {
    AngleDefault = angleY;
    backwardUp = BackwardUp(angleY);
}

void CameraMove::DecrocheAndGo(engine::Vector3 pos, engine::Vector3 view,
                               engine::Vector3 Direction) {
    isDecroching = true;
    decrochePos = pos;
    decrocheView = view;
    decrocheDir = Direction;
    distDecroching = 0.0f;
    // The sine of pi / 2 is 1, so the fade starts opaque and covers the jump to the flight's first
    // point.
    timeFade = engine::kPi / 2.0f;
}

void CameraMove::SetFade() {
    timeFade = engine::kPi / 2.0f;
}

void CameraMove::StopDecroche(bool fade) {
    // The classic view resumes from the heading and height it had before the flight and damps from
    // there, which a fade can cover.
    isDecroching = false;
    if (fade) timeFade = engine::kPi / 2.0f;
}

float CameraMove::fadeAlpha() const {
    // The sine holds the picture dark at first and clears it faster later: halfway through, the
    // opacity is still about 0.71.
    return timeFade > 0.0f ? std::sin(timeFade) : 0.0f;
}

void CameraMove::onGui() {
    if (timeFade <= 0.0f || !fadeTexture) return;
    const engine::Screen& screen = engine::screen();
    engine::gui().drawTexture(
        {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())},
        fadeTexture, {1.0f, 1.0f, 1.0f, fadeAlpha()});
}
