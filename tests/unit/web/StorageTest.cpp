// Storage on both databases it runs on: the schema, accounts, device binding, cloud save and
// action logs, and that a failed transaction leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "FaultyDatabase.h"
#include "services/web/SchemaMigrations.h"
#include "services/web/Storage.h"
#include "support/Required.h"
#include "support/TestDatabase.h"

namespace {

using testing_support::TestDatabase;
using web::ActionLogRecord;
using web::Storage;

// Runs Storage through its public calls on SQLite and on PostgreSQL, with a fixture that opens a
// database for each test. Accounts own saves and logs; a device reaches them through its binding,
// so many tests create an account, bind a device, append logs and read them back. Raw connections
// beside Storage prepare old or newer schemas, inspect tables and hold locks. A wrapped connection
// makes a chosen statement fail to show that a batch is undone as a whole. The last test fills the
// PostgreSQL connection pool with blocked requests.
ActionLogRecord Log(const std::string& device, const std::string& type, std::int64_t time = 100) {
    ActionLogRecord record;
    record.device = device;
    record.type = type;
    record.data = "{}";
    record.actionTime = time;
    record.requestTime = time;
    // Storage is told of a sign-out by this flag, which the helper sets for the type "SignOut"
    // alone.
    record.endsSession = type == "SignOut";
    return record;
}

// Members are destroyed in reverse order, so storage_ closes before the database db_ stands for
// goes away. Tests that need the database to themselves reset storage_ first.
class StorageTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        MARVOLT_REQUIRE(db_.Available(), TestDatabase::SkipReason());
        storage_ = db_.OpenStorage();
    }
    // The result is dereferenced unchecked, so the login must not be in use yet: CreateAccount
    // returns an empty value for a duplicate.
    std::int64_t NewAccount(const std::string& login) { return *storage_->CreateAccount(login, "Name", "$argon2id$x"); }

    TestDatabase db_{GetParam()};
    std::unique_ptr<Storage> storage_;
};

TEST_P(StorageTest, FreshDatabaseIsAtTheLatestSchemaAndReopeningKeepsItsData) {
    EXPECT_EQ(storage_->SchemaVersion(), web::SchemaMigrations::LatestVersion());
    std::int64_t id = NewAccount("ada@example.org");
    // Closing the first storage makes sure that what is read next comes from the database and not
    // from an object still in memory.
    storage_.reset();

    auto reopened = db_.OpenStorage();
    EXPECT_EQ(reopened->SchemaVersion(), web::SchemaMigrations::LatestVersion());
    // The table holds one row per applied migration, so a reopening that ran migrations again or
    // recorded them twice would change the count.
    auto rows = db_.Connect()->Query("SELECT COUNT(*) FROM schema_version", {});
    EXPECT_EQ(rows[0][0], std::to_string(web::SchemaMigrations::LatestVersion()));
    auto account = reopened->FindAccount("ada@example.org");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->id, id);
}

