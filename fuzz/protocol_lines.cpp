// A script as the headless game reads it: split into lines, each answered by the protocol.
// No scene is loaded, so board commands are refused; what is fuzzed is the reading, the
// nesting guard, the parsing and every command's checks of its arguments.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "FuzzSupport.h"
#include "app/LineReader.h"
#include "app/automation/AutomationProtocol.h"
#include "backends/headless/HeadlessEngine.h"
#include "engine/core/Log.h"

namespace {

// Small, so a fuzzed script reaches the over-long line path as well.
constexpr std::size_t kMaxLine = 512;

void CheckReply(const std::string& reply) {
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("ok") ||
        !json["ok"].is_boolean()) {
        fuzzing::Fail("a reply that is not {\"ok\":...}: " + reply);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir scratch;
    scratch.Empty();
    const std::filesystem::path script = scratch.Write("script.jsonl", fuzzing::AsText(data, size));
    app::LineReader reader(script.string(), kMaxLine);
    if (!reader.valid()) {
        fuzzing::Fail("cannot open the script just written");
    }
    backends::HeadlessEngine host;
    app::AutomationProtocol protocol(
        host,
        [](const std::string&, std::string& error) {
            error = "no screenshots while fuzzing";
            return false;
        },
        scratch.path() / "data");
    std::size_t bytesSeen = 0;
    while (auto line = reader.Next()) {
        if (line->text.size() > kMaxLine) {
            fuzzing::Fail("a line over the cap was handed on");
        }
        bytesSeen += line->text.size();
        if (bytesSeen > size) {
            fuzzing::Fail("the reader gave more than the script holds");
        }
        if (line->tooLong) {
            if (!line->text.empty()) {
                fuzzing::Fail("an over-long line kept its text");
            }
            CheckReply(app::AutomationProtocol::ErrorReply("line too long"));
            continue;
        }
        CheckReply(protocol.Handle(line->text));
        if (protocol.finished()) {
            break;
        }
    }
    return 0;
}
