/*
 * Wraps what the game receives from an ad network, so that the handlers it registers pass through
 * `counted` on their way in. Loaded ads come back as `Shown` or `Rewarded` and banners as
 * `Banner`; these forward their calls to the inner object and swap in counting handlers when
 * events are set or a rewarded ad is shown. Wrappers and handlers point back to this object
 * without owning it, so it must outlive the ads, the banners and any callback still to come. The
 * callback count and the thread flag are atomic because callbacks may arrive on other threads,
 * while the show tallies belong to the main thread alone.
 */
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/ad_network/ad_network.h"

namespace testing_support {

// An ad network in front of another, for thread tests: it counts every
// callback the network makes to the game (load answers, ad and banner events,
// start-up reports, earned rewards) and notes any that runs on the main
// thread. It also tells the main thread, after the game's own handling, that
// a full-screen show has ended (closed, or failed to open): a marker posted
// behind whatever the game's handlers posted, so when it runs, their work has.
class CountingAdNetwork final : public adnet::AdNetwork {
  public:
    // Construct it on the main thread: the constructing thread's id is the one callbacks are
    // compared with. `inner` is not owned and must outlive this object.
    explicit CountingAdNetwork(adnet::AdNetwork& inner) : inner_(inner) {}

    // Events for which the game set no handler are not included; load answers are counted whether
    // they bring an ad or an error.
    long callbacks() const { return callbacks_; }
    // Also true before any callback has arrived, so it says something only together with a
    // non-zero `callbacks()`.
    bool allOffTheMainThread() const { return !onMainThread_; }
    // Main thread: shows of the format that have ended, and of those the ones
    // that failed to open.
    int showsEnded(adnet::AdFormat format) const { return ended_[index(format)]; }
    // A failed show raises both tallies: after three shows of which one failed to open,
    // `showsEnded` is 3 and `showsFailed` is 1.
    int showsFailed(adnet::AdFormat format) const { return failed_[index(format)]; }

    void initialize(std::function<void(const adnet::InitializationStatus&)> onComplete) override {
        inner_.initialize(counted(std::move(onComplete)));
    }
    std::shared_ptr<adnet::BannerView> createBannerView(const std::string& adUnitId,
                                                        adnet::AdSize size,
                                                        adnet::AdPosition position) override {
        return std::make_shared<Banner>(*this, inner_.createBannerView(adUnitId, size, position));
    }
    void loadInterstitial(const std::string& unit, const adnet::AdRequest& request,
                          adnet::LoadCallback<adnet::InterstitialAd> done) override {
        inner_.loadInterstitial(unit, request,
                                answered<Shown<adnet::InterstitialAd>>(std::move(done)));
    }
    void loadRewarded(const std::string& unit, const adnet::AdRequest& request,
                      adnet::LoadCallback<adnet::RewardedAd> done) override {
        inner_.loadRewarded(unit, request, answered<Rewarded<adnet::RewardedAd>>(std::move(done)));
    }
    void loadRewardedInterstitial(
        const std::string& unit, const adnet::AdRequest& request,
        adnet::LoadCallback<adnet::RewardedInterstitialAd> done) override {
        inner_.loadRewardedInterstitial(
            unit, request, answered<Rewarded<adnet::RewardedInterstitialAd>>(std::move(done)));
    }
    void loadAppOpen(const std::string& unit, const adnet::AdRequest& request,
                     adnet::LoadCallback<adnet::AppOpenAd> done) override {
        inner_.loadAppOpen(unit, request, answered<Shown<adnet::AppOpenAd>>(std::move(done)));
    }
    void runOnMainThread(std::function<void()> work) override {
        // Passed on uncounted: this is work posted to run on the main thread, and counting it
        // would set `onMainThread_`.
        inner_.runOnMainThread(std::move(work));
    }

  private:
    // The enumerator's value is the array slot, so formats must stay within 0 to 4 unless `ended_`
    // and `failed_` grow with them.
    static std::size_t index(adnet::AdFormat format) { return static_cast<std::size_t>(format); }

    void heard() {
        // Counted before the game's handler is called, so the total may include a callback whose
        // handler is still running.
        ++callbacks_;
        // Only ever set, never cleared: one callback on the main thread marks the whole run.
        if (std::this_thread::get_id() == mainThread_) onMainThread_ = true;
    }

    // `handler`, counted; empty stays empty, as the network skips empty handlers.
    template <class... Args>
    std::function<void(Args...)> counted(std::function<void(Args...)> handler) {
        if (!handler) return handler;
        // `Args` comes from the handler's own signature, so a `const X&` parameter stays a
        // reference through the wrapper.
        return [this, handler = std::move(handler)](Args... args) {
            heard();
            handler(args...);
        };
    }

    // Callers name the wrapper `Ad`: `Shown` where `show()` takes nothing, `Rewarded` where it
    // takes a reward handler. `Interface` is deduced from the callback.
    template <class Ad, class Interface>
    adnet::LoadCallback<Interface> answered(adnet::LoadCallback<Interface> done) {
        return [this, done = std::move(done)](std::shared_ptr<Interface> ad,
                                              std::optional<adnet::AdError> error) {
            heard();
            // A failed load must keep its null ad: a wrapper around null would look to the game
            // like a loaded one.
            done(ad ? std::make_shared<Ad>(*this, std::move(ad)) : nullptr, std::move(error));
        };
    }