TEST_P(StorageTest, DataOfTheFirstSchemaSurvivesTheMigrations) {
    // A database of its own: the fixture's is already at the latest schema.
    TestDatabase firstSchema{GetParam()};
    auto old = firstSchema.Connect();
    // Stops at version 1, so the rows below are written in the oldest layout and have to pass
    // through each later migration.
    web::SchemaMigrations::Apply(*old, 1);
    old->Execute("INSERT INTO accounts (login, name, password_hash, created_at) VALUES ($1, $2, $3, $4)",
                 {std::string_view("a@example.org"), std::string_view("\xd8\xb9\xd9\x84\xd9\x8a"), std::string_view("h"), std::int64_t(0)});
    // The literal account id 1 relies on the account above being the first row of a fresh table.
    old->Execute("INSERT INTO saves (account_id, key, data, updated_at) VALUES (1, $1, $2, 0)",
                 {std::string_view("gameData"), std::string_view("{\"Points\":40} \xe2\x98\x83")});
    old->Execute("INSERT INTO action_logs (account_id, device, type, data, request_time, bulk, received_at) "
                 "VALUES (1, $1, $2, $3, 5, 0, 0)",
                 {std::string_view("phone"), std::string_view("Feeling"), std::string_view("{\"Choice\":\"Happy\"}")});
    old.reset();

    storage_ = firstSchema.OpenStorage();
    EXPECT_EQ(storage_->SchemaVersion(), web::SchemaMigrations::LatestVersion());
    EXPECT_EQ(storage_->FindAccount("a@example.org")->name, "\xd8\xb9\xd9\x84\xd9\x8a");
    ASSERT_EQ(storage_->Saves(1).size(), 1u);
    EXPECT_EQ(storage_->Saves(1)[0].key, "gameData");
    EXPECT_EQ(storage_->Saves(1)[0].data, "{\"Points\":40} \xe2\x98\x83");
    std::map<std::string, std::int64_t> counts{{"Feeling", 1}};
    // The log was inserted with plain SQL rather than AppendLogs, so this count is right only if
    // the totals also cover rows that were there before the migrations.
    EXPECT_EQ(storage_->ActionCounts(1), counts);
    EXPECT_EQ(storage_->LogsOfDevice("phone").at(0).data, "{\"Choice\":\"Happy\"}");
    storage_.reset();  // before its database goes
}

TEST_P(StorageTest, DatabaseFromANewerServiceIsRefused) {
    storage_.reset();
    // Version 999 is far above the latest known one, so the next opening must stop instead of
    // working on a layout it does not know.
    db_.Connect()->Execute("INSERT INTO schema_version (version, applied_at) VALUES ($1, $2)", {std::int64_t(999), std::int64_t(0)});
    // Caught by hand because the message matters too: the refusal has to say that the schema is
    // newer, not just fail with some SqlError.
    try {
        db_.OpenStorage();
        FAIL() << "a newer schema was accepted";
    } catch (const web::SqlError& e) {
        EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
    }
}

TEST_P(StorageTest, SecondAccountWithTheSameLoginIsRefused) {
    ASSERT_TRUE(storage_->CreateAccount("+966501234567", "A", "h1"));
    EXPECT_FALSE(storage_->CreateAccount("+966501234567", "B", "h2"));
    // The refused call must not overwrite the existing row, so the first name is still there.
    EXPECT_EQ(storage_->FindAccount("+966501234567")->name, "A");
}

TEST_P(StorageTest, ValuesTravelAsParametersAndComeBackUnchanged) {
    // Holds a quote that would end an SQL literal, both placeholder styles, a backslash and a
    // multi-byte character. Pasted into a statement it would break or change it; as a parameter it
    // is plain data.
    const std::string hostile = "x'); DROP TABLE accounts; -- \"$1 ?1 \\ \xd9\x85";
    std::int64_t id = *storage_->CreateAccount(hostile, hostile, hostile);
    auto account = storage_->FindAccount(hostile);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->name, hostile);
    storage_->PutSave(id, hostile, hostile);
    EXPECT_EQ(storage_->Saves(id)[0].data, hostile);
}

TEST_P(StorageTest, TextsWithNulAndEveryOtherCharacterAreKeptByteForByte) {
    using namespace std::string_literals;
    // A scrambled save holds U+0000 wherever a character equals the codeword's.
    const std::string scrambled = "\x36\x43\x04\x1e\x01\x1b\x1b\x6c\x0e\x57\x07\x0e\x17\x1b\x13\x05"
                                  "\x3b\x49\x57\x1d\x5b\x17\x17\x17\x00\x4f\x13\x41\x1a\x34"s;
    // The s suffix keeps the full length of each literal; without it a string would end at its
    // first NUL. The cases put the NUL alone, in the middle, at the end and between multi-byte
    // characters, and finish with the empty text.
    const std::string texts[] = {scrambled, "\0"s, "a\0b\0"s, "\xd9\x85\0\xf0\x9f\x98\x80"s, ""s};
    std::int64_t id = NewAccount("a@example.org");
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // The text goes into the key as well as the value. The "key" prefix keeps the key from
        // being empty, and since the texts differ, so do the keys; a key cut at its NUL would not
        // be found below.
        storage_->PutSave(id, "key" + text, text);
        auto saves = storage_->Saves(id);
        auto found = std::find_if(saves.begin(), saves.end(), [&](const auto& e) { return e.key == "key" + text; });
        ASSERT_NE(found, saves.end());
        EXPECT_EQ(found->data, text);

        ActionLogRecord log = Log("phone", "Type" + text);
        log.data = text;
        storage_->AppendLogs({log});
        // Logs come back in the order they were stored, so back() is the one just appended even
        // though earlier rounds used the same device.
        EXPECT_EQ(storage_->LogsOfDevice("phone").back().type, "Type" + text);
        EXPECT_EQ(storage_->LogsOfDevice("phone").back().data, text);
    }
    std::int64_t named = *storage_->CreateAccount("b@example.org", "Ada\0Lovelace"s, "h");
    EXPECT_EQ(storage_->FindAccount("b@example.org")->name, "Ada\0Lovelace"s);
    EXPECT_GT(named, id);
}

