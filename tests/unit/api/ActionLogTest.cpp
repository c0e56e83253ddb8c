// The action log: the data texts, the delivery of one action, and the bulk queue with its file.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ApiFixture.h"
#include "api/JsonHelper.h"
#include "api/LogQueueItem.h"
#include "engine/data/Json.h"
#include "engine/storage/TextFile.h"
#include "support/TextFiles.h"

namespace {

using Api::API_Handler;
using Api::BulkEntryState;
using Api::LogBulkEntry;
using Api::LogQueueItem;
using engine::LogLevel;
using namespace api_tests;

// A small record for the logging calls; its JSON lists the fields in the order given to
// MARVOLT_FIELDS.
struct Sample {
    std::string name;
    int count = 0;
    MARVOLT_FIELDS(Sample, name, count)
};

// Helpers to look at the bulk queue from three sides: the states of its items in memory, the file
// in the test's folder, and the request bodies that were sent.
class ActionLogTest : public ApiFixture {
protected:
    std::filesystem::path QueueFile() const { return folder / "queuedLogs.txt"; }
    // In queue order, so a test can compare the whole list at once.
    std::vector<BulkEntryState> States() const {
        std::vector<BulkEntryState> states;
        for (const auto& item : api->batchLog->queue) states.push_back(item.state);
        return states;
    }
    // The entries of a bulk request body.
    static std::vector<LogBulkEntry> BulkOf(const ScriptedRequest& request) {
        Api::LogBulkRequest bulk;
        // EXPECT and not ASSERT, because an ASSERT cannot be used in a function that returns a
        // value. A body that cannot be read is recorded as a failure and the test goes on.
        EXPECT_TRUE(engine::FromJsonText(request.body, bulk)) << request.body;
        return bulk.logs;
    }
    // Counts requests sent, answered or not. The whole address is compared, so "action/log" does
    // not count those to "action/logBulk".
    size_t CountTo(const std::string& path) const {
        size_t n = 0;
        for (const auto& r : http->requests) n += r.url == "http://svc.test:8414/api/" + path;
        return n;
    }
};

// --- data texts ---------------------------------------------------------------------------------

TEST(ActionDataText, MapsQuoteEveryValueAndEscapeOnlyWhatJsonNeeds) {
    // The expected texts fix the exact spacing: a space on both sides of the colon and none after
    // the comma. Letters outside ASCII stay as they are; quotes, backslashes and control
    // characters are escaped.
    const struct {
        std::vector<std::pair<std::string, std::string>> pairs;
        const char* text;
    } cases[] = {
        {{}, "{}"},
        {{{"Moves", "12"}, {"Resets", "0"}}, R"({"Moves" : "12","Resets" : "0"})"},
        {{{"RoomID", "room7-2024-3-9"}}, R"({"RoomID" : "room7-2024-3-9"})"},
        {{{"Choice", "سعيد"}}, R"({"Choice" : "سعيد"})"},
        {{{"RoomID", R"(Ada "the" \ room-2024-3-9)"}}, R"({"RoomID" : "Ada \"the\" \\ room-2024-3-9"})"},
        {{{"line\nbreak", "tab\there"}}, R"({"line\nbreak" : "tab\there"})"},
    };
    for (const auto& c : cases) {
        const std::string text = API_Handler::DictionaryText(c.pairs);
        EXPECT_EQ(text, c.text);
        engine::Json parsed;
        ASSERT_TRUE(engine::JsonText::Parse(text, parsed)) << text;
        // Reading the text back must give the original key and value, which shows that the
        // escaping loses nothing.
        for (const auto& [key, value] : c.pairs) EXPECT_EQ(parsed[key], value) << text;
    }
}

