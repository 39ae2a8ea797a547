#pragma once
// Stands in for the app's Java side: records every call made through the bridge, in order, and
// answers each one as done, except for the methods a test names as missing.

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/java_bridge.h"

struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<engine::JavaArg> args;
};

class RecordingJavaSide : public engine::JavaSide {
  public:
    bool callStaticVoidMethod(std::string_view classPath, std::string_view method, std::string_view signature,
                              std::span<const engine::JavaArg> args) override {
        if (missing.contains(std::string(method))) return false;
        calls.push_back({std::string(classPath), std::string(method), std::string(signature),
                         std::vector<engine::JavaArg>(args.begin(), args.end())});
        return true;
    }
    // The calls of the method.
    [[nodiscard]] int count(std::string_view method) const {
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [&](const JavaCall& c) { return c.method == method; }));
    }

    std::vector<JavaCall> calls;
    std::set<std::string> missing;  // methods this Java side does not have
};
