/*
 * ShowLog picks the error or info level by its flag; onCreate turns that log off for every caller.
 */
#include "ads/Logger.h"

#include "platform/engine/log.h"
#include "platform/engine/objects.h"

void Logger::ShowLog(std::string_view Log, bool isError) {
    if (isError) {
        engine::log::error(Log);
    } else {
        engine::log::info(Log);
    }
}

void Logger::onCreate() {
    engine::keepAcrossSceneLoads(gameObject());
    engine::log::setEnabled(false);
}