TEST_P(StorageTest, DeviceActsForTheAccountItSignedInToLast) {
    std::int64_t first = NewAccount("a@example.org"), second = NewAccount("b@example.org");
    EXPECT_FALSE(storage_->AccountOfDevice("phone"));
    storage_->BindDevice("phone", first, 10);
    EXPECT_EQ(storage_->AccountOfDevice("phone"), first);
    // A second binding replaces the current account without an explicit sign-out in between.
    storage_->BindDevice("phone", second, 20);
    EXPECT_EQ(storage_->AccountOfDevice("phone"), second);
}

TEST_P(StorageTest, SaveKeepsTheLastValuePerAccountAndKey) {
    std::int64_t first = NewAccount("a@example.org"), second = NewAccount("b@example.org");
    storage_->PutSave(first, "gameData", "v1");
    storage_->PutSave(first, "/player_inventory.save", "inv");
    storage_->PutSave(first, "gameData", "v2");
    storage_->PutSave(second, "gameData", "theirs");

    auto saves = storage_->Saves(first);
    ASSERT_EQ(saves.size(), 2u);
    // The inventory key was stored after gameData but comes first: the order follows the key, not
    // the time of saving. Replacing v1 by v2 adds no row, hence two entries.
    EXPECT_EQ(saves[0].key, "/player_inventory.save");
    EXPECT_EQ(saves[1].key, "gameData");
    EXPECT_EQ(saves[1].data, "v2");
    EXPECT_EQ(storage_->Saves(second)[0].data, "theirs");
}

// The result has three states: no value when the device has no account, an empty list when the
// account has no saves, and otherwise the saves. Callers must not treat the first two alike.
TEST_P(StorageTest, SavesOfADeviceAreThoseOfTheAccountItIsSignedInTo) {
    std::int64_t first = NewAccount("a@example.org"), second = NewAccount("b@example.org");
    EXPECT_FALSE(storage_->SavesOfDevice("phone")) << "signed in to nobody";
    storage_->BindDevice("phone", first, 10);
    ASSERT_TRUE(storage_->SavesOfDevice("phone"));
    EXPECT_TRUE(storage_->SavesOfDevice("phone")->empty()) << "signed in, nothing saved yet";

    // The explicit length of 3 keeps the NUL and the quote after it; built from the bare literal,
    // the string would be just "v".
    storage_->PutSave(first, "gameData", std::string("v\0\"", 3));
    storage_->PutSave(first, "/player_inventory.save", "inv");
    storage_->PutSave(second, "gameData", "theirs");
    auto saves = storage_->SavesOfDevice("phone");
    ASSERT_TRUE(saves);
    ASSERT_EQ(saves->size(), 2u);
    EXPECT_EQ((*saves)[0].key, "/player_inventory.save");
    EXPECT_EQ((*saves)[1].data, std::string("v\0\"", 3));

    // Saves stay with the account and are not carried along by the device, so the list shrinks
    // from two entries to the other account's one.
    storage_->BindDevice("phone", second, 20);
    ASSERT_TRUE(storage_->SavesOfDevice("phone"));
    ASSERT_EQ(storage_->SavesOfDevice("phone")->size(), 1u);
    EXPECT_EQ((*storage_->SavesOfDevice("phone"))[0].data, "theirs");
}