TEST(ActionDataText, ListsBecomeAnObjectOfEscapedRecordTexts) {
    EXPECT_EQ(Api::JsonHelper::ToJson(std::vector<Sample>{}), R"({"Items":[]})");
    // Each record is first turned into JSON text and then stored as a string, so quotes are
    // escaped twice: a"b becomes a\"b in the record's text and a\\\"b in the list.
    const std::string text = Api::JsonHelper::ToJson(std::vector<Sample>{{"a\"b", 1}, {"c", 2}});
    EXPECT_EQ(text, R"({"Items":["{\"name\":\"a\\\"b\",\"count\":1}","{\"name\":\"c\",\"count\":2}"]})");
    // A list of pointers gives the same form as a list of records, and a null pointer becomes the
    // text "null".
    const Sample second{"c", 2};
    EXPECT_EQ(Api::JsonHelper::ToJson(std::vector<const Sample*>{&second, nullptr}),
              R"({"Items":["{\"name\":\"c\",\"count\":2}","null"]})");
}

// Each form turns its argument into a text and sends that text as a JSON string, so quotes appear
// escaped in the request body and plain in the log line.
TEST_F(ActionLogTest, LoggingFormsPostTheirDataAndLogIt) {
    KnowService();
    API_Handler::LogActionEmpty("StartGame");
    // An action without data sends "{}", not an empty string.
    EXPECT_EQ(http->Last().body, R"({"type":"StartGame","data":"{}"})");
    API_Handler::LogActionObj("CompletedQuest", Sample{"Plant", 3});
    EXPECT_EQ(http->Last().body, R"({"type":"CompletedQuest","data":"{\"name\":\"Plant\",\"count\":3}"})");
    EXPECT_TRUE(log.Has(R"(CompletedQuest : {"name":"Plant","count":3})"));
    API_Handler::LogActionDictionary("SolvedBoxPuzzle",
                                     std::vector<std::pair<std::string, int>>{{"Moves", 12}, {"Resets", 0}});
    EXPECT_TRUE(log.Has(R"(SolvedBoxPuzzle : {"Moves" : "12","Resets" : "0"})"));
    // A bool is written as "True" with a capital, in quotes like the other values.
    API_Handler::LogActionDictionary("DonateMarvoltite", std::vector<std::pair<std::string, bool>>{{"DonateMarvoltite", true}});
    EXPECT_EQ(http->Last().body, R"({"type":"DonateMarvoltite","data":"{\"DonateMarvoltite\" : \"True\"}"})");
    API_Handler::LogActionList("Analyze", std::vector<Sample>{{"x", 1}});
    EXPECT_TRUE(log.Has(R"(Analyze : {"Items":["{\"name\":\"x\",\"count\":1}"]})"));
    // Time is the third header, hence index 2.
    EXPECT_EQ(http->Last().headers[2], (std::pair<std::string, std::string>{"Time", kTimeHeader}));
}

TEST_F(ActionLogTest, OnlyActionsThatWereNotDeliveredAreQueuedWithTheTimeOfTheirAttempt) {
    KnowService();
    // What counts is whether the reply arrived whole with a good status, not what it says. A
    // refusal or an unreadable body is delivered; a lost connection, a 503, or a body that broke
    // off is not, even though the last has code 200.
    const struct {
        const char* type;
        engine::HttpResponse reply;
        bool queued;
    } cases[] = {
        {"Delivered", Ok(R"({"Status":true,"Result":"1"})"), false},
        {"RefusedByTheService", Ok(R"({"Status":false})"), false},
        {"Undecodable", Ok("<html>"), false},
        {"NoConnection", Refused(), true},
        {"ServerError", Status(503, "Service Unavailable"), true},
        {"BrokenBody", {engine::HttpResult::DataProcessingError, 200, "Failed writing received data", ""}, true},
    };
    std::vector<LogBulkEntry> expected;
    for (const auto& c : cases) {
        API_Handler::LogAction(c.type, "{}");
        http->AnswerNext(c.reply);
        Frames();
        // Built up in the order of the attempts, so the comparison below checks the queue's order
        // too.
        if (c.queued) expected.push_back({kTimeHeader, c.type, "{}"});
    }
    EXPECT_EQ(api->QueuedActions(), expected);
}

