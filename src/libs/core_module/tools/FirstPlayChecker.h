#pragma once

namespace engine {
class KeyValueStore;
}

namespace Morvane::Modules::CoreModule::Tools {

// Tells whether this is the application's first run on the device. The stored marker flips at
// the first question, so a second checker made later in the same first run already says no.
class FirstPlayChecker {
  public:
    static constexpr int True = 1;
    static constexpr int False = 0;
    static constexpr const char* kKey = "FirstPlay";

    // Uses the running engine's store.
    FirstPlayChecker();
    explicit FirstPlayChecker(engine::KeyValueStore& store);

    bool IsFirstPlay();

  private:
    void Init();

    engine::KeyValueStore* store_;
    bool _isFirstPlay = false;
    bool _isInit = false;
};

}  // namespace Morvane::Modules::CoreModule::Tools
