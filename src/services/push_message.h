#pragma once
// A cloud-messaging (push) message as the messaging listener receives it.

#include <map>
#include <string>

struct PushMessage {
    std::string from;
    std::string error;
    std::string message_id;
    std::map<std::string, std::string> data;
};
