/*
 * Tests a constraint that turns its object towards a weighted mean of source positions. Sources
 * are added first, the constraint is switched on, and a frame must run before the rotation
 * changes. The second test checks that a destroyed source or a wrong index leaves things as they
 * were.
 */
#include "platform/rendering/look_at_constraint.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "math/near.h"
#include "runtime/engine/log_capture.h"

namespace engine::testing {
namespace {

class LookAt : public EngineTest {
  protected:
    // Must stay above the constraint, whose initialiser uses it; members are initialised in
    // declaration order.
    GameObject& camera = createObject("camera");
    LookAtConstraint& constraint = camera.addComponent<LookAtConstraint>();
    Transform& pointAt(Vector3 position) {
        Transform& point = createObject("point").transform();
        point.setPosition(position);
        return point;
    }
};

TEST_F(LookAt, FacesTheWeightedMeanOfItsSourcesOnceActive) {
    constraint.addSource({pointAt({10, 0, 0}), 1.0f});
    constraint.addSource({pointAt({0, 0, 10}), 3.0f});
    frames(1);
    EXPECT_TRUE(test::near(camera.transform().forward(), Vector3::forward())) << "inactive";

    constraint.setConstraintActive(true);
    frames(1);
    // The mean is (1 * (10, 0, 0) + 3 * (0, 0, 10)) / 4 = (2.5, 0, 7.5). Checking the right vector
    // as well rules out any roll about that direction.
    EXPECT_TRUE(test::near(camera.transform().forward(), Vector3{2.5f, 0, 7.5f}.normalized()));
    EXPECT_TRUE(test::near(camera.transform().right(), Vector3{7.5f, 0, -2.5f}.normalized()));

    constraint.removeSource(1);
    frames(1);
    // With index 1 gone, the source at (10, 0, 0) remains and the object faces +x.
    EXPECT_TRUE(test::near(camera.transform().forward(), Vector3::right()));
}

TEST_F(LookAt, GoneSourcesAndBadIndicesChangeNothing) {
    GameObject& target = createObject("target");
    target.transform().setPosition({0, 10, 10});
    constraint.addSource({target.transform(), 1.0f});
    constraint.setConstraintActive(true);
    frames(1);
    // The target is 45 degrees up, so this differs from the starting rotation and a reset to it
    // would be noticed.
    const Quaternion facing = camera.transform().rotation();

    destroyImmediate(target);
    frames(1);
    EXPECT_TRUE(test::sameRotation(camera.transform().rotation(), facing));

    LogCapture log;
    // Indices start at 0, so 1 is the first invalid one with a single entry. That entry is still
    // counted although its target has been destroyed.
    constraint.removeSource(1);
    EXPECT_EQ(constraint.sourceCount(), 1u);
    EXPECT_TRUE(log.contains("LookAtConstraint on 'camera': no source 1 among 1"));
}

}  // namespace
}  // namespace engine::testing
