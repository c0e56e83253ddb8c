// The classes of later subsystems that the game core calls, as far as they go yet.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "CoreFixture.h"
#include "api/API_Handler.h"
#include "audio/AudioManager.h"
#include "core/CollectedItem.h"
#include "core/DateTime.h"
#include "core/SaveLoad.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/AssetDatabase.h"
#include "engine/runtime/World.h"
#include "engine/services/UtcClock.h"
#include "inventory/InventoryManager.h"
#include "missions/PointsManager.h"
#include "missions/QuestsManager.h"
#include "support/Frames.h"
#include "ui/hud/CanvasManager.h"

using Managers::SaveLoad;
using Managers::SFXType;

namespace {

// The world is a member of the derived class, so it is built after the temporary data folder and
// log capture of the base and destroyed before them. Components that write or log while the world
// comes down therefore still find both in place.
class FirstVersionsTest : public core_tests::CoreFixture {
protected:
    engine::World world;
    // Must stay below world, because members are initialized in declaration order and this
    // initializer already uses it. The tests call the static log functions of API_Handler and then
    // look for the entries in the queue of this component.
    Api::API_Handler* api = world.CreateGameObject("API")->AddComponent<Api::API_Handler>();
};

}  // namespace

TEST_F(FirstVersionsTest, ActionMapTextQuotesEveryValue) {
    using Api::API_Handler;
    EXPECT_EQ(API_Handler::DictionaryText({}), "{}");
    // The text has spaces around each colon and none after the comma, and numbers arrive as quoted
    // text. The log checks further down compare against exactly this spacing.
    EXPECT_EQ(API_Handler::DictionaryText({{"Moves", "12"}, {"Resets", "0"}}), R"({"Moves" : "12","Resets" : "0"})");
    // A bool value comes out as "True" with a capital T and in quotes, not as the JSON literal
    // true. The same text goes to the log line and to the data of the queued action.
    API_Handler::LogActionDictionary("DonateMarvoltite", std::vector<std::pair<std::string, bool>>{{"DonateMarvoltite", true}});
    EXPECT_TRUE(log.Has(R"(DonateMarvoltite : {"DonateMarvoltite" : "True"})"));
    EXPECT_EQ(api->QueuedActions().back().data, R"({"DonateMarvoltite" : "True"})");
}

TEST_F(FirstVersionsTest, ActionsFailAtOnceAndWaitInTheQueueOldestFirst) {
    // Twenty steps of 0.5 s put 10 s on the clock before the first action fails. The log line
    // below then promises the bulk send in 50 s, so the wait it names is what remains of a running
    // 60 s period, not a full period counted from the failure.
    testing_support::StepSeconds(world, 10.0, 0.5f);
    Api::API_Handler::LogActionEmpty("StartGame");
    Api::API_Handler::LogAction("EnergyDepleted", "{}");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "API URL was not initialized"));
    EXPECT_TRUE(log.Has("Log StartGame failed. Adding to bulk queue. Will be sent in 50s"));
    ASSERT_EQ(api->QueuedActions().size(), 2u);
    // LogActionEmpty stores "{}" as its data, the same as an explicit empty map, so an entry
    // without values still carries a JSON object.
    EXPECT_EQ(api->QueuedActions()[0], (Api::LogBulkEntry{"", "StartGame", "{}"}));
    EXPECT_EQ(api->QueuedActions()[1].type, "EnergyDepleted");
}

TEST_F(FirstVersionsTest, PointsLiveInThePreferenceStore) {
    auto* points = world.CreateGameObject("Points")->AddComponent<Managers::PointsManager>();
    points->AddPoints(4);
    // Taking 10 from 4 stops at 0 instead of going to -6, and the stored preference and the getter
    // agree on it.
    points->RemovePoints(10);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 0);
    EXPECT_EQ(points->GetPoints(), 0);

    // The sign of the amount picks the action name: 0 is logged as ConsumeMarvoltites, while the
    // 25 below is logged as AddMarvoltites. Both log lines carry the change and the balance after
    // it.
    points->AddMarvoltites(0);
    EXPECT_TRUE(log.Has(R"(ConsumeMarvoltites : {"newMarvoltites" : "0","PlayerMarvoltites" : "0"})"));
    points->AddMarvoltites(25);
    EXPECT_TRUE(log.Has(R"(AddMarvoltites : {"newMarvoltites" : "25","PlayerMarvoltites" : "25"})"));
    EXPECT_EQ(points->GetMarvoltites(), 25);

    // Text that does not parse leaves the stored balance at 25 rather than resetting it to 0,
    // whereas "70" below replaces the points.
    points->LoadMarvoltites("not a number");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites"), 25);
    points->LoadPoints("70");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 70);

    // The default of -1 in the reads below tells a stored 0 from a missing key: Clear writes
    // zeros, it does not delete the entries.
    points->Clear();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerMarvoltites", -1), 0);
}

