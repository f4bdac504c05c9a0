// The public-address echo's reply: what it accepts goes into the geolocation request's path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "game/ads/IpAddressText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view has no terminating zero, so parsers must stop at its length.
    const std::string_view text = fuzzing::AsText(data, size);
    (void)numbers::ParseIpv4(text);
    (void)numbers::ParseIpv6(text);
    const auto address = numbers::TrimmedIpAddress(text);
    // Refusing the input is a valid result, so only accepted addresses are checked further.
    if (!address) {
        return 0;
    }
    // A slash, a percent sign or a space left after trimming aborts here.
    if (address->find_first_not_of("0123456789abcdefABCDEF:.") != std::string::npos) {
        fuzzing::Fail("an accepted address holds a character a path must not: " + *address);
    }
    // Letters alone, such as "abc", pass the character check, so one parser must also accept the
    // trimmed text.
    if (!numbers::ParseIpv4(*address) && !numbers::ParseIpv6(*address)) {
        fuzzing::Fail("an accepted address does not read as one: " + *address);
    }
    return 0;
}
