#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ads/Fw_MainThread.h"
#include "platform/ad_network/ad_network.h"
#include "platform/engine/object.h"

namespace Fennwick_Mediation {

// What a format writes about the end of a load, and through which channel.
struct Fw_LoadLines {
    void (*write)(const std::string& line);
    const char* failed;   // followed by the error's text
    const char* loaded;   // followed by the response description
    const char* neither;  // an answer with neither ad nor error
};

// A load callback: where the network answers it writes the outcome's line;
// then, on the main thread, it hands `answered` the owner, the ad (none after
// an error or an empty answer) and whether an error was reported.
template <class Ad, class Owner, class Answered>
adnet::LoadCallback<Ad> Fw_LoadAnswer(engine::Ref<Owner> owner, Fw_LoadLines lines,
                                      Answered answered) {
    return [owner = std::move(owner), lines, answered](std::shared_ptr<Ad> ad,
                                                       std::optional<adnet::AdError> error) {
        if (error) {
            lines.write(lines.failed + error->message);
            ad = nullptr;
        } else if (ad) {
            lines.write(lines.loaded + ad->responseInfo().description());
        } else {
            lines.write(lines.neither);
        }
        onMainThread(owner, [ad, answered, reported = error.has_value()](Owner& self) {
            answered(self, ad, reported);
        });
    };
}

}  // namespace Fennwick_Mediation
