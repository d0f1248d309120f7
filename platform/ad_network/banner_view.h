#pragma once

#include <functional>
#include <string>

#include "platform/ad_network/ad_types.h"

namespace adnet {

// Handlers of a banner view, on the network's threads like every network
// callback (see ad_network.h). A load ends in loaded or loadFailed; a loaded
// banner records one impression (and its paid value) the first time it is on
// screen, and may be clicked, which opens and later closes full-screen content.
struct BannerViewEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> loadFailed;
    std::function<void(const AdValue&)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> fullScreenContentOpened;
    std::function<void()> fullScreenContentClosed;
};

// A banner view: a rectangle of the screen that shows the ad its last load
// brought. A new view is visible, as the network makes it, and blank until a
// load brings an ad; a view shown before its ad has arrived stays blank until
// then. Every operation may be called
// from any thread, from inside the view's own handlers too; a destroyed view
// ignores them all and raises no more events.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual std::string adUnitId() const = 0;
    virtual AdSize size() const = 0;
    virtual ResponseInfo responseInfo() const = 0;
    virtual void setEvents(BannerViewEvents events) = 0;
    // Asks for a new ad; a load still under way is replaced by this one.
    virtual void load(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void setPosition(AdPosition position) = 0;
    virtual void destroy() = 0;

    // What is on screen, for tests and for whoever draws the screen.
    virtual bool isVisible() const = 0;
    virtual bool hasAd() const = 0;
    virtual AdPosition position() const = 0;
    virtual bool isDestroyed() const = 0;
};

}  // namespace adnet
