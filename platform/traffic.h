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

class TrafficCar;

// A traffic car's driver: picks the waypoint to head for and the speed to drive
// at, slowing for sharp turns and for anything in its path (a ray ahead), down
// to a stop short of it. With the road clear it looks ahead every few steps
// only (kClearLookEvery), with something in view at every step. A car on rails
// has its driver plan once a stride, and not look at all.
class TrafficDriverAI : public Behaviour {
  public:
    Ref<TrafficRoute> route;
    float cruiseSpeed = 10.0f;    // metres per second
    float waypointRadius = 4.0f;  // a waypoint this close counts as reached
    float lookAhead = 15.0f;      // metres watched ahead for obstacles
    float safeDistance = 5.0f;    // stops this far short of one
    float eyeHeight = 0.8f;       // the watching ray's height above the car's origin
    int obstacleMask = layers::kDefaultRaycastLayers;

    // Steps between looks along a clear road: at 10 m/s something that comes
    // into view is seen within 0.8 m of travel.
    static constexpr int kClearLookEvery = 5;

    // Heads for the route's waypoint nearest the car, or the one after it when
    // that one is behind (done on the first step, and when a car rejoins).
    void rejoin();
    std::size_t targetWaypoint() const { return target_; }
    Vector3 targetPoint() const;
    float desiredSpeed() const { return desiredSpeed_; }
    // Held almost to a stop by something ahead.
    bool blocked() const { return blocked_; }
    // Picks the waypoint and the speed for the motion to come: at each physics
    // step, or from the car at each stride while it is on rails.
    void plan();

  protected:
    void onPhysicsStep() override;

  private:
    float obstacleFactor();
    float look();

    Ref<TrafficCar> car_;
    std::size_t target_ = 0;
    bool joined_ = false;
    float desiredSpeed_ = 0.0f;
    bool blocked_ = false;
    float factor_ = 1.0f;  // from the last look: 1 clear, down to 0 blocked
    int stepsSinceLook_ = kClearLookEvery;
};

// A traffic car's motor: moves its kinematic body where its driver AI points, at
// the speed it asks, turning at a limited rate and keeping to the ground below
// (a ray down; on level scenery every kFlatGroundEvery steps only, as the
// height there cannot change). Without a running driver AI it brakes to a stop.
// Knocked loose (its body made dynamic, by a crash say), it leaves the car to
// the physics until it has stood still and upright for restTime, then makes
// the body kinematic again and rejoins the route.
//
// On rails: farther than watchDistance from every camera and out of their
// view (looked at every kReviewEvery steps: in that half second nothing
// covers the distance, and the view turns by less than the margin kept round
// the car), a car drives by the same rules without any ray, keeping its height
// and seeing no obstacle, and its body is out of the physics world. Cruising
// along a straight it goes in strides of kRailStride steps (its driver plans
// once, it moves the way of them all at once); turning, speeding up or near a
// waypoint, step by step, so it keeps to the time table of the full model.
// Nobody can tell: the road is the same and nothing there moves but traffic.
// A scene without a camera keeps every car in full.
class TrafficCar : public Behaviour {
  public:
    float acceleration = 3.0f;  // metres per second squared
    float braking = 6.0f;
    float turnRate = 60.0f;       // degrees per second
    float restTime = 2.0f;        // seconds
    float watchDistance = 60.0f;  // metres

    static constexpr int kFlatGroundEvery = 8;
    static constexpr int kReviewEvery = 25;
    static constexpr int kRailStride = 5;

    float speed() const { return speed_; }
    bool onRails() const { return onRails_; }

  protected:
    void onPhysicsStep() override;
    void onDisable() override;

  private:
    void drive(RigidBody& body, float step);
    void move(RigidBody& body, float step);
    bool canStride() const;
    void waitToRejoin(RigidBody& body, float step);
    void review(RigidBody& body);
    void leaveRails();
    bool groundDue();
    void followGround(Vector3& position, const RigidBody& body);

    Ref<RigidBody> body_;
    Ref<TrafficDriverAI> driver_;
    float speed_ = 0.0f;
    float resting_ = 0.0f;
    bool onRails_ = false;
    int untilReview_ = 0;
    int railSteps_ = 0;        // steps on rails not yet driven
    bool cruising_ = false;    // the last move reached the speed and heading asked for
    bool flatGround_ = false;  // the last ground found was level scenery
    int stepsSinceGround_ = 0;
};

// Keeps a knocked-loose traffic car on its wheels: while its body is dynamic it
// turns it back towards upright, harder the more it leans.
class AntiRollBar : public Behaviour {
  public:
    float strength = 12.0f;  // angular acceleration per radian of lean
    float damping = 3.0f;    // per second, against the rolling and pitching speed

  protected:
    void onPhysicsStep() override;

  private:
    Ref<RigidBody> body_;
};

}  // namespace engine
