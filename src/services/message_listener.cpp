/*
 * Writes a push message to the log, one line for each part that is not empty and one for each data
 * pair. For a registration token it logs the arrival alone and leaves the parameter unnamed.
 */
#include "services/message_listener.h"

#include "engine/base/log.h"

void MessageListener::OnMessage(const PushMessage& message) {
    ENGINE_LOG_INFO("Recieved a new message");
    if (!message.from.empty()) ENGINE_LOG_INFO("from: %s", message.from.c_str());
    if (!message.error.empty()) ENGINE_LOG_INFO("error: %s", message.error.c_str());
    if (!message.message_id.empty()) ENGINE_LOG_INFO("message_id: %s", message.message_id.c_str());
    if (!message.data.empty()) {
        ENGINE_LOG_INFO("data:");
        for (const auto& [key, value] : message.data) ENGINE_LOG_INFO("  %s: %s", key.c_str(), value.c_str());
    }
}

void MessageListener::OnTokenReceived(const char*) {
    ENGINE_LOG_INFO("Received a registration token");
}