// With no address there is no request, so the action goes straight to the queue and has no time to
// record. Logged at 10 s with the next bulk due at 60 s, it waits 50 s.
TEST_F(ActionLogTest, AnActionBeforeTheDocumentIsQueuedWithAnEmptyTime) {
    Seconds(10);
    API_Handler::LogActionEmpty("StartGame");
    EXPECT_TRUE(http->requests.empty());
    EXPECT_TRUE(log.Has("Log StartGame failed. Adding to bulk queue. Will be sent in 50s"));
    EXPECT_EQ(api->QueuedActions(), (std::vector<LogBulkEntry>{{"", "StartGame", "{}"}}));
}

// --- the bulk queue -------------------------------------------------------------------------------

TEST_F(ActionLogTest, FailuresOfOneMinuteTravelTogetherInOrderAtSixtySeconds) {
    KnowService();
    // Until() runs the world up to the given second, so the tests can state when things happen.
    Until(10);
    API_Handler::LogAction("First", "{}");
    http->AnswerNext(Refused());
    Frames();
    // The frames that took in the refusal moved the clock slightly past 10 s, so the wait is just
    // under 50 s.
    EXPECT_TRUE(log.Contains("Log First failed. Adding to bulk queue. Will be sent in 49.9"));
    Until(30);
    API_Handler::LogAction("Second", R"({"a" : "1"})");
    http->AnswerNext(Status(500, "Internal Server Error"));
    Frames();
    // Stops just short of the minute to show that neither failure brings the bulk forward or sets
    // a timer of its own.
    Until(59.9);
    EXPECT_EQ(CountTo("action/logBulk"), 0u);
    Until(60.05);
    ASSERT_EQ(CountTo("action/logBulk"), 1u);
    EXPECT_TRUE(log.Has("Sending queued logs in bulk"));
    const auto bulk = BulkOf(http->Last());
    ASSERT_EQ(bulk.size(), 2u);
    EXPECT_EQ(bulk[0].type, "First");
    EXPECT_EQ(bulk[1], (LogBulkEntry{kTimeHeader, "Second", R"({"a" : "1"})"}));
    // rfind with position 0 tests the start of the body, which fixes the order of the members:
    // logs first, then time.
    EXPECT_EQ(http->Last().body.rfind(R"({"logs":[{"time":")", 0), 0u);
    // The items stay in the queue while their bulk is open and are removed only when it has been
    // delivered.
    EXPECT_EQ(States(), (std::vector{BulkEntryState::InFlight, BulkEntryState::InFlight}));
    http->AnswerNext(Ok(R"({"Status":false})"));  // delivered: the envelope is not looked at
    Frames();
    EXPECT_TRUE(log.Has("Bulk logs sent"));
    EXPECT_TRUE(Queue().queue.empty());
}

// The next attempt is counted from the start of the bulk and not from its failure. It starts at 60
// s and fails at 65 s, so about 55 s remain until 120 s.
TEST_F(ActionLogTest, AFailedBulkRequeuesItsItemsAndTriesAMinuteAfterItStarted) {
    KnowService();
    API_Handler::LogActionEmpty("A");
    http->AnswerNext(Refused());
    Until(60.05);
    ASSERT_EQ(CountTo("action/logBulk"), 1u);
    Until(65);
    http->AnswerNext(Refused());
    Frames();
    EXPECT_TRUE(log.Contains("Bulk logs failed, will send again in 54.9"));
    // The items are marked as waiting again, or the next bulk would pass them over.
    EXPECT_EQ(States(), std::vector{BulkEntryState::Queued});
    Until(119.9);
    EXPECT_EQ(CountTo("action/logBulk"), 1u);
    Until(120.1);
    EXPECT_EQ(CountTo("action/logBulk"), 2u);
}

TEST_F(ActionLogTest, ABulkThatCannotStartRequeuesItsItemsAndTheNextOneGoes) {
    KnowService();
    API_Handler::LogActionEmpty("A");
    http->AnswerNext(Refused());
    Frames();
    api->gameObject().SetActive(false);  // an inactive handler can start no request
    // Called directly, so that the failed start happens before the minute is up.
    Queue().SendBulk();
    // A flag left set here would keep the next bulk from starting.
    EXPECT_FALSE(Queue().isSending);
    EXPECT_EQ(States(), std::vector{BulkEntryState::Queued});
    api->gameObject().SetActive(true);
    Until(60.05);
    EXPECT_EQ(CountTo("action/logBulk"), 1u);
}

TEST_F(ActionLogTest, AnActionFailingDuringABulkWaitsForTheNextAndIsNotLost) {
    KnowService();
    API_Handler::LogActionEmpty("Old");
    http->AnswerNext(Refused());
    Until(60.05);
    ASSERT_EQ(CountTo("action/logBulk"), 1u);
    // Remembered now, because the next action adds a request after it.
    const size_t bulk = http->requests.size() - 1;
    API_Handler::LogActionEmpty("New");
    http->Answer(http->requests.size() - 1, Refused());  // the new action's own attempt
    Frames();
    // The delivery below may remove only the first item. Clearing the whole queue instead would
    // lose "New", which was not in the bulk.
    EXPECT_EQ(States(), (std::vector{BulkEntryState::InFlight, BulkEntryState::Queued}));
    // The bulk is answered by its saved index, after the newer request has had its own reply.
    http->Answer(bulk, Ok(R"({"Status":true})"));
    Frames();
    EXPECT_EQ(api->QueuedActions(), (std::vector<LogBulkEntry>{{kTimeHeader, "New", "{}"}}));
    Until(120.1);
    ASSERT_EQ(CountTo("action/logBulk"), 2u);
    EXPECT_EQ(BulkOf(http->Last()).at(0).type, "New");
}

TEST_F(ActionLogTest, TheQueueFileIsWrittenEveryTwoMinutesAtMostInItsForm) {
    // No service address is known in this test, so the actions go directly into the queue with an
    // empty time.
    Until(1);
    API_Handler::LogAction("Say \"hi\"", "{}");
    Until(119.9);
    EXPECT_FALSE(std::filesystem::exists(QueueFile()));
    Until(120.1);
    EXPECT_TRUE(log.Has("Writing persistent log queue"));
    // The write runs off the frame; the flush waits for it, so the file is complete when it is
    // read.
    Queue().FlushQueueFile();
    // The state is stored as a number: 0 is Queued, and 1 is InFlight.
    EXPECT_EQ(testing_support::ReadText(QueueFile()), R"([{"entry":{"time":"","type":"Say \"hi\"","data":"{}"},"state":0}])");
    Until(200);
    // A change at 200 s waits for the next write time, 240 s, and does not cause a write of its
    // own.
    API_Handler::LogActionEmpty("Later");
    Until(239.9);
    EXPECT_EQ(log.Count("Writing persistent log queue"), 1);
    Until(240.1);
    EXPECT_EQ(log.Count("Writing persistent log queue"), 2);
}

