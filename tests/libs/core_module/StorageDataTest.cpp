/*
 * Checks the in-memory storage service and StorageData, a handle that ties one key to an owner and
 * keeps its own copy of the value. Writes through the handle go to the service, which tells the
 * listeners of that key; writes made directly to the service reach the handle's copy only on
 * Update. Listeners are registered under an owner's address and a key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "libs/core_module/storage/Data.h"
#include "libs/core_module/storage/InMemoryDataStorageService.h"
#include "libs/core_module/storage/StorageData.h"

using namespace Morvane::Modules::CoreModule;
using testing::ElementsAre;

namespace {

// Counts reads and remembers the mode of every write.
class RecordingService final : public InMemoryDataStorageService {
public:
    int reads = 0;
    std::vector<SaveMode> writes;

protected:
    // Typed reads end up in this hook, so counting here shows when the handle goes to the service.
    // Both hooks forward to the base class to keep the real storage behaviour.
    std::any GetValue(const std::string& key) override {
        ++reads;
        return InMemoryDataStorageService::GetValue(key);
    }
    void SetValue(const std::string& key, std::any value, SaveMode mode) override {
        writes.push_back(mode);
        InMemoryDataStorageService::SetValue(key, std::move(value), mode);
    }
};

TEST(StorageData, ReadsOnceWhenMadeAndSeesOutsideChangesOnlyAfterUpdate) {
    RecordingService service;
    const int owner = 0;
    // Written before the handle is made, so that its first read finds 5.
    service.SetData<int>("coins", 5, SaveMode::NotSave);
    StorageData<int> coins(&owner, service, "coins");
    EXPECT_EQ(service.reads, 1);
    EXPECT_EQ(coins.Value(), 5);
    service.SetData<int>("coins", 9, SaveMode::NotSave);
    EXPECT_EQ(coins.Value(), 5);
    // Still one read: Value answers from the handle's copy, which is why it gives 5 and not 9.
    EXPECT_EQ(service.reads, 1);
    coins.Update();
    EXPECT_EQ(coins.Value(), 9);
}

TEST(StorageData, EveryWriteThroughTheHandleUsesSaveMode) {
    RecordingService service;
    const int owner = 0;
    auto name = service.CreateDataWrapper<std::string>(&owner, "name");
    name.SetValue("Ann");
    name.Save();
    // SetValue writes once by itself, and Save writes again, hence two entries.
    EXPECT_THAT(service.writes, ElementsAre(SaveMode::Save, SaveMode::Save));
    EXPECT_TRUE(service.IsSaved("name"));
    EXPECT_EQ(service.GetData<std::string>("name"), "Ann");
}

TEST(StorageData, SubscriptionsFollowTheValueAndRemoveAllTakesTheOwnersOtherKeysToo) {
    InMemoryDataStorageService service;
    const int owner = 0;
    // Equal in value to owner but at another address, and the address is what tells the two apart.
    const int stranger = 0;
    std::vector<int> heard;
    StorageData<int> level(&owner, service, "level");
    const GenericCallback<int> onLevel([&](const int& v) { heard.push_back(v); });
    level.Subscribe(onLevel);
    // A listener of the same owner on a second key, there to show that RemoveAllListeners reaches
    // beyond "level".
    service.AddUpdateDataListener<int>(&owner, "other", GenericCallback<int>([](const int&) {}));
    service.AddUpdateDataListener<int>(&stranger, "level",
                                       GenericCallback<int>([&](const int& v) { heard.push_back(-v); }));
    level.SetValue(2);
    level.Unsubscribe(onLevel);
    level.SetValue(3);
    // Setting 2 is heard by both as 2 and -2; after the Unsubscribe, setting 3 is heard only by
    // the stranger as -3.
    EXPECT_THAT(heard, ElementsAre(2, -2, -3));
    level.Subscribe(onLevel);
    level.RemoveAllListeners();
    EXPECT_EQ(service.ListenerCount(), 1U);  // only the stranger's remains
}

TEST(InMemoryDataStorageService, MissingOrMistypedReadsGiveTheDefaultAndWithUpdateCallsAtOnce) {
    InMemoryDataStorageService service;
    const int owner = 0;
    EXPECT_EQ(service.GetData<int>("none"), 0);
    service.SetData<std::string>("text", "x", SaveMode::NotSave);
    // A string is stored under this key, so reading it as int gives 0 instead of an error.
    EXPECT_EQ(service.GetData<int>("text"), 0);
    EXPECT_FALSE(service.IsSaved("text"));
    std::vector<std::string> heard;
    service.AddUpdateDataListenerWithUpdateData<std::string>(
        &owner, "text", GenericCallback<std::string>([&](const std::string& v) { heard.push_back(v); }));
    // Nothing is written after the registration, so "x" must have been delivered during it.
    EXPECT_THAT(heard, ElementsAre("x"));
    service.RemoveData("text");
    EXPECT_EQ(service.GetData<std::string>("text"), "");
}

TEST(Resource, ConstructorsSetTheId) {
    const Resource named("gold");
    const Resource plain;
    EXPECT_EQ(named.Id, "gold");
    EXPECT_EQ(plain.Id, "");
    EXPECT_EQ(plain.Value, 0.0);
}

}  // namespace
