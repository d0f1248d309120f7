#pragma once

#include <string>

namespace engine {

// How the simulated consent service answers.
struct ConsentSettings {
    enum class Region { EEA, Other };
    enum class Answer { Accept, Decline };
    // Which step fails with an error: none, the information update, the form's load, its show.
    enum class Failure { None, Update, Load, Show };

    // Where the device is, unless the request's debug geography says otherwise.
    Region region = Region::EEA;
    // The publisher has a form set up for the game.
    bool formAvailable = true;
    // Real time from each request (update, load) to its answer.
    int latencyMs = 250;
    // How long the player takes to answer a shown form, and what they choose.
    double answerSeconds = 2.0;
    Answer answer = Answer::Accept;
    Failure failure = Failure::None;
};

}  // namespace engine
