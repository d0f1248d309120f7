/*
 * Covers rendering state that changes by calls or by game time: material slots and keywords,
 * particle systems, and a timeline player. The material test needs no engine, while the others
 * step simulated time through the engine fixture and check the state at chosen moments.
 */
#include "engine/engine_fixture.h"
#include "platform/engine/time.h"
#include "platform/rendering/material.h"
#include "platform/rendering/particle_system.h"
#include "platform/timeline.h"

namespace engine::testing {
namespace {

TEST(Material, TextureSlotsExistOnlyWhereTheShaderDeclaresThem) {
    Material mirror("Mirror", {"_ReflectionTex"});
    auto texture = std::make_shared<Texture>(Texture{"__MirrorReflection7", 256, 256});
    EXPECT_TRUE(mirror.setTexture("_ReflectionTex", texture));
    EXPECT_EQ(mirror.texture("_ReflectionTex"), texture);

    Material plain("Body");
    EXPECT_FALSE(plain.hasProperty("_ReflectionTex"));
    // A slot the shader lacks is refused by the return value, and nothing is stored for a later
    // read.
    EXPECT_FALSE(plain.setTexture("_ReflectionTex", texture));
    EXPECT_EQ(plain.texture("_ReflectionTex"), nullptr);

    plain.setMainTextureOffset({0.0f, 2.5f});
    EXPECT_EQ(plain.mainTextureOffset(), (Vector2{0.0f, 2.5f}));
    plain.enableKeyword("_EMISSION");
    EXPECT_TRUE(plain.isKeywordEnabled("_EMISSION"));
    plain.disableKeyword("_EMISSION");
    // Disabling a keyword that is already off is allowed and changes nothing.
    plain.disableKeyword("_EMISSION");
    EXPECT_FALSE(plain.isKeywordEnabled("_EMISSION"));
}

class Particles : public EngineTest {};

TEST_F(Particles, PlayStopAndChildrenOnGameTime) {
    GameObject& snow = createObject("snow");
    ParticleSystem& parent = snow.addComponent<ParticleSystem>();
    ParticleSystem& flakes =
        createObject("flakes", &snow.transform()).addComponent<ParticleSystem>();
    EXPECT_TRUE(parent.isPlaying());  // plays on awake by default
    // Without an argument the stop reaches child systems too; play(false) below starts the parent
    // alone.
    parent.stop();
    EXPECT_FALSE(flakes.isPlaying());

    parent.settings().rateOverTime = 10.0f;
    parent.settings().startLifetime = 2.0f;
    parent.play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(flakes.isPlaying());
    seconds(1.0);
    // 10 a second for 1 second gives about 10, and none has reached its lifetime of 2 seconds. The
    // tolerance of one allows for frame steps.
    EXPECT_NEAR(static_cast<double>(parent.particleCount()), 10.0, 1.0);
    parent.stop();
    // Particles are now 1.5 to 2.5 seconds old, so the younger ones remain. One more second takes
    // even the last one past 2.
    seconds(1.5);
    EXPECT_GT(parent.particleCount(), 0u);  // those already out live on
    seconds(1.0);
    EXPECT_EQ(parent.particleCount(), 0u);
}

TEST_F(Particles, ANonLoopingSystemStopsAtTheEndOfItsDuration) {
    ParticleSystem& burst = createObject("burst").addComponent<ParticleSystem>();
    burst.settings().looping = false;
    burst.settings().duration = 1.0f;
    burst.play();
    // The two checks fall at 0.9 and 1.1 seconds, on either side of the duration.
    seconds(0.9);
    EXPECT_TRUE(burst.isPlaying());
    seconds(0.2);
    EXPECT_FALSE(burst.isPlaying());
}

class Timeline : public EngineTest {};

TEST_F(Timeline, PlaysOnGameTimeAndStopsAtItsEnd) {
    TimelinePlayer& director = createObject("director").addComponent<TimelinePlayer>();
    director.setDuration(2.0);
    int finished = 0;
    director.finished.addListener([&] { ++finished; });
    director.play();
    seconds(1.0);
    Time::setTimeScale(0);
    // At time scale 0 these 5 seconds add nothing, so the player stays at 1.0 of 2.0. After the
    // scale is restored, 1.1 more seconds bring it past the end.
    seconds(5.0);
    EXPECT_TRUE(director.isPlaying());
    Time::setTimeScale(1);
    seconds(1.1);
    EXPECT_FALSE(director.isPlaying());
    // The listener must be called once, not again on frames after the end.
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace engine::testing
