#pragma once
// A node named for a reader of a test failure or a log: its kind and what tells it apart on the
// screen (a label's text, a picture's file), with its tag when it has one.
//
//   describeNode(*label)   // Label "Privacy Policy."
//   describeNode(*item)    // MenuItemImage Buttons/btn_close.png tag 3

#include <string>

namespace engine {
class Node;
}

std::string describeNode(const engine::Node& node);
