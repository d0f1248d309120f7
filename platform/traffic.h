#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics.h"

namespace engine {

// A closed loop of waypoints that traffic drives round in order; the last one
// leads back to the first.
class TrafficRoute : public Component {
  public:
    std::vector<Vector3> waypoints;  // world positions on the road

    // The waypoint nearest to a point (0 for an empty route).
    std::size_t nearest(Vector3 point) const;
    std::size_t next(std::size_t index) const;
};

// A traffic car's driver: picks the waypoint to head for and the speed to drive
// at, slowing for sharp turns and for anything in its path (a ray ahead), down
// to a stop short of it.
class TrafficDriverAI : public Behaviour {
  public:
    Ref<TrafficRoute> route;
    float cruiseSpeed = 10.0f;    // metres per second
    float waypointRadius = 4.0f;  // a waypoint this close counts as reached
    float lookAhead = 15.0f;      // metres watched ahead for obstacles
    float safeDistance = 5.0f;    // stops this far short of one
    float eyeHeight = 0.8f;       // the watching ray's height above the car's origin
    int obstacleMask = layers::kDefaultRaycastLayers;

    // Heads for the route's waypoint nearest the car, or the one after it when
    // that one is behind (done on the first step, and when a car rejoins).
    void rejoin();
    std::size_t targetWaypoint() const { return target_; }
    Vector3 targetPoint() const;
    float desiredSpeed() const { return desiredSpeed_; }
    // Held almost to a stop by something ahead.
    bool blocked() const { return blocked_; }

  protected:
    void onPhysicsStep() override;

  private:
    float obstacleFactor();

    std::size_t target_ = 0;
    bool joined_ = false;
    float desiredSpeed_ = 0.0f;
    bool blocked_ = false;
};

// A traffic car's motor: moves its kinematic body where its driver AI points, at
// the speed it asks, turning at a limited rate and keeping to the ground below.
// Without a running driver AI it brakes to a stop. Knocked loose (its body made
// dynamic, by a crash say), it leaves the car to the physics until it has stood
// still and upright for restTime, then makes the body kinematic again and rejoins
// the route.
class TrafficCar : public Behaviour {
  public:
    float acceleration = 3.0f;  // metres per second squared
    float braking = 6.0f;
    float turnRate = 60.0f;  // degrees per second
    float restTime = 2.0f;   // seconds

    float speed() const { return speed_; }

  protected:
    void onPhysicsStep() override;

  private:
    void drive(float step);
    void waitToRejoin(float step);

    float speed_ = 0.0f;
    float resting_ = 0.0f;
};

// Keeps a knocked-loose traffic car on its wheels: while its body is dynamic it
// turns it back towards upright, harder the more it leans.
class AntiRollBar : public Behaviour {
  public:
    float strength = 12.0f;  // angular acceleration per radian of lean
    float damping = 3.0f;    // per second, against the rolling and pitching speed

  protected:
    void onPhysicsStep() override;
};

}  // namespace engine
