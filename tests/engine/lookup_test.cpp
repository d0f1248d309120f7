/*
 * Checks component and object lookups while the scene around them changes. The helper types join a
 * behaviour with a second base, so a lookup by that base has to return an adjusted pointer rather
 * than the start of the component. The component tests repeat their queries in rounds, which holds
 * a later answer to the same result as the first one. The scene tests change activity, parents and
 * lifetime between queries, or replace the whole engine.
 */
#include "engine_fixture.h"

#include <utility>
#include <vector>

namespace engine::testing {
namespace {

struct Listener {
    virtual ~Listener() = default;
    virtual int heard() const = 0;
};

// A second base puts the listener part at an offset inside the object.
struct Hearing : Behaviour, Listener {
    int value = 7;
    int heard() const override { return value; }
};

struct Deaf : Behaviour {};

TEST_F(EngineTest, RepeatedLookupsKeepFindingTheRightPartOfEachComponent) {
    GameObject& object = createObject("a");
    object.addComponent<Deaf>();
    Hearing& hearing = object.addComponent<Hearing>();
    GameObject& other = createObject("b");
    other.addComponent<Deaf>();
    for (int round = 0; round < 3; ++round) {
        Listener* listener = object.getComponent<Listener>();
        // The cast moves the address to the listener base, so this fails if a lookup hands back
        // the start of the object. It is an ASSERT because the next line dereferences the pointer.
        ASSERT_EQ(listener, static_cast<Listener*>(&hearing));
        EXPECT_EQ(listener->heard(), 7);
        EXPECT_EQ(object.getComponent<Hearing>(), &hearing);
        EXPECT_EQ(other.getComponent<Listener>(), nullptr);
        EXPECT_EQ(object.getComponents<Behaviour>().size(), 2u);
    }
}

// Many concrete types, so the remembered answers outgrow their first table.
template <int N>
struct Numbered : Behaviour, Listener {
    int heard() const override { return N; }
};

template <int... N>
void addNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    (object.addComponent<Numbered<N>>(), ...);
}

TEST_F(EngineTest, CastsStayRightForAHundredConcreteTypes) {
    GameObject& object = createObject("many");
    addNumbered(object, std::make_integer_sequence<int, 100>{});
    object.addComponent<Deaf>();
    for (int round = 0; round < 2; ++round) {
        const std::vector<Listener*> listeners = object.getComponents<Listener>();
        ASSERT_EQ(listeners.size(), 100u);
        // The fold adds Numbered<0> to Numbered<99> from left to right and the lookup keeps that
        // order, so the listener at index i must answer i.
        for (int i = 0; i < 100; ++i) EXPECT_EQ(listeners[static_cast<std::size_t>(i)]->heard(), i);
        EXPECT_EQ(object.getComponents<Behaviour>().size(), 101u);
        EXPECT_EQ(object.getComponent<Numbered<57>>()->heard(), 57);
        EXPECT_NE(object.getComponent<Deaf>(), nullptr);
    }
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(EngineTest, LookupsSeeEveryChangeOfTheScene) {
    EXPECT_EQ(findFirstObjectOfType<Hearing>(), nullptr);
    GameObject& first = createObject("first");
    Hearing& heard = first.addComponent<Hearing>();
    EXPECT_EQ(findFirstObjectOfType<Listener>(), &heard);
    GameObject& second = createObject("second");
    second.addComponent<Hearing>();
    EXPECT_EQ(findObjectsOfType<Hearing>().size(), 2u);
    first.setActive(false);
    EXPECT_EQ(findObjectsOfType<Hearing>().size(), 1u);
    GameObject& parent = createObject("parent");
    parent.setActive(false);
    // The second object is not switched off itself; its new, inactive parent is what hides it from
    // the search.
    second.transform().setParent(&parent.transform());
    EXPECT_TRUE(findObjectsOfType<Hearing>().empty());
    // Once active again, the first object could be found, so the empty result below comes from
    // destroy alone, with no frame in between.
    first.setActive(true);
    destroy(first);
    EXPECT_TRUE(findObjectsOfType<Hearing>().empty());
}

TEST(EngineLookups, ANewEngineDoesNotSeeTheLastOnesObjects) {
    {
        // The inner scope ends this engine, with its object still in it, before the next one is
        // built.
        Engine engine;
        createObject("a").addComponent<Hearing>();
        EXPECT_NE(findFirstObjectOfType<Hearing>(), nullptr);
    }
    Engine engine;
    EXPECT_EQ(findFirstObjectOfType<Hearing>(), nullptr);
}

}  // namespace
}  // namespace engine::testing
