// The two small banners and the medium banner: each view is made and loaded
// hidden, and is on screen only between a show and a hide.
#include <exception>
#include <string>

#include "ads/Fennwick_Admob.h"
#include "ads/Fennwick_Logger.h"
#include "ads/Fennwick_Logging.h"
#include "ads/Fw_AdRequests.h"
#include "ads/Fw_MainThread.h"
#include "platform/ad_network/ad_network.h"
#include "platform/engine/log.h"

namespace Fennwick_Mediation {
namespace {

using Events = Fw_AdmobEvents;

// Goes through the package's log switch, unlike the direct engine log call used for the first
// banner's failures.
void debugLine(const std::string& line) {
    Fennwick_Logging::Log(line);
}

// Called on the network's thread, where the view may already have been replaced. Locking keeps it
// alive while its response is read; a view that is gone gives an empty description.
std::string loadedLine(const std::weak_ptr<adnet::BannerView>& view) {
    const auto held = view.lock();
    return "FW_Banner view loaded an ad with response : " +
           (held ? held->responseInfo().description() : std::string());
}

std::string failedLine(const adnet::AdError& error) {
    return "FW_Banner view failed to load an ad with error : " + error.message;
}

}  // namespace

// One small banner's fields, statics and lines.
struct Fennwick_Admob::SmallBanner {
    // Also picks the log wording, and is the one value the callbacks keep in order to find the
    // slot again.
    bool first;
    // The reference members bind to the controller's own fields and to the shared statuses and
    // flags, so writing through a slot changes the real ones. A slot is therefore built for
    // immediate use and must not be stored beyond the controller's life.
    const std::string& unit;
    std::shared_ptr<adnet::BannerView>& view;
    BannerAnchor position;
    std::atomic<AdsLoadingStatus>& status;
    std::atomic<bool>& loaded;
};

// Keeps both banners on one code path. The values are given by position and must follow the order
// of the struct's members.
Fennwick_Admob::SmallBanner Fennwick_Admob::smallBanner(bool first) {
    if (first) {
        return {true,
                banner1,
                SmallBanner_L_Medium_Ecpm,
                banner1_Position,
                smallBanner_Status,
                isSmallBannerLoadedFirst};
    }
    return {false,
            banner2,
            SmallBanner_R_Medium_Ecpm,
            banner2_Position,
            small2ndBanner_Status,
            isSmallBannerLoadedSecond};
}

bool Fennwick_Admob::checkSmallFirstBannerAD() {
    // Tells whether an ad has loaded, not whether the banner is on screen: showing and hiding
    // leave the flag alone.
    return isSmallBannerLoadedFirst;
}

bool Fennwick_Admob::checkSmallSecondBannedAD() {
    return isSmallBannerLoadedSecond;
}

void Fennwick_Admob::loadBanner1() {
    loadSmallBanner(smallBanner(true));
}

void Fennwick_Admob::loadBanner2() {
    loadSmallBanner(smallBanner(false));
}

void Fennwick_Admob::showBanner1() {
    showSmallBanner(smallBanner(true));
}

void Fennwick_Admob::showBanner2() {
    showSmallBanner(smallBanner(false));
}

void Fennwick_Admob::hideBanner1() {
    hideSmallBanner(smallBanner(true));
}

void Fennwick_Admob::hideBanner2() {
    hideSmallBanner(smallBanner(false));
}

void Fennwick_Admob::loadSmallBanner(const SmallBanner& banner) {
    // A filled banner is not requested again until a failed load clears its flag, so repeated
    // start-ups leave it in place.
    if (banner.loaded || banner.status == AdsLoadingStatus::Loading || !Fw_Online()) return;
    // The view replaced goes: left alone it would keep its ad and its events.
    if (banner.view) banner.view->destroy();
    banner.view =
        adnet::network().createBannerView(banner.unit, adnet::AdSize::banner(), banner.position);
    debugLine(banner.first ? "FW_FirstSmallBanner_M_Ecpm" : "FW_SecondSmallBanner_M_Ecpm");

    const engine::Ref<Fennwick_Admob> controller = self();
    // Held weakly because the view keeps these handlers: a shared pointer in them would make the
    // view own itself and never be freed.
    const std::weak_ptr<adnet::BannerView> which = banner.view;
    // Copied out because the slot passed in is a temporary of the calling method and is gone
    // before the network answers.
    const bool first = banner.first;
    // An answer counts only for the view still in the field.
    const auto current = [which, first](Fennwick_Admob& admob) {
        // If a second load replaces view A with B before A has answered, A's late answer no longer
        // matches the field and cannot mark B as loaded or failed.
        return admob.smallBanner(first).view == which.lock();
    };
    adnet::BannerViewEvents events;
    events.loaded = [controller, which, first, current] {
        debugLine(loadedLine(which));
        onMainThread(controller, [first, current](Fennwick_Admob& admob) {
            if (!current(admob)) return;
            // Built afresh on the main thread, where the controller is known to be alive.
            const SmallBanner slot = admob.smallBanner(first);
            slot.status = AdsLoadingStatus::Loaded;
            debugLine(first ? "FW_FirstSmallBanner_M_Loaded_Ecpm"
                            : "FW_2ndSmallBanner_M_Loaded_Ecpm");
            slot.loaded = true;
        });
    };
    events.loadFailed = [controller, first, current](const adnet::AdError& error) {
        if (first) {
            engine::log::error(failedLine(error));
        } else {
            debugLine(failedLine(error));
        }
        onMainThread(controller, [first, current](Fennwick_Admob& admob) {
            if (!current(admob)) return;
            const SmallBanner slot = admob.smallBanner(first);
            slot.status = AdsLoadingStatus::NoInventory;
            if (first) debugLine("FW_FirstSmallBanner_M_Fail_Ecpm");
            // With the flag down and the status at NoInventory, the next load call passes the
            // guard and makes a new view.
            slot.loaded = false;
            if (!first) debugLine("FW_2ndSmallBanner_M_Failed_Ecpm");
        });
    };
    // Handlers go in before the request, so that no answer can arrive without one.
    banner.view->setEvents(std::move(events));
    banner.view->load({});
    banner.view->hide();
}

void Fennwick_Admob::showSmallBanner(const SmallBanner& banner) {
    // Hides before the switch is checked: once ads are turned off, the next show call takes down a
    // banner still on screen.
    hideSmallBanner(banner);
    try {
        if (!isAdmobInitialized || !ServerAds) return;
        if (!banner.view) {
            // Shown by a later show call, once loaded.
            loadSmallBanner(banner);
            return;
        }
        if (banner.first) debugLine("FW_ >> FirstBanner_Medium_Ecpm_Show");
        banner.view->hide();
        banner.view->show();
        // The anchor is read from the component at each show, so a changed position takes effect
        // without a new load.
        banner.view->setPosition(banner.position);
        if (!banner.first) debugLine("FW_SecondBanner_Medium__Ecpm_Show");
    } catch (const std::exception& error) {
        debugLine(std::string("FW_Small Banner Error: ") + error.what());
    }
}

void Fennwick_Admob::hideSmallBanner(const SmallBanner& banner) {
    // Nothing to do before the first load. Otherwise the view keeps its ad while hidden, and the
    // next show needs no request.
    if (!banner.view) return;
    banner.view->hide();
    debugLine("FW_Admob:smallBanner:Hide_M_Ecpm");
}

// The medium banner.

bool Fennwick_Admob::checkBigBannerAD() {
    return isMediumBannerLoaded;
}

void Fennwick_Admob::loadBigBannerAD() {
    // The same guard as for the small banners. The load event below is sent after it, so refused
    // calls are not counted as loads.
    if (isMediumBannerLoaded || bigBanner_Status == AdsLoadingStatus::Loading || !Fw_Online())
        return;
    if (MediumBannerMediumEcpm) {
        MediumBannerMediumEcpm->destroy();
        MediumBannerMediumEcpm.reset();
    }
    Fennwick_Logger::Fw_LogSender(Events::Fw_MediumBanner_Load_MediumEcpm);
    // The corner given here is just a starting place: showBigBannerAD moves the view to the
    // caller's anchor.
    MediumBannerMediumEcpm = adnet::network().createBannerView(
        bigBannerID, adnet::AdSize::mediumRectangle(), BannerAnchor::BottomLeft);
    bindMediumBanner(MediumBannerMediumEcpm);
    MediumBannerMediumEcpm->load({});
    MediumBannerMediumEcpm->hide();
}

// Must run before the view's load. Slot state changes in the two load answers alone, on the main
// thread and for the view still held; the other handlers just report.
void Fennwick_Admob::bindMediumBanner(const std::shared_ptr<adnet::BannerView>& view) {
    const engine::Ref<Fennwick_Admob> controller = self();
    const std::weak_ptr<adnet::BannerView> which = view;
    const auto current = [which](Fennwick_Admob& admob) {
        return admob.MediumBannerMediumEcpm == which.lock();
    };
    adnet::BannerViewEvents events;
    events.loaded = [controller, which, current] {
        debugLine(loadedLine(which));
        // One request per medium banner: no second load once the first has filled.
        onMainThread(controller, [current](Fennwick_Admob& admob) {
            if (!current(admob)) return;
            bigBanner_Status = AdsLoadingStatus::Loaded;
            Fennwick_Logger::Fw_LogSender(Events::Fw_MediumBanner_Loaded_MediumEcpm);
            isMediumBannerLoaded = true;
        });
    };
    events.loadFailed = [controller, current](const adnet::AdError& error) {
        debugLine(failedLine(error));
        onMainThread(controller, [current](Fennwick_Admob& admob) {
            if (!current(admob)) return;
            // A failure reads NotLoaded here, where the small banners use NoInventory. Either
            // value lets a later load through.
            bigBanner_Status = AdsLoadingStatus::NotLoaded;
            Fennwick_Logger::Fw_LogSender(Events::Fw_MediumBanner_NoInventory_MediumEcpm);
            isMediumBannerLoaded = false;
        });
    };
    events.paid = [](const adnet::AdValue& value) {
        // The amount is in millionths of the currency unit and is printed unconverted: 2500 stands
        // for 0.0025.
        debugLine("FW_Banner view paid " + std::to_string(value.valueMicros) + " " +
                  value.currencyCode + ".");
    };
    events.impressionRecorded = [] { debugLine("FW_Banner view recorded an impression."); };
    events.clicked = [] { debugLine("FW_Banner view was clicked."); };
    events.fullScreenContentOpened = [controller] {
        debugLine("FW_Banner view full screen content opened.");
        // Needs no check of the current view, since it sends an event and touches no slot.
        onMainThread(controller, [](Fennwick_Admob&) {
            Fennwick_Logger::Fw_LogSender(Events::Fw_MediumBanner_Displayed_MediumEcpm);
        });
    };
    events.fullScreenContentClosed = [] {
        debugLine("FW_Banner view full screen content closed.");
    };
    view->setEvents(std::move(events));
}

void Fennwick_Admob::showBigBannerAD(BannerAnchor anchor) {
    try {
        // Unlike the small banners, a refused call leaves the banner as it was, and a missing view
        // is not loaded from here.
        if (!isAdmobInitialized || !ServerAds) return;
        // Sent before the view is checked, so it counts permitted show requests, including those
        // with no view to show.
        Fennwick_Logger::Fw_LogSender(Events::Fw_MediumBanner_Show_MediumEcpm);
        if (!MediumBannerMediumEcpm) return;
        MediumBannerMediumEcpm->hide();
        MediumBannerMediumEcpm->show();
        MediumBannerMediumEcpm->setPosition(anchor);
    } catch (const std::exception& error) {
        debugLine(std::string("FW_Medium Banner Error: ") + error.what());
    }
}

void Fennwick_Admob::hideBigBanner() {
    if (!MediumBannerMediumEcpm) return;
    debugLine("FW_Admob:mediumBanner:Hide_M_Ecpm");
    MediumBannerMediumEcpm->hide();
}

}  // namespace Fennwick_Mediation