// The game quits without knowing whether the bulk arrived. Its items are kept in the file and go
// out again after the next start, so an action may reach the service twice but is not lost.
TEST_F(ActionLogTest, QuittingDuringABulkWritesItsItemsInFlightAndTheyAreSentAgain) {
    KnowService();
    API_Handler::LogActionEmpty("A");
    http->AnswerNext(Refused());
    Until(60.05);
    ASSERT_EQ(States(), std::vector{BulkEntryState::InFlight});
    world->Shutdown();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), R"([{"entry":{"time":")" + std::string(kTimeHeader) + R"(","type":"A","data":"{}"},"state":1}])");

    // The new world uses the same folder and so finds the file. Its clock starts again from zero,
    // which is why the bulk is expected at 60 s once more.
    MakeWorld();
    Frames();
    EXPECT_TRUE(log.Has("Loading persistent bulk log queue"));
    // The file held state 1, but no request of this world carries the item, so loading sets it
    // back to Queued.
    EXPECT_EQ(States(), std::vector{BulkEntryState::Queued});
    KnowService();
    Until(60.05);
    ASSERT_EQ(CountTo("action/logBulk"), 1u);
    EXPECT_EQ(BulkOf(http->Last()).at(0).type, "A");
}

// Logs an action at its first frame, as the game manager does.
struct FirstFrameLogger : engine::Behaviour {
    // No service address is known at this point, so the action enters the queue before the queue
    // has read its file.
    void Start() override { API_Handler::LogActionEmpty("AtFirstFrame"); }
};

