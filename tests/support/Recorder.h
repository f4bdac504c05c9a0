#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testing_support {

// Writes "name:Step" into a shared journal for every lifecycle step, so a test can compare the
// whole order of events at once.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string label, int order = 0)
        : journal_(journal), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) {
            Note("Update");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    bool recordUpdates = true;

  private:
    void Note(const char* step) { journal_.push_back(label_ + ":" + step); }

    std::vector<std::string>& journal_;
    std::string label_;
    int order_;
};

}  // namespace testing_support
