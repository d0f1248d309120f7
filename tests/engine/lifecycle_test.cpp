/*
 * Pins down the order in which the engine calls a behaviour's hooks, and when objects come into
 * being, can be found and disappear. A table of short scripts runs against a fresh engine each
 * time, with a probe writing its hooks into a journal that is compared whole, so an extra hook
 * fails as surely as a missing one. Separate tests cover scene builders, templates, references,
 * objects spawned in mid-frame and lookups.
 */
#include <functional>

#include "engine_fixture.h"
#include "platform/engine/time.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Acts on a fresh engine; the probe's hooks land in the journal.
    std::function<void(Engine&, Journal&)> act;
    Journal expected;
};

// One frame of a running probe; the clock steps 0.02 s so exactly one physics step falls due.
const Journal kOneFrame = {"probe:physics", "probe:update", "probe:late", "probe:gui"};

// Joins the pieces in order, so that a case can put the four hooks of a full frame between its own
// entries.
Journal concat(std::initializer_list<Journal> parts) {
    Journal all;
    for (const Journal& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Built at start-up from kOneFrame, which has to stay above it: within one source file such
// constants are initialised from top to bottom.
const LifecycleCase kCases[] = {
    {"CreatedActive",
     [](Engine& e, Journal& j) {
         createObject("a").addComponent<Probe>(&j);
         e.advance(0.02);
     },
     concat({{"probe:create", "probe:enable", "probe:start"}, kOneFrame})},
    {"AddedToInactiveObjectWaitsForActivation",
     [](Engine& e, Journal& j) {
         GameObject& object = createObject("a");
         // Inactive before the probe is added, so not even create runs; the marker pushed later
         // proves it by coming first.
         object.setActive(false);
         object.addComponent<Probe>(&j);
         e.advance(0.02);
         j.push_back("activate");
         object.setActive(true);
         e.advance(0.02);
     },
     concat({{"activate", "probe:create", "probe:enable", "probe:start"}, kOneFrame})},
    {"DisabledBehaviourIsCreatedButNeitherEnabledNorStarted",
     [](Engine& e, Journal& j) {
         GameObject& object = createObject("a");
         object.setActive(false);
         // Switched off before the object becomes active, so activation creates it but goes no
         // further.
         object.addComponent<Probe>(&j).setEnabled(false);
         object.setActive(true);
         e.advance(0.02);
     },
     {"probe:create"}},
    {"ParentDeactivationDisablesChildAndReactivationDoesNotRestart",
     [](Engine& e, Journal& j) {
         GameObject& parent = createObject("parent");
         createObject("child", &parent.transform()).addComponent<Probe>(&j);
         e.advance(0.02);
         parent.setActive(false);
         // Adds nothing to the journal: an inactive parent silences its child for the whole frame.
         e.advance(0.02);
         parent.setActive(true);
         e.advance(0.02);
     },
     concat({{"probe:create", "probe:enable", "probe:start"},
             kOneFrame,
             {"probe:disable", "probe:enable"},
             kOneFrame})},
    {"DestroyWaitsForTheEndOfTheFrame",
     [](Engine& e, Journal& j) {
         GameObject& object = createObject("a");
         object.addComponent<Probe>(&j);
         e.advance(0.02);
         // Only marks the object. It still runs the whole next frame and is disabled and destroyed
         // at the end of it, so the last advance finds nothing left to call.
         destroy(object);
         j.push_back("requested");
         e.advance(0.02);
         e.advance(0.02);
     },
     concat({{"probe:create", "probe:enable", "probe:start"},
             kOneFrame,
             {"requested"},
             kOneFrame,
             {"probe:disable", "probe:destroy"}})},
    {"DestroyImmediateRunsHooksAtOnce",
     [](Engine& e, Journal& j) {
         GameObject& object = createObject("a");
         object.addComponent<Probe>(&j);
         // No frame has passed yet, so start is missing from the expected list.
         destroyImmediate(object);
         j.push_back("returned");
         e.advance(0.02);
     },
     {"probe:create", "probe:enable", "probe:disable", "probe:destroy", "returned"}},
    {"NoPhysicsStepWhileTimeScaleIsZero",
     [](Engine& e, Journal& j) {
         createObject("a").addComponent<Probe>(&j);
         // Stops the physics step alone; update, late update and gui still run.
         Time::setTimeScale(0);
         e.advance(0.02);
     },
     {"probe:create", "probe:enable", "probe:start", "probe:update", "probe:late", "probe:gui"}},
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksFireInEngineOrder) {
    Journal journal;  // outlives the engine, whose shutdown still runs hooks
    Engine engine;
    GetParam().act(engine, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Engine, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EngineTest, SceneBuilderFieldsAreInPlaceAtCreation) {
    Probe* probe = nullptr;
    engine.registerScene("Level", [&] {
        probe = &createObject("a").addComponent<Probe>(&journal);
        probe->setInBuilder = 7;
    });
    scenes::loadAsync("Level");
    frames(1);
    ASSERT_NE(probe, nullptr);
    // The default of -1 would mean that create never ran, and 0 that it ran before the builder had
    // set the field.
    EXPECT_EQ(probe->seenAtCreate, 7);
    EXPECT_EQ(scenes::active().name(), "Level");
}

TEST_F(EngineTest, TemplateFieldsAreInPlaceAtCreationAndPoseIsApplied) {
    Probe* probe = nullptr;
    const Template prefab{"Crate", [&](GameObject& root) {
                              probe = &root.addComponent<Probe>(&journal);
                              probe->setInBuilder = 3;
                          }};
    GameObject& crate = instantiate(prefab, Vector3{1, 2, 3}, Quaternion::euler(0, 90, 0));
    // No frame is stepped here: the create hook has already run when instantiate returns, after
    // the template filled in its fields.
    EXPECT_EQ(probe->seenAtCreate, 3);
    EXPECT_EQ(crate.transform().position(), (Vector3{1, 2, 3}));
    // A yaw of 90 degrees turns forward from +z to +x.
    EXPECT_NEAR(crate.transform().forward().x, 1.0f, 1e-5f);
}

TEST_F(EngineTest, RefReadsNullOnceTheObjectIsDestroyed) {
    GameObject& object = createObject("a");
    Ref<GameObject> ref(object);
    destroy(object);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, ObjectsCreatedDuringAFrameStartInTheNextPhaseThatStarts) {
    struct Spawner : Behaviour {
        Journal* journal;
        explicit Spawner(Journal* j) : journal(j) {}
        void onUpdate() override {
            // Tests for one exact frame, so a single object is spawned however long the engine
            // runs.
            if (Time::frameCount() == 2) createObject("late").addComponent<Probe>(journal, "late");
        }
    };
    createObject("spawner").addComponent<Spawner>(&journal);
    frames(2);
    ASSERT_GE(journal.size(), 2u);
    // The spawner writes nothing itself, so the journal begins with the new object's hooks. Create
    // and enable run inside the spawning update, but its own update has to wait for the next
    // frame.
    EXPECT_EQ(journal[0], "late:create");
    EXPECT_EQ(journal[1], "late:enable");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:update"), 0);
    frames(1);
    // Counts the hook without fixing the frame it fell in, since start may already have run in a
    // later phase of the spawning frame.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:start"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late:update"), 1);
}

TEST_F(EngineTest, LookupsSkipInactiveAndIncludeSurvivors) {
    struct Marker : Behaviour {};
    GameObject& hidden = createObject("hidden");
    hidden.addComponent<Marker>();
    hidden.setActive(false);
    // The one marker so far sits on an inactive object, so the search comes back empty.
    EXPECT_EQ(findFirstObjectOfType<Marker>(), nullptr);
    GameObject& kept = createObject("kept");
    kept.setTag("SoundManager");
    Marker& marker = kept.addComponent<Marker>();
    keepAcrossSceneLoads(kept);
    EXPECT_EQ(findFirstObjectOfType<Marker>(), &marker);
    EXPECT_EQ(findWithTag("SoundManager"), &kept);
    EXPECT_EQ(findByName("hidden"), nullptr);
    // The search begins with the object itself, which has no children here.
    EXPECT_EQ(kept.getComponentInChildren<Marker>(), &marker);
}

}  // namespace
}  // namespace engine::testing
