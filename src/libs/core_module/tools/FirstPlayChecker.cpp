#include "libs/core_module/tools/FirstPlayChecker.h"

#include "engine/io/KeyValueStore.h"

namespace Morvane::Modules::CoreModule::Tools {

FirstPlayChecker::FirstPlayChecker() : store_(&engine::KeyValueStore::Get()) {}

FirstPlayChecker::FirstPlayChecker(engine::KeyValueStore& store) : store_(&store) {}

bool FirstPlayChecker::IsFirstPlay() {
    if (!_isInit) {
        Init();
    }
    return _isFirstPlay;
}

void FirstPlayChecker::Init() {
    _isInit = true;
    _isFirstPlay = store_->GetInt(kKey, True) == True;
    // Not saved here: it reaches the disk with the store's next save.
    store_->SetInt(kKey, False);
}

}  // namespace Morvane::Modules::CoreModule::Tools