TEST_F(FirstVersionsTest, InitializeAllSavesResetsEverySaveInMemoryOnly) {
    engine::GameObject* root = world.CreateGameObject("Root");
    auto* quests = root->AddComponent<Managers::QuestsManager>();
    auto* inventory = root->AddComponent<Inventory::InventoryManager>();
    auto* points = root->AddComponent<Managers::PointsManager>();
    testing_support::StepFrames(world, 1);  // they register at Start
    ASSERT_EQ(SaveLoad::questsManager.Get(), quests);

    // Every store gets something to lose before the reset, except the inventory, which is still
    // empty and is checked only to be so afterwards.
    quests->playerQuests.quests.push_back({Missions::QuestID::PlantFlag, Missions::QuestLevel::One, "-1"});
    points->AddPoints(5);
    SaveLoad::gameData.onlineDoneLevels = {2};
    SaveLoad::InitializeAllSaves();
    EXPECT_TRUE(quests->playerQuests.IsEmpty());
    EXPECT_TRUE(inventory->playerInventory.GetSlots().empty());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PlayerPoints"), 0);
    EXPECT_TRUE(SaveLoad::gameData.onlineDoneLevels.empty());
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_EQ(inventory->playerToolsInventory.savePath, "/player_tools_inventory.save");
}

TEST_F(FirstVersionsTest, CuesRespectTheSwitchAndUseTheirChannel) {
    engine::AssetDatabase assets;
    rig.UseAssets(assets);
    auto clickClip = std::make_unique<engine::AudioClip>();
    clickClip->id = "click";
    clickClip->length = 0.2f;
    // Add takes over the unique_ptr and hands back a plain pointer, which the test keeps to
    // compare with the clip a source ends up playing.
    auto* click = assets.Add(std::move(clickClip));
    auto done = std::make_unique<engine::AudioClip>();
    done->id = "done";
    done->length = 1.0f;
    auto* doneClip = assets.Add(std::move(done));
    auto collection = std::make_unique<Managers::AudioCollection>();
    collection->id = "cues";
    collection->click = click;
    collection->missionComplete = doneClip;
    assets.Add(std::move(collection));

    engine::GameObject* object = world.CreateGameObject("Audio");
    // The batch holds back the waking of the components until EndBatch, so AudioManager wakes with
    // its sources and collection already assigned. That is why the music stands at its full level
    // right after the batch, before a frame has run.
    world.BeginBatch();
    auto* music = object->AddComponent<engine::AudioSource>();
    auto* sfx = object->AddComponent<engine::AudioSource>();
    auto* sfx2 = object->AddComponent<engine::AudioSource>();
    auto* audio = object->AddComponent<Managers::AudioManager>();
    audio->music = music;
    audio->sfx = sfx;
    audio->sfx2 = sfx2;
    audio->sfxCollection = engine::AssetRef<Managers::AudioCollection>("cues");
    world.EndBatch();
    EXPECT_EQ(music->volume, Managers::AudioManager::kMusicFullLevel);

    // With the switch off, a cue neither starts its source nor touches the music level.
    SaveLoad::gameData.playSfx = false;
    audio->PlaySFX(SFXType::Click);
    EXPECT_FALSE(sfx->isPlaying());
    EXPECT_EQ(music->volume, Managers::AudioManager::kMusicFullLevel);

    SaveLoad::gameData.playSfx = true;
    // The two cues go to different sources, Click to sfx and MissionComplete to sfx2, so the
    // second does not cut off the first and both are playing at once.
    audio->PlaySFX(SFXType::Click);
    audio->PlaySFX(SFXType::MissionComplete);
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_EQ(sfx->clip, click);
    EXPECT_TRUE(sfx2->isPlaying());
    EXPECT_EQ(sfx2->clip, doneClip);
    // The music is lowered over frames, not inside PlaySFX, so the level is read after ten of
    // them.
    testing_support::StepFrames(world, 10);
    EXPECT_EQ(music->volume, Managers::AudioManager::kMusicDuckedLevel);

    audio->PlaySFX(SFXType::Null);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "AudioClip is Null!!!"));
}

TEST_F(FirstVersionsTest, NewestHudWins) {
    // Held as a Ref because the object is destroyed during the test: a Ref can still be asked
    // about that, a plain pointer would dangle. The newer HUD becomes the instance at once, while
    // the older one is gone after the next frame.
    engine::Ref<engine::GameObject> older = world.CreateGameObject("OldHUD");
    older->AddComponent<Managers::CanvasManager>();
    auto* newer = world.CreateGameObject("NewHUD")->AddComponent<Managers::CanvasManager>();
    EXPECT_EQ(Managers::CanvasManager::instance.Get(), newer);
    testing_support::StepFrames(world, 1);
    EXPECT_TRUE(older.IsDestroyed());
}

