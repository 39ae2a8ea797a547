#pragma once
// The listener interface of cloud messaging: whoever registers one receives push messages and the
// device's registration token.

#include "services/push_message.h"

class MessagingListener {
  public:
    virtual ~MessagingListener() = default;
    virtual void OnMessage(const PushMessage& message) = 0;
    virtual void OnTokenReceived(const char* token) = 0;
};