TEST_P(StorageTest, LogsBelongToTheAccountTheDeviceIsBoundToWhenStored) {
    std::int64_t account = NewAccount("a@example.org");
    storage_->AppendLogs({Log("phone", "StartGame")});
    storage_->BindDevice("phone", account, 50);
    // All three logs carry time 100, so their place in the batch decides: the binding still holds
    // for the first two and has ended for the StartGame after the sign-out.
    storage_->AppendLogs({Log("phone", "CorrectAnswer"), Log("phone", "SignOut"), Log("phone", "StartGame")});

    auto logs = storage_->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 4u);
    // Its time of 100 is later than the binding at 50, yet it stays without an account: the owner
    // is settled when the log is stored, and a later binding does not change it.
    EXPECT_FALSE(logs[0].accountId);
    EXPECT_EQ(logs[1].accountId, account);
    EXPECT_EQ(logs[2].accountId, account);  // the sign-out notice itself still counts for the account
    EXPECT_FALSE(logs[3].accountId);
    EXPECT_FALSE(storage_->AccountOfDevice("phone"));
    EXPECT_EQ(logs[1].type, "CorrectAnswer");
    EXPECT_EQ(logs[1].actionTime, 100);
}

// Child A answers offline; child B then signs in on the same device and the queued answers go
// out: each log counts for the account the device was signed in to at the log's own time.
TEST_P(StorageTest, LogIsCreditedToTheAccountSignedInAtItsOwnTime) {
    // The timeline is: a from 1000 to 1500, nobody until 3000, then b. Of the queued logs, 1200
    // and 1000 go to a, 2000 to nobody, 3500 to b and 500 to nobody. The log at exactly 1000 shows
    // that a session includes its starting time.
    std::int64_t a = NewAccount("a@example.org"), b = NewAccount("b@example.org");
    storage_->BindDevice("tablet", a, 1000);
    storage_->AppendLogs({Log("tablet", "SignOut", 1500)});
    storage_->BindDevice("tablet", b, 3000);

    std::vector<ActionLogRecord> bulk = {Log("tablet", "CorrectAnswer", 1200), Log("tablet", "CorrectAnswer", 1000),
                                         Log("tablet", "WrongAnswer", 2000), Log("tablet", "Feeling", 3500),
                                         Log("tablet", "StartGame", 500), Log("tablet", "Feeling")};
    bulk.back().actionTime.reset();  // never left the device: counts for the account signed in now
    bulk.back().requestTime = 4000;
    for (auto& log : bulk) log.bulk = true;
    storage_->AppendLogs(bulk);

    auto logs = storage_->LogsOfDevice("tablet");
    // One sign-out notice stored earlier plus six queued logs, in the order they were appended and
    // not by their own times.
    ASSERT_EQ(logs.size(), 7u);
    EXPECT_EQ(logs[0].accountId, a) << "the sign-out notice counts for the account it ends";
    EXPECT_EQ(logs[1].accountId, a);
    EXPECT_EQ(logs[2].accountId, a);
    EXPECT_FALSE(logs[3].accountId) << "signed out at that time";
    EXPECT_EQ(logs[4].accountId, b);
    EXPECT_FALSE(logs[5].accountId) << "before anyone signed in";
    EXPECT_EQ(logs[6].accountId, b);
    // One Feeling has its own time of 3500, the other has none and falls to the current account.
    // The logs at 2000 and 500 appear in neither account's totals.
    EXPECT_EQ(storage_->ActionCounts(b), (std::map<std::string, std::int64_t>{{"Feeling", 2}}));
    EXPECT_EQ(storage_->ActionCounts(a), (std::map<std::string, std::int64_t>{{"CorrectAnswer", 2}, {"SignOut", 1}}));
}

