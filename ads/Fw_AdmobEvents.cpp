/*
 * Translates an event value into the name sent to analytics, using the value itself as the
 * position in a fixed table. Fennwick_Logger::Fw_LogSender asks Fw_EventName and sends nothing
 * when it gets no name. The table's order therefore has to match the numbers of Fw_AdmobEvents: a
 * row inserted in the middle would give every later event its neighbour's name. The spelling
 * matters as well, since analytics treats a changed name as a different event. The table is
 * constant, so lookups from several threads need no lock.
 */
#include "ads/Fw_AdmobEvents.h"

#include <array>

namespace Fennwick_Mediation {
namespace {

// By value, 0 to 94.
constexpr std::array<const char*, Fw_AdmobEventCount> kEventNames{
    "Fw_AdmobInitializing",              // 0
    "Fw_AdmobInitialized",               // 1
    "Fw_Admob_iAd_LoadRequest_H_Ecpm",   // 2
    "Fw_Admob_iAd_LoadRequest_M_Ecpm",   // 3
    "Fw_Admob_iAd_LoadRequest_L_Ecpm",   // 4
    "Fw_Admob_iAd_ShowCall_H_Ecpm",      // 5
    "Fw_Admob_iAd_ShowCall_M_Ecpm",      // 6
    "Fw_Admob_iAd_ShowCall_L_Ecpm",      // 7
    "Fw_Admob_iAd_WillDisplay_H_Ecpm",   // 8
    "Fw_Admob_iAd_WillDisplay_M_Ecpm",   // 9
    "Fw_Admob_iAd_WillDisplay_L_Ecpm",   // 10
    "Fw_Admob_iAd_Displayed_H_Ecpm",     // 11
    "Fw_Admob_iAd_Displayed_M_Ecpm",     // 12
    "Fw_Admob_iAd_Displayed_L_Ecpm",     // 13
    "Fw_Admob_iAd_NoInventery_H_Ecpm",   // 14
    "Fw_Admob_iAd_NoInventery_M_Ecpm",   // 15
    "Fw_Admob_iAd_NoInventery_L_Ecpm",   // 16
    "Fw_Admob_iAd_Closed_H_Ecpm",        // 17
    "Fw_Admob_iAd_Closed_M_Ecpm",        // 18
    "Fw_Admob_iAd_Closed_L_Ecpm",        // 19
    "Fw_Admob_iAd_Loaded_H_Ecpm",        // 20
    "Fw_Admob_iAd_Loaded_M_Ecpm",        // 21
    "Fw_Admob_iAd_Loaded_L_Ecpm",        // 22
    "Fw_Admob_AB_LoadRequest_H_Ecpm",    // 23
    "Fw_Admob_AB_LoadRequest_M_Ecpm",    // 24
    "Fw_Admob_AB_LoadRequest_L_Ecpm",    // 25
    "Fw_Admob_AB_ShowCall_H_Ecpm",       // 26
    "Fw_Admob_AB_ShowCall_M_Ecpm",       // 27
    "Fw_Admob_AB_ShowCall_L_Ecpm",       // 28
    "Fw_Admob_AB_Loaded_H_Ecpm",         // 29
    "Fw_Admob_AB_Loaded_M_Ecpm",         // 30
    "Fw_Admob_AB_Loaded_L_Ecpm",         // 31
    "Fw_Admob_AB_Displayed_H_Ecpm",      // 32
    "Fw_Admob_AB_Displayed_M_Ecpm",      // 33
    "Fw_Admob_AB_Displayed_L_Ecpm",      // 34
    "Fw_Admob_AB_NoInventory_H_Ecpm",    // 35
    "Fw_Admob_AB_NoInventory_M_Ecpm",    // 36
    "Fw_Admob_AB_NoInventory_L_Ecpm",    // 37
    "Fw_Admob_MB_LoadRequest_H_Ecpm",    // 38
    "Fw_Admob_MB_LoadRequest_M_Ecpm",    // 39
    "Fw_Admob_MB_LoadRequest_L_Ecpm",    // 40
    "Fw_Admob_MB_ShowCall_H_Ecpm",       // 41
    "Fw_Admob_MB_ShowCall_M_Ecpm",       // 42
    "Fw_Admob_MB_ShowCall_L_Ecpm",       // 43
    "Fw_Admob_MB_Loaded_H_Ecpm",         // 44
    "Fw_Admob_MB_Loaded_M_Ecpm",         // 45
    "Fw_Admob_MB_Loaded_L_Ecpm",         // 46
    "Fw_Admob_MB_Displayed_H_Ecpm",      // 47
    "Fw_Admob_MB_Displayed_M_Ecpm",      // 48
    "Fw_Admob_MB_Displayed_L_Ecpm",      // 49
    "Fw_Admob_MB_NoInventory_H_Ecpm",    // 50
    "Fw_Admob_MB_NoInventory_M_Ecpm",    // 51
    "Fw_Admob_MB_NoInventory_L_Ecpm",    // 52
    "Fw_Admob_rAd_LoadRequest_H_Ecpm",   // 53
    "Fw_Admob_rAd_LoadRequest_M_Ecpm",   // 54
    "Fw_Admob_rAd_LoadRequest_L_Ecpm",   // 55
    "Fw_Admob_rAd_ShowCall_H_Ecpm",      // 56
    "Fw_Admob_rAd_ShowCall_M_Ecpm",      // 57
    "Fw_Admob_rAd_ShowCall_L_Ecpm",      // 58
    "Fw_Admob_rAd_WillDisplay_H_Ecpm",   // 59
    "Fw_Admob_rAd_WillDisplay_M_Ecpm",   // 60
    "Fw_Admob_rAd_WillDisplay_L_Ecpm",   // 61
    "Fw_Admob_rAd_Displayed_H_Ecpm",     // 62
    "Fw_Admob_rAd_Displayed_M_Ecpm",     // 63
    "Fw_Admob_rAd_Displayed_L_Ecpm",     // 64
    "Fw_Admob_rAd_NoInventery_H_Ecpm",   // 65
    "Fw_Admob_rAd_NoInventery_M_Ecpm",   // 66
    "Fw_Admob_rAd_NoInventery_L_Ecpm",   // 67
    "Fw_Admob_rAd_Closed_H_Ecpm",        // 68
    "Fw_Admob_rAd_Closed_M_Ecpm",        // 69
    "Fw_Admob_rAd_Closed_L_Ecpm",        // 70
    "Fw_Admob_rAd_Loaded_H_Ecpm",        // 71
    "Fw_Admob_rAd_Loaded_M_Ecpm",        // 72
    "Fw_Admob_rAd_Loaded_L_Ecpm",        // 73
    nullptr,                             // 74 RewardedAdReward_H_ECPM: nothing is sent
    nullptr,                             // 75 RewardedAdReward_M_ECPM: nothing is sent
    nullptr,                             // 76 RewardedAdReward_L_ECPM: nothing is sent
    "Fw_Admob_riAd_LoadRequest_H_Ecpm",  // 77
    "Fw_Admob_riAd_LoadRequest_M_Ecpm",  // 78
    "Fw_Admob_riAd_LoadRequest_L_Ecpm",  // 79
    "Fw_Admob_riAd_ShowCall_H_Ecpm",     // 80
    "Fw_Admob_riAd_ShowCall_M_Ecpm",     // 81
    "Fw_Admob_riAd_ShowCall_L_Ecpm",     // 82
    "Fw_Admob_riAd_NoInventery_H_Ecpm",  // 83
    "Fw_Admob_riAd_NoInventery_M_Ecpm",  // 84
    "Fw_Admob_riAd_NoInventery_L_Ecpm",  // 85
    "Fw_Admob_riAd_Displayed_H_Ecpm",    // 86
    "Fw_Admob_riAd_Closed_H_Ecpm",       // 87
    nullptr,                             // 88 RewardedInterstitialAdReward_H_ECPM: nothing is sent
    "Fw_Admob_riAd_Displayed_M_Ecpm",    // 89
    "Fw_Admob_riAd_Closed_M_Ecpm",       // 90
    nullptr,                             // 91 RewardedInterstitialAdReward_M_ECPM: nothing is sent
    "Fw_Admob_riAd_Displayed_L_Ecpm",    // 92
    "Fw_Admob_riAd_Closed_L_Ecpm",       // 93
    nullptr,                             // 94 RewardedInterstitialAdReward_L_ECPM: nothing is sent
};

}  // namespace

// Gives no name both for a value outside the table and for a row that holds nullptr, so the caller
// cannot tell the two apart. Value 2 gives "Fw_Admob_iAd_LoadRequest_H_Ecpm", 74 is a null row and
// 95 lies past the end. The returned view points at a string literal and stays valid for the life
// of the process.
std::optional<std::string_view> Fw_EventName(Fw_AdmobEvents value) {
    // Neighbouring values are not always the H, M and L variants of one event: 77, 78 and 79 are,
    // but from 86 on the rows are grouped by variant, so 86 + 1 is the H closing, not the M
    // display.
    const int index = static_cast<int>(value);
    // The order of the tests matters: both bounds come before the table is read, and the null test
    // comes before a string_view is built, which from a null pointer would be undefined behaviour.
    // The array's size is fixed by Fw_AdmobEventCount, so a surplus row does not compile, while a
    // missing one leaves a null at the end that is treated here as an event with no name.
    if (index < 0 || index >= Fw_AdmobEventCount || !kEventNames[index]) return std::nullopt;
    return kEventNames[index];
}

}  // namespace Fennwick_Mediation
