#pragma once

namespace engine {

class Application;
class IAnalytics;
class IAudioOutput;
class IDeviceInfo;
class IHaptics;
class IHttpClient;
class IMediationSdk;
class INotifications;
class Input;
class KeyValueStore;
class Resources;
class SceneManager;
class Screen;
class Settings;
class TweenManager;
class WallClock;

// The engine's services, as the running world sees them. The engine fills this in; a bare world
// (a unit test of the object model, say) leaves the pointers null, and each user copes with that.
struct Services {
    Application* application = nullptr;
    IAnalytics* analytics = nullptr;
    IAudioOutput* audio = nullptr;
    IDeviceInfo* device = nullptr;
    IHaptics* haptics = nullptr;
    IHttpClient* http = nullptr;
    IMediationSdk* mediation = nullptr;
    INotifications* notifications = nullptr;
    Input* input = nullptr;
    KeyValueStore* store = nullptr;
    Resources* resources = nullptr;
    SceneManager* scenes = nullptr;
    Screen* screen = nullptr;
    Settings* settings = nullptr;
    TweenManager* tweens = nullptr;
    WallClock* wallClock = nullptr;
};

}  // namespace engine