TEST_F(ActionLogTest, AnActionOfTheFirstFrameIsKeptBesideTheItemsOfTheFile) {
    testing_support::WriteText(QueueFile(), R"([{"entry":{"time":"1","type":"FromFile","data":"{}"},"state":0}])");
    // The old world is removed first; assigning the new one directly would have both alive for a
    // moment.
    world.reset();
    world = std::make_unique<engine::World>();
    // The world is built by hand to control the order of its objects. The fixture's http does not
    // refer to this ScriptedHttp, so the test looks only at the queue.
    world->AddModule(std::make_unique<Api::WebRequests>(std::make_unique<ScriptedHttp>()));
    // The game manager's object comes before the API handler's in the first scene, so its
    // first frame runs before the queue's.
    world->CreateGameObject("GameManager")->AddComponent<FirstFrameLogger>();
    api = world->CreateGameObject("API")->AddComponent<Api::API_Handler>();
    Frames();
    const auto queued = api->QueuedActions();
    ASSERT_EQ(queued.size(), 2u);
    // Items of the file come from an earlier run and are older, so they go before the action
    // logged in this one.
    EXPECT_EQ(queued[0].type, "FromFile");
    EXPECT_EQ(queued[1].type, "AtFirstFrame");
}

// No frame has run, so the queue has not loaded its file when the world shuts down. The final
// write must still join the two, the file's items first, or quitting early would erase them.
TEST_F(ActionLogTest, QuittingBeforeTheFirstFrameKeepsWhatTheFileHeld) {
    testing_support::WriteText(QueueFile(), R"([{"entry":{"time":"1","type":"FromFile","data":"{}"},"state":0}])");
    MakeWorld();
    API_Handler::LogActionEmpty("Early");
    world->Shutdown();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), R"([{"entry":{"time":"1","type":"FromFile","data":"{}"},"state":0},)"
                                  R"({"entry":{"time":"","type":"Early","data":"{}"},"state":0}])");
}

TEST_F(ActionLogTest, DamagedQueueFilesAreReportedAndNeverStopTheGame) {
    // A file cut short and one that is not an array are given up as a whole. In an array, only the
    // bad items are dropped: here a numeric type, an empty type and a bare 7. Null for time or
    // data is accepted.
    const struct {
        const char* text;
        size_t kept;
        const char* warning;
    } cases[] = {
        {"[{\"entry\":{\"time\":\"1\",\"ty", 0, "Bulk log save file is not readable and will be overriden"},
        {R"({"entry":{}})", 0, "Bulk log save file is not readable and will be overriden"},
        {R"([{"entry":{"time":"1","type":"Good","data":"{}"},"state":0},{"entry":{"type":5}},{"entry":{"type":""}},7])", 1,
         "3 items of the bulk log save file are not readable and are dropped"},
        {R"([{"entry":{"time":null,"type":"T","data":null},"state":1}])", 1, nullptr},
    };
    for (const auto& c : cases) {
        testing_support::WriteText(QueueFile(), c.text);
        log.Clear();
        // The file is put in place before the new world is made, as the queue reads it at its
        // start.
        MakeWorld();
        Frames();
        EXPECT_EQ(api->QueuedActions().size(), c.kept) << c.text;
        // A case without a warning still has its item count and states checked.
        if (c.warning) {
            EXPECT_TRUE(log.Has(LogLevel::Warning, c.warning)) << c.text;
        }
        // The last case stores state 1, which must not survive loading.
        for (auto state : States()) EXPECT_EQ(state, BulkEntryState::Queued) << c.text;
    }
}

