#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/objects.h"
#include "runtime/engine/engine.h"

namespace engine::testing {

// A fresh engine on its own virtual clock, 60 frames per second.
class EngineTest : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.advance(kFrame);
    }
    void seconds(double s) { engine.runFor(s, kFrame); }

    // Declared before the engine: shutting the engine down still runs hooks.
    std::vector<std::string> journal;
    Engine engine;
};

// Records every lifecycle hook into a shared list, as "name:hook".
class Probe : public Behaviour {
  public:
    explicit Probe(std::vector<std::string>* journal, std::string label = "probe")
        : journal_(journal), label_(std::move(label)) {}

    int setInBuilder = 0;
    int seenAtCreate = -1;
    bool recordFrames = true;

  protected:
    void onCreate() override {
        seenAtCreate = setInBuilder;
        note("create");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { noteFrame("physics"); }
    void onUpdate() override { noteFrame("update"); }
    void onLateUpdate() override { noteFrame("late"); }
    void onGui() override { noteFrame("gui"); }
    void onDestroy() override { note("destroy"); }

  private:
    void note(const char* hook) { journal_->push_back(label_ + ":" + hook); }
    void noteFrame(const char* hook) {
        if (recordFrames) note(hook);
    }

    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace engine::testing