    adnet::FullScreenAdEvents countedEvents(adnet::AdFormat format,
                                            adnet::FullScreenAdEvents events) {
        const std::size_t slot = index(format);
        auto closed = counted(std::move(events.fullScreenContentClosed));
        // Installed even when the game set no handler, since the end of the show must still be
        // reported; hence the check before calling `closed`. The marker is posted after that call,
        // which puts it behind anything the handler posted.
        events.fullScreenContentClosed = [this, slot, closed] {
            if (closed) closed();
            // Raised on the main thread, where the tallies are read, so plain ints are enough.
            inner_.runOnMainThread([this, slot] { ++ended_[slot]; });
        };
        auto failed = counted(std::move(events.fullScreenContentFailed));
        events.fullScreenContentFailed = [this, slot, failed](const adnet::AdError& error) {
            if (failed) failed(error);
            inner_.runOnMainThread([this, slot] {
                ++ended_[slot];
                ++failed_[slot];
            });
        };
        // The remaining events do not end a show, so they are only counted, and those left empty
        // stay empty.
        events.paid = counted(std::move(events.paid));
        events.impressionRecorded = counted(std::move(events.impressionRecorded));
        events.clicked = counted(std::move(events.clicked));
        events.fullScreenContentOpened = counted(std::move(events.fullScreenContentOpened));
        return events;
    }

    // Common part of the full-screen wrappers: it forwards everything but the events, leaving
    // `show` to the derived classes because its signature differs between formats.
    template <class Interface>
    class Counted : public Interface {
      public:
        Counted(CountingAdNetwork& network, std::shared_ptr<Interface> inner)
            : network_(network), inner_(std::move(inner)) {}
        adnet::AdFormat format() const override { return inner_->format(); }
        std::string adUnitId() const override { return inner_->adUnitId(); }
        adnet::ResponseInfo responseInfo() const override { return inner_->responseInfo(); }
        void setEvents(adnet::FullScreenAdEvents events) override {
            // The format is taken from the inner ad, so its shows land in the right slot without
            // the wrapper storing it.
            inner_->setEvents(network_.countedEvents(inner_->format(), std::move(events)));
        }
        bool canShowAd() const override { return inner_->canShowAd(); }
        void destroy() override { inner_->destroy(); }

      protected:
        CountingAdNetwork& network_;
        // Shared ownership keeps the inner ad alive for as long as the game holds the wrapper.
        std::shared_ptr<Interface> inner_;
    };
    template <class Interface>
    class Shown final : public Counted<Interface> {
      public:
        using Counted<Interface>::Counted;
        // `this->` is required: the base depends on a template parameter, so its members are not
        // found by plain name.
        void show() override { this->inner_->show(); }
    };
    template <class Interface>
    class Rewarded final : public Counted<Interface> {
      public:
        using Counted<Interface>::Counted;
        adnet::Reward reward() const override { return this->inner_->reward(); }
        void show(adnet::EarnedRewardHandler earned) override {
            // The reward handler arrives with each show and not through `setEvents`, so it has to
            // be wrapped here to be counted.
            this->inner_->show(this->network_.counted(std::move(earned)));
        }
    };

    class Banner final : public adnet::BannerView {
      public:
        Banner(CountingAdNetwork& network, std::shared_ptr<adnet::BannerView> inner)
            : network_(network), inner_(std::move(inner)) {}
        std::string adUnitId() const override { return inner_->adUnitId(); }
        adnet::AdSize size() const override { return inner_->size(); }
        adnet::ResponseInfo responseInfo() const override { return inner_->responseInfo(); }
        void setEvents(adnet::BannerViewEvents events) override {
            events.loaded = network_.counted(std::move(events.loaded));
            events.loadFailed = network_.counted(std::move(events.loadFailed));
            events.paid = network_.counted(std::move(events.paid));
            events.impressionRecorded = network_.counted(std::move(events.impressionRecorded));
            events.clicked = network_.counted(std::move(events.clicked));
            events.fullScreenContentOpened =
                network_.counted(std::move(events.fullScreenContentOpened));
            // Counted like the others but posts no marker: full-screen content opened from a
            // banner does not raise `showsEnded`.
            events.fullScreenContentClosed =
                network_.counted(std::move(events.fullScreenContentClosed));
            inner_->setEvents(std::move(events));
        }
        // Takes no callback; the answer comes through the `loaded` and `loadFailed` events, which
        // is where it is counted.
        void load(const adnet::AdRequest& request) override { inner_->load(request); }
        void show() override { inner_->show(); }
        void hide() override { inner_->hide(); }
        void setPosition(adnet::AdPosition position) override { inner_->setPosition(position); }
        void destroy() override { inner_->destroy(); }
        bool isVisible() const override { return inner_->isVisible(); }
        bool hasAd() const override { return inner_->hasAd(); }
        adnet::AdPosition position() const override { return inner_->position(); }
        bool isDestroyed() const override { return inner_->isDestroyed(); }

      private:
        CountingAdNetwork& network_;
        std::shared_ptr<adnet::BannerView> inner_;
    };

    adnet::AdNetwork& inner_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::atomic<long> callbacks_{0};
    std::atomic<bool> onMainThread_{false};
    // Written only by work posted to the main thread; reading them from another thread would be a
    // data race.
    std::array<int, 5> ended_{};
    std::array<int, 5> failed_{};
};

}  // namespace testing_support