TEST_F(ActionLogTest, AnUnreadableFileIsReplacedAtTheNextWrite) {
    testing_support::WriteText(QueueFile(), "garbage");
    MakeWorld();
    Frames();
    EXPECT_TRUE(api->QueuedActions().empty());
    // An empty queue is no reason to write, so the damaged text stays until the first action makes
    // the queue differ from its file.
    EXPECT_EQ(testing_support::ReadText(QueueFile()), "garbage") << "kept until there is something to write";
    API_Handler::LogActionEmpty("A");
    Until(120.1);
    Queue().FlushQueueFile();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), R"([{"entry":{"time":"","type":"A","data":"{}"},"state":0}])");
}

// 2000 items of over 1000 bytes each make more than 2 MB, too much for one bulk, so the queue goes
// out in parts, one a minute.
TEST_F(ActionLogTest, ALongQueueDrainsInBodiesTheServiceAccepts) {
    KnowService();
    const std::string data(1000, 'x');
    // Added to the queue directly, so no single action requests are sent and http->Last() is the
    // bulk.
    for (int i = 0; i < 2000; ++i) Queue().AddEntry({"T" + std::to_string(i), data}, kTimeHeader);
    size_t sent = 0;
    // The number of the last item delivered; -1 makes the first bulk start with T0. After a bulk
    // of 100 items it would be 99, and the next must start with T100.
    int previous = -1;
    for (int minute = 1; sent < 2000 && minute < 10; ++minute) {
        Until(60.0 * minute + 0.05);
        const auto& request = http->Last();
        ASSERT_LE(request.body.size(), Api::BatchLog::kMaxBulkBodyBytes);
        const auto bulk = BulkOf(request);
        ASSERT_FALSE(bulk.empty());
        EXPECT_EQ(bulk.front().type, "T" + std::to_string(previous + 1)) << "oldest first, none skipped";
        previous += int(bulk.size());
        sent += bulk.size();
        http->AnswerNext(Ok("{}"));
        Frames();
    }
    EXPECT_EQ(sent, 2000u);
    EXPECT_TRUE(Queue().queue.empty());
}

// A bulk that keeps failing (a link too slow for it) goes out smaller each time, down to one
// action; delivered bulks grow back to the full size. No action is lost or sent out of order.
TEST_F(ActionLogTest, ABulkThatKeepsFailingShrinksAndGrowsBackOnceDelivered) {
    KnowService();
    const std::string data(1000, 'x');
    for (int i = 0; i < 2000; ++i) Queue().AddEntry({"T" + std::to_string(i), data}, kTimeHeader);
    // Entries per bulk, for the answers given in turn.
    const bool delivered[] = {false, false, false, true, true, true, true};
    std::vector<size_t> counts;
    // The number of the oldest item not yet delivered. It moves on only after a delivery, so a
    // retry after a failure must begin with the same item.
    int next = 0;
    for (int minute = 1; minute <= int(std::size(delivered)); ++minute) {
        Until(60.0 * minute + 0.05);
        const auto bulk = BulkOf(http->Last());
        ASSERT_FALSE(bulk.empty());
        EXPECT_EQ(bulk.front().type, "T" + std::to_string(next)) << "oldest first, none skipped";
        counts.push_back(bulk.size());
        const bool ok = delivered[minute - 1];
        if (ok) next += int(bulk.size());
        http->AnswerNext(ok ? Ok("{}") : Refused());
        Frames();
    }
    // After each of the three failures the next bulk holds about half as many items: from 100, at
    // most 51. The extra one leaves room for rounding.
    for (size_t i = 1; i < 4; ++i) EXPECT_LE(counts[i], counts[i - 1] / 2 + 1) << "failed " << i << " times";
    EXPECT_GT(counts[4], counts[3]) << "a delivered bulk lets the next grow";
    // counts[6] follows three deliveries in a row. The + 1 allows for one item fewer, since T1500
    // takes more bytes than T0.
    EXPECT_GE(counts[6] + 1, counts[0]) << "back to the full size (later entries have longer names)";
}

