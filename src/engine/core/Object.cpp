#include "engine/core/Object.h"

namespace engine {

int Object::NextInstanceId() {
    // Main thread only, like everything that makes objects.
    static int next = 0;
    return ++next;
}

}  // namespace engine
