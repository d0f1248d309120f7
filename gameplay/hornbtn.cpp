/*
 * Starts and stops the horn's audio source, doing nothing when none is set.
 */
#include "gameplay/hornbtn.h"

void hornbtn::playhorn() {
    if (horn) horn->play();
}

void hornbtn::stophorn() {
    if (horn) horn->stop();
}
