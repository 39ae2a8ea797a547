#pragma once
// What the table screen offers the online bridge: it registers itself as Firebase::gameScene when it
// is built, and shows the user's name and picture again when a new picture has been downloaded.

#include <string>

class GameSceneListener {
  public:
    virtual ~GameSceneListener() = default;
    virtual void refreshUserInfo(const std::string& name, const std::string& photo) = 0;
};
