#include <gtest/gtest.h>

#include <string>

#include "engine/engine_fixture.h"
#include "gameplay/AddRigidbody.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"

namespace engine::testing {
namespace {

// A prop standing 2 m above a floor, in view of one camera, and a kinematic
// vehicle that drives into its trigger on request.
class TopplingProp : public EngineTest {
  protected:
    static constexpr Vector3 kStart{0, 2, 0};

    TopplingProp() {
        GameObject& floor = createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().setSize({40, 1, 40});

        prop = createObject("Cone");
        prop->transform().setPosition(kStart);
        prop->transform().setEulerAngles({0, 30, 0});
        prop->addComponent<BoxCollider>();
        BoxCollider& reach = prop->addComponent<BoxCollider>();
        reach.setTrigger(true);
        reach.setSize({2, 2, 2});
        prop->addComponent<Renderer>();
        prop->addComponent<AddRigidbody>();

        camera = createObject("Camera").addComponent<Camera>();
        camera->transform().setPosition({0, 1, -15});

        vehicle = createObject("Vehicle");
        vehicle->setTag("Vehicle");
        vehicle->addComponent<BoxCollider>();
        vehicle->addComponent<RigidBody>().setKinematic(true);
        away();
        frames(1);
    }

    void knock() {
        vehicle->transform().setPosition(prop->transform().position() + Vector3{1.2f, 0, 0});
        seconds(0.1);
        away();
        seconds(0.1);
    }
    void away() { vehicle->transform().setPosition({30, 0, 30}); }
    int bodies() const { return static_cast<int>(prop->getComponents<RigidBody>().size()); }
    bool atStart() const {
        return distance(prop->transform().position(), kStart) < 1e-4f &&
               angle(prop->transform().rotation(), Quaternion::euler(0, 30, 0)) < 0.01f;
    }

    Ref<GameObject> prop;
    Ref<Camera> camera;
    Ref<GameObject> vehicle;
};

TEST_F(TopplingProp, OnlyThePlayerVehiclesAndAiCarsKnockItOver) {
    struct Case {
        const char* tag;
        bool topples;
    };
    for (const Case& c : {Case{"Player", true}, Case{"Vehicle", true}, Case{"AiCar", true},
                          Case{"TrafficCar", false}, Case{"Untagged", false}}) {
        GameObject& other = createObject(std::string(c.tag) + "Visitor");
        other.setTag(c.tag);
        prop->getComponent<AddRigidbody>()->onTriggerEnter(other.addComponent<BoxCollider>());
        EXPECT_EQ(bodies(), c.topples ? 1 : 0) << c.tag;
        if (RigidBody* body = prop->getComponent<RigidBody>()) {
            EXPECT_EQ(body->mass(), 50.0f);
            destroyImmediate(*body);
        }
    }
}

TEST_F(TopplingProp, ASecondKnockWhileLooseAddsNoBodyAndNoSecondWatch) {
    knock();
    seconds(0.8);
    ASSERT_EQ(bodies(), 1);
    EXPECT_LT(prop->transform().position().y, 1.0f);  // it fell
    knock();
    EXPECT_EQ(bodies(), 1);

    // Out of sight from 3.7 s on: the one watch looks at 3 s and 6 s after the
    // first knock; one started by the second knock would have put it back at 4 s.
    seconds(2.5);
    camera->setEnabled(false);
    seconds(1.5);
    EXPECT_EQ(bodies(), 0);  // removed 5 s after the first knock
    EXPECT_FALSE(atStart());
    seconds(1.0);
    EXPECT_TRUE(atStart());
}

TEST_F(TopplingProp, AFrozenPropIsPutBackOnlyOnceNoCameraSeesItAndCanToppleAgain) {
    knock();
    seconds(5.0);
    EXPECT_EQ(bodies(), 0);
    const Vector3 frozen = prop->transform().position();
    EXPECT_FALSE(atStart());

    seconds(4.0);  // watched at 3 s, 6 s and 9 s, always in view
    EXPECT_EQ(prop->transform().position(), frozen);
    camera->setEnabled(false);
    seconds(3.0);
    EXPECT_TRUE(atStart());

    camera->setEnabled(true);
    knock();
    EXPECT_EQ(bodies(), 1);
}

}  // namespace
}  // namespace engine::testing
