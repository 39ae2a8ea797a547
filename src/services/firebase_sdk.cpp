/*
 * Keeps two process-wide flags that enforce a call order: createApp, then initializeAnalytics,
 * then logEvent. A call made too early logs an error and changes nothing, so it can be repeated
 * once the earlier step has run.
 */
#include "services/firebase_sdk.h"

#include "engine/base/log.h"

namespace {
bool g_appCreated = false;
bool g_analyticsInitialized = false;
}  // namespace

void FirebaseSdk::createApp() {
    g_appCreated = true;
    ENGINE_LOG_INFO("Firebase: app created with the default options");
}

void FirebaseSdk::initializeAnalytics() {
    if (!g_appCreated) {
        ENGINE_LOG_ERROR("Firebase: analytics needs the app object first");
        return;
    }
    g_analyticsInitialized = true;
    ENGINE_LOG_INFO("Firebase: analytics initialised");
}

void FirebaseSdk::logEvent(const char* name, const char* parameter, int value) {
    // Events are not queued: one that comes before initializeAnalytics is lost.
    if (!g_analyticsInitialized) {
        ENGINE_LOG_ERROR("Firebase: analytics event %s dropped, analytics is not initialised", name);
        return;
    }
    ENGINE_LOG_INFO("Firebase: analytics event %s (%s = %d)", name, parameter, value);
}

bool FirebaseSdk::appCreated() {
    return g_appCreated;
}
bool FirebaseSdk::analyticsInitialized() {
    return g_analyticsInitialized;
}
