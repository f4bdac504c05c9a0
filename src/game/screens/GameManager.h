#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace numbers {

class AudioSourcePlayer;

// Starts the application's game: music, 120 frames a second, and the saved board or a new one.
// It starts after the board controller, which has just built a fresh board.
class GameManager final : public engine::Component {
  public:
    static constexpr int kFrameRate = 120;

    engine::Ref<AudioSourcePlayer> sourcePlayer;

    static GameManager* Instance() { return instance_.Get(); }

    int ExecutionOrder() const override { return 100; }
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

  private:
    void PlayMusic();

    static inline engine::Ref<GameManager> instance_;
};

}  // namespace numbers
