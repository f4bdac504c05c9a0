// Whatever lies in the data folder as the store's file: the store must open it, or move it
// aside and start afresh, and a save it reports as done must be there at the next start.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/io/KeyValueStore.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    engine::Log::Global().SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir scratch;
    scratch.Empty();
    const std::filesystem::path file = scratch.Write("prefs.db", fuzzing::AsText(data, size));
    bool saved = false;
    {
        engine::KeyValueStore store(file);
        for (const auto& [key, value] : store.Entries()) {
            (void)store.HasKey(key);
        }
        store.SetInt("fuzz.int", 7);
        store.SetString("fuzz.text", "kept");
        saved = store.Save();
        if (saved && (!store.IsPersistent() || store.IsReadOnly())) {
            fuzzing::Fail("a save reported done by a store that cannot write");
        }
    }
    if (saved) {
        const engine::KeyValueStore reopened(file);
        if (reopened.GetInt("fuzz.int") != 7 || reopened.GetString("fuzz.text") != "kept") {
            fuzzing::Fail("a save reported done is not there at the next start");
        }
    }
    return 0;
}
