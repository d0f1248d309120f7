#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameplay/FW_LevelProperties.h"
#include "platform/engine/async.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/transform.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/material.h"
#include "platform/rendering/particle_system.h"
#include "platform/vehicle/chase_camera.h"

class DriftCanvasManager;
class OpenWorldManager;

// Builds the session of the gameplay scene from the stored choices: the open
// world in free mode, or the chosen level of list 0, with the chosen vehicle and
// the walking character at their start points. Also owns the scene's look
// switches and the scrolling texture of the vehicles' effect materials.
class LevelManager : public engine::Behaviour {
  public:
    static engine::Ref<LevelManager> instace;

    // Level roots; level N uses entry N - 1.
    std::vector<engine::Ref<engine::GameObject>> Levels;
    // The garage's vehicles, by stored vehicle index.
    std::vector<engine::Ref<engine::GameObject>> Players;
    engine::Ref<engine::GameObject> SelectedPlayer;
    engine::Ref<engine::GameObject> TpsPlayer;
    engine::Ref<engine::GameObject> FreeMode;
    int CurrentLevel = 0;
    engine::Ref<FW_LevelProperties> CurrentLevelProperties;
    // Coins picked up in the level, added to the reward by the result panel.
    int coinsCounter = 0;

    // The navigation-marker canvas, shown and hidden with the HUD.
    engine::Ref<engine::GameObject> canvashud;
    // The vehicle controller's chase camera.
    engine::Ref<engine::ChaseCamera> vehicleCamera;
    engine::Ref<engine::Camera> Tpscamera;
    engine::Ref<::OpenWorldManager> OpenWorldManager;
    // The scene's drift display, which each vehicle's drift detector takes when
    // it has none of its own.
    engine::Ref<DriftCanvasManager> driftCanvasManagerNow;

    engine::Ref<engine::ParticleSystem> snowParticleSystem;
    std::shared_ptr<engine::Material> daySkybox;
    std::shared_ptr<engine::Material> nightSkybox;
    engine::Ref<engine::GameObject> directionalLight_Night;
    engine::Ref<engine::GameObject> DirectionLight_Day;

    std::vector<std::shared_ptr<engine::Material>> CarEffect;
    // Scroll speed in texture units per second.
    float multiplaxer = 0.0f;
    // Accumulated scroll; left unwrapped.
    float offset = 0.0f;

    // The character and the third-person camera go to the first point, the
    // vehicle to the second (position and rotation each).
    void SetTransform(const engine::Transform* playerposition, const engine::Transform* defulcar);
    // Bound to scene controls; the night look comes with snow.
    void DAy();
    void Night();
    // Lifts the vehicle in use upright (bound to a scene control).
    void RestCar();

  protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

  private:
    engine::Async StartSession();
    engine::Routine ShowObjectiveAfterStart();
    void PlaceInOpenWorld();
    bool PlaceInLevel();
    void ReadySelectedPlayer();
    void HideParkedMarker();
    engine::Ref<engine::GameObject> StoredVehicle() const;
    std::optional<int> StoredLevelIndex() const;
};