TEST_P(StorageTest, LogKeepsTimesAndBulkFlag) {
    ActionLogRecord queued = Log("phone", "CollectItem", 5);
    // An absent action time must come back absent and not be filled from the request time, which
    // is set to a different value to tell them apart.
    queued.actionTime.reset();
    queued.requestTime = 7;
    queued.bulk = true;
    storage_->AppendLogs({queued});
    auto logs = storage_->LogsOfDevice("phone");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_FALSE(logs[0].actionTime);
    EXPECT_EQ(logs[0].requestTime, 7);
    EXPECT_TRUE(logs[0].bulk);
}

TEST_P(StorageTest, ActionCountsAreThoseOfTheAccountOnly) {
    std::int64_t mine = NewAccount("a@example.org"), theirs = NewAccount("b@example.org");
    // Bound from time 0, so logs at the helper's default time of 100 fall inside the session.
    storage_->BindDevice("mine", mine, 0);
    storage_->BindDevice("theirs", theirs, 0);
    storage_->AppendLogs({Log("mine", "Feeling"), Log("mine", "Feeling"), Log("mine", "WrongAnswer"),
                          Log("theirs", "Feeling")});
    std::map<std::string, std::int64_t> expected{{"Feeling", 2}, {"WrongAnswer", 1}};
    EXPECT_EQ(storage_->ActionCounts(mine), expected);
}

// The running totals agree with the logs, batch after batch, and go with the account.
TEST_P(StorageTest, ActivityPerDayCountsActionsAndDistinctMinutes) {
    // Times count units of 100 nanoseconds: 600,000,000 make a minute, and 1440 such minutes make
    // kDay.
    constexpr std::int64_t kDay = 864'000'000'000, kMinute = 600'000'000;
    const std::int64_t day = 739000;  // days since the year 1
    std::int64_t mine = NewAccount("a@example.org"), theirs = NewAccount("b@example.org");
    storage_->BindDevice("mine", mine, 0);
    storage_->BindDevice("theirs", theirs, 0);
    // 720 minutes after the day's start, far enough from midnight that the small offsets below
    // stay within the same day.
    const std::int64_t noon = day * kDay + 720 * kMinute;
    storage_->AppendLogs({Log("mine", "Feeling", noon), Log("mine", "Feeling", noon + 1), Log("mine", "CorrectAnswer", noon + kMinute),
                          Log("theirs", "Feeling", noon), Log("nobody", "Feeling", noon)});
    // Without an action time it belongs to no day, so it is missing from the activity but still
    // counts in the totals by type.
    ActionLogRecord untimed = Log("mine", "CorrectAnswer");
    untimed.actionTime.reset();
    // A second batch: a minute already counted, a new one, a later day and one before the window.
    storage_->AppendLogs({Log("mine", "WrongAnswer", noon + 30), Log("mine", "WrongAnswer", noon + 5 * kMinute),
                          Log("mine", "Feeling", (day + 1) * kDay), Log("mine", "Feeling", (day - 1) * kDay), untimed});

    // The start lies 5 units into the day, yet the whole day is returned: the limit works on days,
    // not on exact times. The log of the day before stays out.
    auto days = storage_->Activity(mine, day * kDay + 5);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, day);
    // Three actions of the first batch plus two of the second. The one at noon + 30 falls into the
    // minute already counted, so it raises the actions but not the active minutes.
    EXPECT_EQ(days[0].actions, 5);
    EXPECT_EQ(days[0].activeMinutes, 3) << "12:00, 12:01 and 12:05";
    EXPECT_EQ(days[1].day, day + 1);
    EXPECT_EQ(days[1].actions, 1);
    EXPECT_EQ(days[1].activeMinutes, 1);
    // The totals know no window: the fourth Feeling is from the day before, and the second
    // CorrectAnswer is the one without a time.
    EXPECT_EQ(storage_->ActionCounts(mine),
              (std::map<std::string, std::int64_t>{{"CorrectAnswer", 2}, {"Feeling", 4}, {"WrongAnswer", 2}}));
    EXPECT_EQ(storage_->Activity(theirs, 0).at(0).actions, 1);

    storage_->DeleteAccount(mine);
    EXPECT_TRUE(storage_->ActionCounts(mine).empty());
    EXPECT_TRUE(storage_->Activity(mine, 0).empty());
    EXPECT_TRUE(storage_->LogsOfDevice("mine").empty());
    EXPECT_EQ(storage_->ActionCounts(theirs), (std::map<std::string, std::int64_t>{{"Feeling", 1}}));
    // A log stored with no account belongs to nobody who was deleted, so it remains.
    EXPECT_EQ(storage_->LogsOfDevice("nobody").size(), 1u);
}

