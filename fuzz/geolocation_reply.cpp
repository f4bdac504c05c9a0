// The geolocation service's reply, read for the country of the address.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "game/ads/IpApiData.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)numbers::IpApiData::CreateFromJSON(fuzzing::AsText(data, size));
    return 0;
}
