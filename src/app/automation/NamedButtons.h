#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class World;
}  // namespace engine

namespace app {

// The buttons a script may press, by name. Adding a button is one entry here.
struct NamedButton {
    std::string name;
    std::function<engine::Button*(engine::World&)> find;  // null when the scene has none
};

const std::vector<NamedButton>& NamedButtons();
const NamedButton* FindNamedButton(const std::string& name);
// A named button, or an achievement card by its place ("card:N"); null when there is none.
engine::Button* FindButton(engine::World& world, const std::string& name);

}  // namespace app