TEST_P(StorageTest, DeletingAnAccountForgetsTheFailedSignInsUnderItsLogin) {
    const std::int64_t mine = NewAccount("a@example.org");
    NewAccount("b@example.org");
    // Failure counters are keyed by a text built from a prefix and the login name, not by account
    // id. Deleting must therefore find the exact text, and leave other accounts and addresses
    // alone.
    for (const char* subject : {"account:a@example.org", "account:b@example.org", "address:127.0.0.1"})
        storage_->CountSignInFailure(subject, 1000, 900);
    storage_->DeleteAccount(mine);
    // The login name is the child's e-mail address: nothing of it stays.
    EXPECT_FALSE(storage_->SignInFailures("account:a@example.org", 0).has_value());
    EXPECT_TRUE(storage_->SignInFailures("account:b@example.org", 0).has_value());
    EXPECT_TRUE(storage_->SignInFailures("address:127.0.0.1", 0).has_value());
}

TEST_P(StorageTest, ForeignKeysAreEnforced) {
    // Account 999 does not exist. SQLite by default ignores foreign keys unless the connection
    // turns them on, so this checks a connection and not just the schema.
    EXPECT_THROW(db_.Connect()->Execute("INSERT INTO devices (device, account_id, bound_at) VALUES ($1, $2, $3)",
                                        {std::string("d"), std::int64_t(999), std::int64_t(0)}),
                 web::SqlError);
}

TEST_P(StorageTest, BatchThatFailsHalfWayStoresNothing) {
    storage_.reset();
    auto faulty = std::make_unique<FaultyDatabase>(db_.Connect());
    // Ownership moves into the storage on the next line; this plain pointer stays valid only as
    // long as the storage does.
    FaultyDatabase* hooks = faulty.get();
    Storage storage(std::move(faulty));
    std::int64_t account = *storage.CreateAccount("a@example.org", "A", "h");
    storage.BindDevice("p", account, 0);
    int inserts = 0;
    // Counts just the inserts into action_logs and throws at the second. The first carries "A" and
    // "SignOut", the second would carry "C".
    hooks->SetHook([&](std::string_view sql) {
        if (sql.find("INSERT INTO action_logs") != std::string_view::npos && ++inserts == 2)
            throw web::SqlError("disk full");
    });
    // The sign-out splits the batch: its rows and the unbinding are written before the rest fails.
    EXPECT_THROW(storage.AppendLogs({Log("p", "A"), Log("p", "SignOut"), Log("p", "C")}), web::SqlError);
    // Removes the failure so that the later append can succeed; the hook would otherwise go on
    // counting into the local variable.
    hooks->SetHook(nullptr);
    EXPECT_EQ(inserts, 2);
    // Both the rows of the first insert and the unbinding by the sign-out must be undone. Keeping
    // either would leave a device signed out by a batch that was reported as failed, or logs
    // stored twice on a retry.
    EXPECT_EQ(storage.LogCount(), 0);
    EXPECT_EQ(storage.AccountOfDevice("p"), account);
    storage.AppendLogs({Log("p", "E")});  // the connection is usable afterwards
    EXPECT_EQ(storage.LogCount(), 1);
}