TEST_F(ActionLogTest, AnActionTooLargeForAnyBulkIsReportedNotQueued) {
    // The data alone fills the largest body, and the type, the time and the JSON around them come
    // on top. Such an item would fit in no bulk, so it is refused on entry.
    Queue().AddEntry({"Huge", std::string(Api::BatchLog::kMaxBulkBodyBytes, 'x')}, "");
    EXPECT_TRUE(Queue().queue.empty());
    EXPECT_TRUE(log.Contains("Log Huge failed and is too large"));
}

// --- the queue file, written off the frame -------------------------------------------------------

// The file is put together from each item's entry text; it must be the queue's JSON exactly,
// whatever the texts hold.
TEST_F(ActionLogTest, TheQueueFileIsTheQueuesJsonForAnyText) {
    // Lets the queue load its file first, so that only the items added below are in it.
    Frames();
    // Covers what a hand-built text could get wrong: letters outside ASCII, characters that need
    // escaping, control characters without a short escape, and bytes that are not UTF-8.
    const std::string awkward[] = {"", "{}", R"({"Choice" : "سعيد"})", "quote \" backslash \\ slash /",
                                   "controls \b\f\n\r\t \x01\x1f", "not UTF-8 \xff\xfe end"};
    // Each text serves as type, data and time at once. The empty one gets the type "T", as an item
    // with an empty type is dropped on loading.
    for (const auto& text : awkward) Queue().AddEntry({text.empty() ? "T" : text, text}, text);
    Queue().queue.push_back({{"1", "Outside", "{}"}, BulkEntryState::InFlight});  // no entry text yet
    // The item above went in past AddEntry, so the change is marked by hand before the write is
    // asked for.
    Queue().persistentIsOutdated = true;
    Queue().PersistQueue();
    Queue().FlushQueueFile();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), engine::ToJsonText(Queue().queue));
}

TEST_F(ActionLogTest, AFailedWriteKeepsThePreviousFileIsLoggedAndIsTriedAgain) {
    Until(1);
    API_Handler::LogActionEmpty("First");
    Until(120.1);
    Queue().FlushQueueFile();
    const std::string previous = testing_support::ReadText(QueueFile());
    ASSERT_NE(previous.find("First"), std::string::npos);

    API_Handler::LogActionEmpty("Second");
    // Makes the next write break off partway, as on a full disk. It affects one write only, so the
    // later attempt succeeds.
    engine::TextFile::FailNextWriteAfter(10);
    Until(240.1);
    Queue().FlushQueueFile();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), previous);
    EXPECT_TRUE(log.Has(LogLevel::Error, "Could not write " + QueueFile().string() +
                                             ": writing failed (No space left on device); the previous file is kept"));
    // This flag is what brings about the next attempt at 360 s, although no further action is
    // logged.
    EXPECT_TRUE(Queue().persistentIsOutdated) << "the queue still differs from its file";

    Until(360.1);
    Queue().FlushQueueFile();
    EXPECT_NE(testing_support::ReadText(QueueFile()).find("Second"), std::string::npos);
}

TEST_F(ActionLogTest, QuittingWaitsForTheLastWriteAndRetriesOneThatFailed) {
    // The queue has read its file before the action is logged, so the shutdown only has to write.
    Frames();
    API_Handler::LogActionEmpty("BeforeQuit");
    engine::TextFile::FailNextWriteAfter(10);
    // The first write fails and there are no later frames to try again in, so Shutdown itself has
    // to repeat it. The complete file and the logged error together show that both attempts took
    // place.
    world->Shutdown();
    EXPECT_EQ(testing_support::ReadText(QueueFile()), R"([{"entry":{"time":"","type":"BeforeQuit","data":"{}"},"state":0}])");
    EXPECT_TRUE(log.Contains("the previous file is kept"));
}

}  // namespace
