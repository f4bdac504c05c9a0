#include "engine/ui/UiSystem.h"

namespace engine {

void UiSystem::Layout(World& /*world*/) {}
void UiSystem::DispatchPointerEvents(World& /*world*/, const Input& /*input*/) {}
void UiSystem::Draw(World& /*world*/, IRenderer& /*renderer*/) {}

}  // namespace engine