TEST_P(StorageTest, LargeBatchKeepsItsOrder) {
    std::vector<ActionLogRecord> batch;
    // The index goes into both data and time, so a row that is lost, doubled or moved shows up at
    // its position.
    for (int i = 0; i < 100; ++i) {
        batch.push_back(Log("p", "CollectItem", i));
        batch.back().data = std::to_string(i);
    }
    storage_->AppendLogs(batch);
    auto logs = storage_->LogsOfDevice("p");
    ASSERT_EQ(logs.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(logs[std::size_t(i)].data, std::to_string(i));
        EXPECT_EQ(logs[std::size_t(i)].actionTime, i);
    }
}

TEST(SqliteStorage, UsesWriteAheadLog) {
    TestDatabase db("sqlite");
    auto storage = db.OpenStorage();
    // SQLite records this mode in the database file, so a separate connection can see what the
    // storage's own connection uses.
    EXPECT_EQ(db.Connect()->Query("PRAGMA journal_mode", {})[0][0], "wal");
}

// The second argument names each run after its database, so a failure shows which of the two it
// came from.
INSTANTIATE_TEST_SUITE_P(Databases, StorageTest, testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace

namespace {

// How many statements of this schema's database wait for the lock on the saves table.
std::int64_t WaitingForSaves(web::SqlDatabase& db) {
    // The regclass cast resolves the table through the connection's search path, so db must use
    // the same schema as the storage being watched.
    auto rows = db.Query("SELECT COUNT(*) FROM pg_locks WHERE relation = 'saves'::regclass AND NOT granted", {});
    return std::stoll(rows[0][0].value_or("0"));
}

// Polls for about 10 seconds at most, 1000 rounds of 10 ms, then asks once more for the result.
// The condition is therefore called again after it first holds and must bear repeating.
bool WaitUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

}  // namespace

TEST(StoragePoolTest, PostgresRequestsRunSideBySideUpToThePoolSize) {
    TestDatabase db("postgres");
    MARVOLT_REQUIRE(db.Available(), TestDatabase::SkipReason());
    auto storage = Storage::Open(db.Location(), 2);
    ASSERT_EQ(storage->Connections(), 2u);
    const std::int64_t account = *storage->CreateAccount("ada@example.org", "Ada", "$argon2id$x");
    // Both connections are outside the pool of two: one holds the lock, the other counts the
    // waiting requests without using up a pooled connection.
    auto blocker = db.Connect();
    auto watcher = db.Connect();
    // The transaction stays open until the COMMIT below, and this lock mode conflicts with all
    // others, so each save waits. A future from std::async waits in its destructor, so leaving the
    // test before the COMMIT would hang on those saves.
    blocker->ExecuteScript("BEGIN; LOCK TABLE saves IN ACCESS EXCLUSIVE MODE");

    // Only expectations until the lock is released: a failed one must not leave requests stuck.
    // One save waits for the lock on one connection; the other connection still answers.
    auto first = std::async(std::launch::async, [&] { storage->PutSave(account, "a", "1"); });
    EXPECT_TRUE(WaitUntil([&] { return WaitingForSaves(*watcher) == 1; }));
    // Reads accounts, not the locked table, so a free connection is all it needs to finish.
    auto alongside = std::async(std::launch::async, [&] { return storage->FindAccount("ada@example.org").has_value(); });
    EXPECT_EQ(alongside.wait_for(std::chrono::seconds(10)), std::future_status::ready);

    // With both connections held, a third request waits for one of them.
    auto second = std::async(std::launch::async, [&] { storage->PutSave(account, "b", "2"); });
    // Waiting until both saves show up as blocked makes sure that no pooled connection is free
    // before the third request starts.
    EXPECT_TRUE(WaitUntil([&] { return WaitingForSaves(*watcher) == 2; }));
    auto third = std::async(std::launch::async, [&] { return storage->FindAccount("ada@example.org").has_value(); });
    // Only a timeout passes: an answer within 300 ms would mean that a third connection had been
    // opened.
    EXPECT_EQ(third.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);

    blocker->ExecuteScript("COMMIT");
    // get also rethrows an exception from the save, so a failed write cannot go unnoticed.
    first.get();
    second.get();
    EXPECT_TRUE(alongside.get());
    EXPECT_TRUE(third.get());
    EXPECT_EQ(storage->Saves(account).size(), 2u);
}
