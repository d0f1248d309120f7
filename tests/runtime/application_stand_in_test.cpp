#include "runtime/device/application_stand_in.h"

#include <gtest/gtest.h>

#include "platform/engine/objects.h"
#include "support/game_test.h"

namespace {

struct PauseListener : engine::Behaviour {
    std::vector<bool> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

class ApplicationStandInTest : public testing_support::GameTest {};

TEST_F(ApplicationStandInTest, PauseAndResumeReachRunningBehavioursOncePerChange) {
    auto& listener = engine::createObject("Listener").addComponent<PauseListener>();
    auto& disabled = engine::createObject("Disabled").addComponent<PauseListener>();
    disabled.setEnabled(false);

    services.application.pause();
    services.application.pause();
    // The second pause changed nothing, so this resume adds the second entry: heard ends as {true,
    // false}, not {true, true, false}.
    services.application.resume();

    EXPECT_EQ(listener.heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(disabled.heard.empty());
    EXPECT_FALSE(services.application.paused());
}

TEST_F(ApplicationStandInTest, QuitIsRecordedForTheHostToActOn) {
    EXPECT_FALSE(services.application.quitRequested());
    engine::application().quit();
    EXPECT_TRUE(services.application.quitRequested());
    EXPECT_EQ(engine::application().identifier(), "com.studio.drivegame");
}

}  // namespace