TEST_F(FirstVersionsTest, CollectedItemTimeThatIsNotANumberGivesNow) {
    using namespace std::chrono;
    // The clock is fixed so that the fallback to the present moment can be compared exactly.
    rig.FixClock(seconds(1'700'000'000));
    const Inventory::CollectedItem item(4, "yesterday");
    EXPECT_EQ(item.GetCompletedAt().ToTimePoint(), engine::UtcClock::TimePoint(seconds(1'700'000'000)));
    EXPECT_TRUE(log.Contains("\"yesterday\", which is not a binary date"));
}

TEST(DateTimeTest, LocalFormStoresTheUtcMomentAndReadsBackInTheZoneInForce) {
    using namespace std::chrono;
    const char* previous = std::getenv("TZ");
    // The value is copied because a later setenv may invalidate the pointer from getenv. The
    // pointer itself is used afterwards only to tell an unset TZ from one that was set, even to
    // empty text.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Asia/Riyadh", 1);  // UTC+3, no daylight saving
    ::tzset();
    const auto moment = engine::UtcClock::TimePoint(seconds(1'700'000'000));
    const Helpers::DateTime local = Helpers::DateTime::FromUtc(moment);
    const std::int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0);  // bit 63: the local form
    const std::int64_t utcTicks = 1'700'000'000LL * 10'000'000 + Helpers::DateTime::UnixEpochTicks;
    // The mask drops the two top bits, which hold the kind, and leaves the ticks of the UTC
    // moment. A tick is 100 ns, hence 10,000,000 to the second.
    EXPECT_EQ(binary & 0x3FFFFFFFFFFFFFFFLL, utcTicks);
    // Ticks gives the wall clock, ToBinary the UTC moment: 1,700,000,000 is 22:13:20 UTC, which
    // reads 01:13:20 of the next day in Riyadh, three hours more.
    EXPECT_EQ(local.Ticks(), utcTicks + 3LL * 3600 * 10'000'000);

    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const auto back = Helpers::DateTime::ParseBinaryText(std::to_string(binary));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetKind(), Helpers::DateTime::Kind::Local);
    EXPECT_EQ(back->Ticks(), utcTicks);  // the same moment, now shown in UTC
    EXPECT_EQ(back->ToTimePoint(), moment);
    // Digits followed by other characters are refused as a whole, not read as 12, and empty text
    // gives no value either.
    EXPECT_FALSE(Helpers::DateTime::ParseBinaryText("12abc"));
    EXPECT_FALSE(Helpers::DateTime::ParseBinaryText(""));

    // An unset TZ is removed again rather than set to empty text, since the C library treats the
    // two differently. The tzset call then makes the restored zone take effect for later tests.
    if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}

// When daylight saving ends, 02:30 in Berlin happens twice (CEST, then CET an hour later):
// each moment is stored and read back as itself. A local time written by hand is converted by
// the zone's rules.
TEST(DateTimeTest, TheHourThatRepeatsWhenDaylightSavingEndsKeepsEachMoment) {
    using namespace std::chrono;
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // The wall time is built from the first moment: 00:30 UTC plus the two hours of CEST gives
    // 02:30. The second moment, 01:30 UTC plus the one hour of CET, lands on the same ticks.
    const std::int64_t wallTicks = (1'792'888'200LL + 2 * 3600) * 10'000'000 + Helpers::DateTime::UnixEpochTicks;
    for (const std::int64_t unixSeconds : {1'792'888'200LL, 1'792'891'800LL}) {  // 00:30 and 01:30 UTC
        const auto moment = engine::UtcClock::TimePoint(seconds(unixSeconds));
        const Helpers::DateTime local = Helpers::DateTime::FromUtc(moment);
        EXPECT_EQ(local.Ticks(), wallTicks) << unixSeconds;  // both read 02:30
        const std::int64_t utcTicks = unixSeconds * 10'000'000 + Helpers::DateTime::UnixEpochTicks;
        // The wall ticks are equal for both moments, so only the stored UTC ticks can tell them
        // apart; they differ by 3600 s.
        EXPECT_EQ(local.ToBinary() & 0x3FFFFFFFFFFFFFFFLL, utcTicks) << unixSeconds;
        EXPECT_EQ(local.ToTimePoint(), moment) << unixSeconds;
        EXPECT_EQ(Helpers::DateTime::FromBinary(local.ToBinary()).ToTimePoint(), moment) << unixSeconds;
    }
    // 2026-07-01 12:00 in Berlin (CEST) is 10:00 UTC.
    const Helpers::DateTime summer((1'782'907'200LL) * 10'000'000 + Helpers::DateTime::UnixEpochTicks,
                                   Helpers::DateTime::Kind::Local);
    // This value was built from wall ticks alone, without a UTC moment, so the two hours of CEST
    // are taken off by the zone's rules: 1,782,907,200 - 7,200 = 1,782,900,000.
    EXPECT_EQ(summer.ToTimePoint(), engine::UtcClock::TimePoint(seconds(1'782'900'000)));

    if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
}
