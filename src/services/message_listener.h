#pragma once
// The app's messaging listener: it writes what it receives to the log and does nothing else.
// The registration token is a credential of the device and is never written out.

#include "services/messaging_listener.h"

class MessageListener : public MessagingListener {
  public:
    ~MessageListener() override = default;
    void OnMessage(const PushMessage& message) override;
    void OnTokenReceived(const char* token) override;
};
