#pragma once

#include "platform/event_analytics.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "runtime/analytics/recording_analytics.h"
#include "runtime/audio/audio_listener_stand_in.h"
#include "runtime/device/application_stand_in.h"
#include "runtime/device/calendar_stand_in.h"
#include "runtime/device/screen_stand_in.h"
#include "runtime/device/toast_stand_in.h"
#include "runtime/input/cursor_stand_in.h"
#include "runtime/input/input_stand_in.h"
#include "runtime/input/pointer_stand_in.h"
#include "runtime/input/touch_controls_stand_in.h"
#include "runtime/resources/built_in_resources.h"

namespace engine {

// Every outside service's stand-in, installed while the bundle lives: a headless
// run holds one for the whole run, a test one of its own.
class StandInServices {
  public:
    ScreenStandIn screen;
    ApplicationStandIn application;
    AudioListenerStandIn listener;
    // Both analytics services: ad-and-progression events and named events.
    RecordingAnalytics analytics;
    TouchControlsStandIn touch;
    InputStandIn input;
    PointerStandIn pointer;
    CalendarStandIn calendar;
    CursorStandIn cursor;
    BuiltInResources resources;
    ToastStandIn toast;

  private:
    ServiceInstall<Screen> screenInstall_{screen};
    ServiceInstall<Application> applicationInstall_{application};
    ServiceInstall<AudioListener> listenerInstall_{listener};
    ServiceInstall<Analytics> analyticsInstall_{analytics};
    ServiceInstall<EventAnalytics> eventAnalyticsInstall_{analytics};
    ServiceInstall<TouchControls> touchInstall_{touch};
    ServiceInstall<Input> inputInstall_{input};
    ServiceInstall<Pointer> pointerInstall_{pointer};
    ServiceInstall<Calendar> calendarInstall_{calendar};
    ServiceInstall<Cursor> cursorInstall_{cursor};
    ServiceInstall<Resources> resourcesInstall_{resources};
    ServiceInstall<Toast> toastInstall_{toast};
};

}  // namespace engine
