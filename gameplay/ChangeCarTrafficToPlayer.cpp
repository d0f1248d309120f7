/*
 * Drives both forms from one flag: the traffic parts receive it and the drivable parts its
 * opposite, so each switch sets all five objects.
 */
#include "gameplay/ChangeCarTrafficToPlayer.h"

#include "gameplay/SetObjectActive.h"

void ChangeCarTrafficToPlayer::ChangeToTrafficAi() {
    ShowForm(true);
}

void ChangeCarTrafficToPlayer::ChangeToPlayer() {
    ShowForm(false);
}

void ChangeCarTrafficToPlayer::ShowForm(bool traffic) {
    SetObjectActive(TrafficCarCol, traffic);
    SetObjectActive(TrafficAiBody, traffic);
    SetObjectActive(VehicleCarBody, !traffic);
    SetObjectActive(VehicleCarCol, !traffic);
    SetObjectActive(VehicleCarWheel, !traffic);
}
