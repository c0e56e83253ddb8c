// The parents' portal of the real marvolt-service: logs posted the way the game posts them, then
// a parent's visit over HTTP (cookies, forms, download, deletion), on SQLite and on PostgreSQL.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "PortalClient.h"
#include "support/Required.h"
#include "support/TestDatabase.h"
#include "support/WebServiceProcess.h"

namespace {

using Json = nlohmann::json;
using testing_support::PortalAnswer;
using testing_support::PortalClient;
using testing_support::TestDatabase;
using testing_support::WebServiceProcess;

// One tick is 100 nanoseconds, so an hour is 3,600 seconds times 10,000,000 ticks.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;
// The form bodies and one game login below spell this password out as text, so a change here has
// to be made there too.
constexpr char kPassword[] = "secret1";

// Midnight (UTC) of the day `daysAgo` days before today, in the game's ticks, and its date.
std::int64_t DayStartTicks(int daysAgo) {
    using namespace std::chrono;
    // The day is cut off before whole days are subtracted, so the result is a UTC midnight
    // whatever the time of the run or the local time zone.
    const auto day = floor<days>(system_clock::now()) - days(daysAgo);
    // system_clock counts from 1970, so the game's tick value for that moment is added. Dividing
    // nanoseconds by 100 gives ticks: one day after the epoch adds 864,000,000,000.
    return 621355968000000000LL + duration_cast<nanoseconds>(day.time_since_epoch()).count() / 100;
}
// Does the same day arithmetic as DayStartTicks, so a log stamped DayStartTicks(n) plus less than
// 24 hours falls on DateOf(n).
std::string DateOf(int daysAgo) {
    using namespace std::chrono;
    const year_month_day date{floor<days>(system_clock::now()) - days(daysAgo)};
    // The padding gives a fixed ten characters, such as 2026-03-07, the form the page's datetime
    // attributes and chart labels are searched for.
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

struct Log {
    std::int64_t time;
    std::string type;
    // JSON text, sent as a string value inside the request and not as a nested object.
    std::string data;
};

// Each test is run once per database name and gets its own TestDatabase and service process. The
// tests reuse the same logins and devices and count rows exactly, so they need a database that
// starts empty.
class ParentsPortalTest : public testing::TestWithParam<std::string> {
protected:
    // The database is checked first because Start hands its location to the service. A fatal
    // failure here keeps the test body from running, so the tests can use service_ without
    // checking it again.
    void SetUp() override {
        MARVOLT_REQUIRE(db_.Available(), TestDatabase::SkipReason());
        service_ = Start();
        ASSERT_TRUE(service_->Started()) << service_->Error();
    }

    // Builds a service on this test's database, so a second call gives a second process over the
    // same data. The caller has to check Started() on the result.
    std::unique_ptr<WebServiceProcess> Start(std::string extraSettings = "") {
        WebServiceProcess::Options options;
        options.db = db_.Location();
        options.extraSettings = std::move(extraSettings);
        return std::make_unique<WebServiceProcess>(std::move(options));
    }

    // A request of the game's client, with its four headers.
    Json Api(const std::string& operation, const Json& body, const std::string& device,
             std::int64_t time = WebServiceProcess::NowTicks()) {
        // A new client for each call, so no portal cookie travels with the game's requests.
        PortalClient game(service_->Port());
        PortalAnswer answer = game.Send("POST", "/api/" + operation, body.dump(),
                                        {{"Content-Type", "application/json"},
                                         {"Device", device},
                                         {"Time", std::to_string(time)},
                                         {"x-api-key", service_->ApiKey()}});
        // Operations such as a refused login still answer 200 and report the refusal in the body's
        // Status. A test that expects another HTTP status has to send the request itself.
        EXPECT_EQ(answer.status, 200) << operation << ": " << answer.body;
        // With exceptions off, an answer that is not JSON becomes a discarded value instead of
        // throwing out of the test.
        return Json::parse(answer.body, nullptr, false);
    }
    // The email argument is the account's login and may also be a phone number.
    void SignUp(const std::string& email, const std::string& name, const std::string& device) {
        // Signed in a day before the logs, by the device's clock, so that every log counts for it.
        Api("home/signup", {{"name", name}, {"email", email}, {"password", kPassword}}, device, DayStartTicks(40));
    }
    // Sends all the logs in one request. The device must already be signed up, since it is what
    // ties the logs to an account.
    void PostLogs(const std::string& device, const std::vector<Log>& logs) {
        Json bulk = Json::array();
        for (const Log& log : logs) bulk.push_back({{"time", std::to_string(log.time)}, {"type", log.type}, {"data", log.data}});
        Api("action/logBulk", {{"logs", bulk}}, device);
    }
    // The learner's week: two missions, nine answers (seven right), a feeling, a donation and an online level.
    void PostAdasWeek() {
        const std::int64_t twoDaysAgo = DayStartTicks(2) + 10 * kTicksPerHour;
        const std::int64_t yesterday = DayStartTicks(1) + 9 * kTicksPerHour;
        // Mission 1 is completed on both days, to show that only the first completion counts. The
        // Feeling entry needs the x delimiter because its text contains a parenthesis followed by
        // a quote, which would end a plain raw string.
        std::vector<Log> logs = {
            {twoDaysAgo, "CompletedQuest", R"({"questID":1,"level":0,"questTitle":"quest_plant_flag_title"})"},
            {yesterday, "CompletedQuest", R"({"questID":2,"level":0,"questTitle":"quest_search_charge_title"})"},
            {yesterday + 1, "CompletedQuest", R"({"questID":1,"level":0,"questTitle":"quest_plant_flag_title"})"},
            {yesterday + 2, "CompleteOnlineLevel", R"({"RoomID" : "room7-2026-12-29","Level" : "1"})"},
            {yesterday + 3, "Feeling", R"x({"Choice" : "happyToggle","Time(seconds)" : "3.5"})x"},
            {yesterday + 4, "DonateMarvoltite", R"({"DonateMarvoltite" : "True"})"},
        };
        // Six right answers at ticks 10 to 15. With the one at tick 22 they make seven right of
        // nine, and yesterday's logs come to 5 + 9 = 14.
        for (int i = 0; i < 6; ++i) logs.push_back({yesterday + 10 + i, "CorrectAnswer", R"({"question":"q"})"});
        logs.push_back({yesterday + 20, "WrongAnswer", R"({"question":"q"})"});
        logs.push_back({yesterday + 21, "WrongAnswer", R"({"question":"q"})"});
        // This right answer is the newest log of the week, just after the two wrong ones, which
        // the test of the recent list depends on.
        logs.push_back({yesterday + 22, "CorrectAnswer", R"({"question":"q"})"});
        PostLogs("tablet-a", logs);
    }
    // The overview's item of one skill.
    static std::string SkillItem(const std::string& page, const std::string& key) {
        // Starts at the attribute and not at the opening tag, which is enough for searching the
        // item's text.
        std::size_t at = page.find("data-skill=\"" + key + "\"");
        // A missing skill gives an empty string, so the caller's search fails as an expectation
        // instead of substr throwing.
        if (at == std::string::npos) return "";
        // If no closing tag follows, the length becomes huge and substr cuts it at the end of the
        // page.
        return page.substr(at, page.find("</li>", at) - at);
    }

    // Declared before service_ so that it is destroyed after it: the process goes first, then the
    // database it was using.
    TestDatabase db_{GetParam()};
    std::unique_ptr<WebServiceProcess> service_;
};

TEST_P(ParentsPortalTest, SignedInPageShowsTheRatingsMissionsDatesAndRecentActions) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    PostAdasWeek();
    PortalClient parent(service_->Port());
    // The account was signed up in lower case, so this also shows that the case of the login does
    // not matter.
    ASSERT_TRUE(parent.SignIn("ADA@example.org", kPassword));
    PortalAnswer page = parent.Send("GET", "/parents");
    ASSERT_EQ(page.status, 200) << page.body;
    const std::string& html = page.body;
    EXPECT_NE(html.find("<html lang=\"ar\" dir=\"rtl\">"), std::string::npos);
    // This heading with the learner's name is what other tests look for to tell a signed-in page
    // from the sign-in form.
    EXPECT_NE(html.find("ما تعلّمه Ada"), std::string::npos);

    // 7 right of 9 is below 80 %: two stars, and the sentence says what they rest on.
    const std::string thinking = SkillItem(html, "critical_thinking");
    EXPECT_NE(thinking.find("★★☆"), std::string::npos) << thinking;
    EXPECT_NE(thinking.find("7 مرة من أصل 9"), std::string::npos) << thinking;
    EXPECT_NE(SkillItem(html, "communication").find("★☆☆"), std::string::npos);
    EXPECT_NE(SkillItem(html, "self_awareness").find("★☆☆"), std::string::npos);
    // A skill without stars still has its item, drawn with three empty stars.
    EXPECT_NE(SkillItem(html, "problem_solving").find("☆☆☆"), std::string::npos);

    // Each mission once, at its first completion, with its Arabic title and date.
    EXPECT_NE(html.find("أكمل المهمة «ارفع العلم». <time class=\"date\" datetime=\"" + DateOf(2)), std::string::npos);
    // The search text stops after the date inside the attribute, so a time of day may follow it.
    // The logs carry only title keys, so the Arabic titles must come from the service.
    EXPECT_NE(html.find("أكمل المهمة «ابحث عن محطة الشحن». <time class=\"date\" datetime=\"" + DateOf(1)), std::string::npos);
    const std::size_t missions = html.find("<ul class=\"missions\">");
    ASSERT_NE(missions, std::string::npos);
    // Only the mission list is cut out, because the recent actions may name the same mission
    // again.
    const std::string missionList = html.substr(missions, html.find("</ul>", missions) - missions);
    // Equal first and last positions mean the title does not repeat. That it is on the page at all
    // was checked above.
    EXPECT_EQ(missionList.find("ارفع العلم"), missionList.rfind("ارفع العلم")) << "a mission listed twice";
    EXPECT_NE(html.find("«ادفعا الصخرة معًا»"), std::string::npos);

    // The newest learning actions as sentences, newest first; never the logged JSON.
    const std::size_t recent = html.find("<ul class=\"recent\">");
    ASSERT_NE(recent, std::string::npos);
    const std::size_t right = html.find("أجاب إجابة صحيحة عن سؤال.", recent);
    const std::size_t wrong = html.find("أجاب إجابة خاطئة عن سؤال.", recent);
    // The right answer at tick 22 is newer than the wrong ones at 20 and 21, so newest first puts
    // its sentence before theirs.
    EXPECT_LT(right, wrong);
    EXPECT_NE(html.find("يشعر بأنه سعيد", recent), std::string::npos);
    EXPECT_NE(html.find("وافق على التبرع", recent), std::string::npos);
    // The third text is an opening brace and quote after HTML escaping, so logged JSON is found
    // even when it was escaped properly. The whole page is searched, not just the list.
    for (const char* raw : {"questID", "Choice", "{&quot;", "happyToggle"}) EXPECT_EQ(html.find(raw), std::string::npos) << raw;

    // The chart holds the two days' actions.
    EXPECT_NE(html.find("<svg class=\"chart\""), std::string::npos);
    // Yesterday's 14 logs lie within 22 ticks, about two microseconds, yet the label counts a full
    // minute of play.
    EXPECT_NE(html.find(DateOf(1) + ": 1 دقيقة لعب، 14 نشاط"), std::string::npos);
}

TEST_P(ParentsPortalTest, CookieAndPagesCarryTheirProtections) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    PortalClient parent(service_->Port());
    // Sent as a raw form and not through SignIn, so that the redirect and its headers can be
    // examined. In a form body %40 stands for the at sign.
    PortalAnswer signIn = parent.Send("POST", "/parents/signin", "email=ada%40example.org&password=secret1");
    // 303 makes the browser fetch the next page with GET, so reloading it does not post the
    // password again.
    ASSERT_EQ(signIn.status, 303);
    EXPECT_EQ(signIn.Header("location"), "/parents");
    const std::string cookie = signIn.Header("set-cookie");
    // Scripts cannot read the cookie, other sites' requests do not carry it, it is not sent to the
    // game's /api paths, and it lasts one hour.
    for (const char* part : {"HttpOnly", "SameSite=Strict", "Path=/parents", "Max-Age=3600"})
        EXPECT_NE(cookie.find(part), std::string::npos) << cookie;
    EXPECT_EQ(cookie.find("Secure"), std::string::npos) << "plain HTTP on loopback";
    // The cookie's value is 64 characters long, the same length as the form token.
    EXPECT_EQ(parent.Cookie().size(), std::string("marvolt_parent=").size() + 64);

    PortalAnswer page = parent.Send("GET", "/parents");
    const std::string policy = page.Header("content-security-policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
    // Without this permission browsers ignore inline styles and scripts, so the page's styling has
    // to come from the style sheet requested below.
    EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
    EXPECT_EQ(page.Header("cache-control"), "no-store");
    EXPECT_EQ(page.body.find("<script"), std::string::npos);
    // The first "http" on the page must be the SVG namespace, which is an identifier that browsers
    // do not fetch. A link placed before the chart would fail this.
    EXPECT_EQ(page.body.find("http"), page.body.find("http://www.w3.org/2000/svg")) << "nothing from another site";
    PortalAnswer font = parent.Send("GET", "/parents/NotoSansArabic-Regular.ttf");
    EXPECT_EQ(font.status, 200);
    EXPECT_EQ(font.Header("content-type"), "font/ttf");
    // The size rules out a short error text served under the font's type.
    EXPECT_GT(font.body.size(), 10000u);
    EXPECT_NE(parent.Send("GET", "/parents/portal.css").body.find("@font-face"), std::string::npos);
    // The password never reaches the service's log.
    service_->Stop();
    // Read after the stop so that lines written during shutdown are included. The service answers
    // nothing from here on, so this check has to stay last.
    EXPECT_EQ(service_->Output().find(kPassword), std::string::npos);
}

TEST_P(ParentsPortalTest, WrongPasswordsAreRefusedAndLimitedWithTheGamesSignIn) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    PortalClient parent(service_->Port());
    PortalAnswer wrong = parent.Send("POST", "/parents/signin", "email=ada%40example.org&password=guess");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_NE(wrong.body.find("كلمة المرور غير صحيحة"), std::string::npos);
    EXPECT_TRUE(wrong.Header("set-cookie").empty());
    // Nine more failures after the one above make ten.
    for (int i = 1; i < 10; ++i) parent.Send("POST", "/parents/signin", "email=ada%40example.org&password=guess");
    // The tenth failure reached the limit: even the right password waits, in the portal and in the game.
    PortalAnswer held = parent.Send("POST", "/parents/signin", "email=ada%40example.org&password=secret1");
    EXPECT_EQ(held.status, 429);
    EXPECT_NE(held.body.find("محاولات دخول خاطئة كثيرة"), std::string::npos);
    EXPECT_FALSE(held.Header("retry-after").empty());
    PortalClient game(service_->Port());
    // Sent directly because Api expects status 200. The failures were all made in the portal, so a
    // 429 here shows that both sign-ins share one count.
    PortalAnswer gameLogin = game.Send("POST", "/api/home/login", R"({"email":"ada@example.org","password":"secret1"})",
                                       {{"Content-Type", "application/json"}, {"Device", "tablet-a"}, {"x-api-key", service_->ApiKey()}});
    EXPECT_EQ(gameLogin.status, 429);
}

TEST_P(ParentsPortalTest, SignedOutForgedAndExpiredCookiesShowNothing) {
    // The new service is started before the assignment destroys the one from SetUp. Two seconds is
    // short enough for the test to wait for the expiry, but the signed-in steps have to finish
    // within it.
    service_ = Start(R"({"portal_session_seconds": 2})");
    ASSERT_TRUE(service_->Started()) << service_->Error();
    SignUp("ada@example.org", "Ada", "tablet-a");
    PortalClient parent(service_->Port());
    ASSERT_TRUE(parent.SignIn("ada@example.org", kPassword));
    const std::string page = parent.Send("GET", "/parents").body;
    ASSERT_NE(page.find("ما تعلّمه Ada"), std::string::npos);
    // Copied before signing out, because that answer tells the browser to drop the cookie.
    const std::string cookie = parent.Cookie();

    PortalAnswer out = parent.Send("POST", "/parents/signout", "form_token=" + PortalClient::FormToken(page));
    EXPECT_EQ(out.status, 303);
    // A maximum age of zero makes the browser delete the cookie at once.
    EXPECT_NE(out.Header("set-cookie").find("Max-Age=0"), std::string::npos);
    // The old cookie, kept by someone, no longer opens anything.
    PortalClient keeper(service_->Port());
    keeper.SetCookie(cookie);
    for (const char* path : {"/parents", "/parents/data.json", "/parents/delete"}) {
        PortalAnswer answer = keeper.Send("GET", path);
        EXPECT_EQ(answer.body.find("Ada"), std::string::npos) << path;
        // The password field shows that the sign-in form was served in place of the requested
        // page.
        EXPECT_NE(answer.body.find("name=\"password\""), std::string::npos) << path;
    }
    PortalClient forger(service_->Port());
    std::string forged = cookie;
    // Changes just the last character, to 1 if it was 0 and to 0 otherwise, so the value keeps its
    // length but matches no session.
    forged.back() = forged.back() == '0' ? '1' : '0';
    for (const std::string& value : {forged, std::string("marvolt_parent=1"), std::string("marvolt_parent=")}) {
        forger.SetCookie(value);
        EXPECT_EQ(forger.Send("GET", "/parents/data.json").status, 401) << value;
    }

    ASSERT_TRUE(parent.SignIn("ada@example.org", kPassword));
    EXPECT_EQ(parent.Send("GET", "/parents/data.json").status, 200);
    // Signing in again ends the visit the browser held before.
    keeper.SetCookie(parent.Cookie());
    // The parent's client still sends the cookie that keeper copied, so the service can tell which
    // visit this sign-in replaces.
    ASSERT_TRUE(parent.SignIn("ada@example.org", kPassword));
    EXPECT_EQ(keeper.Send("GET", "/parents/data.json").status, 401) << "the replaced visit";
    EXPECT_EQ(parent.Send("GET", "/parents/data.json").status, 200);
    // More than a second longer than the two-second lifetime. The last request came just before,
    // so the visit is over whether time is counted from sign-in or from last use.
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    EXPECT_EQ(parent.Send("GET", "/parents/data.json").status, 401) << "expired";
}

TEST_P(ParentsPortalTest, CrossSiteFormsAreRefused) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    PortalClient parent(service_->Port());
    ASSERT_TRUE(parent.SignIn("ada@example.org", kPassword));
    const std::string token = PortalClient::FormToken(parent.Send("GET", "/parents").body);
    // The length matters below, where a made-up token of 64 characters must be refused for its
    // value and not for its size.
    ASSERT_EQ(token.size(), 64u);

    const std::map<std::string, std::string> evilOrigin = {{"Origin", "http://evil.example"}};
    const std::map<std::string, std::string> crossSite = {{"Sec-Fetch-Site", "cross-site"}};
    // The session, the token and the confirmation are all right here, so the foreign Origin alone
    // must cause the refusal. The next request does the same for Sec-Fetch-Site, which browsers
    // set themselves and page scripts cannot change.
    EXPECT_EQ(parent.Send("POST", "/parents/delete", "form_token=" + token + "&confirm=yes", evilOrigin).status, 403);
    EXPECT_EQ(parent.Send("POST", "/parents/delete", "form_token=" + token + "&confirm=yes", crossSite).status, 403);
    EXPECT_EQ(parent.Send("POST", "/parents/delete", "confirm=yes").status, 403) << "no form token";
    EXPECT_EQ(parent.Send("POST", "/parents/delete", "form_token=" + std::string(64, 'a') + "&confirm=yes").status, 403);
    EXPECT_EQ(parent.Send("POST", "/parents/signout", "form_token=x", evilOrigin).status, 403);
    // A sign-in posted from another site would sign the browser in to someone else's account.
    PortalClient victim(service_->Port());
    // The credentials are correct and the sign-in form needs no token, so again only the Origin
    // can be the reason.
    EXPECT_EQ(victim.Send("POST", "/parents/signin", "email=ada%40example.org&password=secret1", evilOrigin).status, 403);
    EXPECT_TRUE(victim.Cookie().empty());
    // None of it did anything: still signed in, the account still there.
    EXPECT_NE(parent.Send("GET", "/parents").body.find("ما تعلّمه Ada"), std::string::npos);
    const std::map<std::string, std::string> sameOrigin = {{"Origin", "http://127.0.0.1:" + std::to_string(service_->Port())}};
    // An Origin that matches the service's host and port is accepted, and the refused attempts
    // have not used up the token.
    EXPECT_EQ(parent.Send("POST", "/parents/signout", "form_token=" + token, sameOrigin).status, 303);
}

TEST_P(ParentsPortalTest, DownloadHoldsExactlyTheAccountsDataAndNoOtherAccountIsShown) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    // Signed up with spaces in the number and signed in below without them, so the service must
    // treat both spellings as one login.
    SignUp("+966 050 123 4567", "Omar", "tablet-b");
    PostAdasWeek();
    // The mission has no title or level and the feeling is an empty object, so the service has to
    // accept logs with fields left out.
    PostLogs("tablet-b", {{DayStartTicks(1), "CompletedQuest", R"({"questID":3})"}, {DayStartTicks(1) + 1, "Feeling", "{}"}});
    // Both accounts save under the same key, so only the owner keeps the two saves apart.
    Api("home/saveJson", {{"key", "gameData"}, {"data", "ada's save"}}, "tablet-a");
    Api("home/saveJson", {{"key", "gameData"}, {"data", "omar's save"}}, "tablet-b");

    PortalClient ada(service_->Port());
    ASSERT_TRUE(ada.SignIn("ada@example.org", kPassword));
    const std::string page = ada.Send("GET", "/parents").body;
    EXPECT_EQ(page.find("Omar"), std::string::npos);
    EXPECT_EQ(page.find("أصلح محطة الشحن"), std::string::npos) << "Omar's mission";

    PortalAnswer download = ada.Send("GET", "/parents/data.json");
    ASSERT_EQ(download.status, 200);
    EXPECT_NE(download.Header("content-disposition").find("attachment"), std::string::npos);
    Json data = Json::parse(download.body);
    EXPECT_EQ(data["account"]["login"], "ada@example.org");
    EXPECT_EQ(data["account"]["name"], "Ada");
    EXPECT_FALSE(data["account"].contains("password_hash"));
    EXPECT_EQ(data["devices"], Json::array({"tablet-a"}));
    EXPECT_EQ(data["saves"], Json::parse(R"([{"key":"gameData","data":"ada's save"}])"));
    // One log from two days ago and 14 from yesterday. It is an ASSERT because the next lines read
    // the first entry.
    ASSERT_EQ(data["action_logs"].size(), 15u);
    EXPECT_EQ(data["action_logs"][0]["type"], "CompletedQuest");
    // The oldest log comes first, and its time is returned as text with every tick kept.
    EXPECT_EQ(data["action_logs"][0]["time"], std::to_string(DayStartTicks(2) + 10 * kTicksPerHour));
    // In lower case this matches the text of the other account's save, while the page was searched
    // for the name.
    EXPECT_EQ(download.body.find("omar"), std::string::npos);

    PortalClient omar(service_->Port());
    ASSERT_TRUE(omar.SignIn("+9660501234567", kPassword));
    Json omars = Json::parse(omar.Send("GET", "/parents/data.json").body);
    EXPECT_EQ(omars["action_logs"].size(), 2u);
    // This mission was logged with its questID alone, so the title is found from the number.
    EXPECT_NE(omar.Send("GET", "/parents").body.find("«أصلح محطة الشحن»"), std::string::npos);
}

TEST_P(ParentsPortalTest, DeleteNeedsConfirmationAndRemovesTheAccountAndItsData) {
    SignUp("ada@example.org", "Ada", "tablet-a");
    SignUp("omar@example.org", "Omar", "tablet-b");
    PostAdasWeek();
    PostLogs("tablet-b", {{DayStartTicks(1), "Feeling", "{}"}});
    Api("home/saveJson", {{"key", "gameData"}, {"data", "ada's save"}}, "tablet-a");
    PortalClient parent(service_->Port());
    ASSERT_TRUE(parent.SignIn("ada@example.org", kPassword));

    PortalAnswer confirm = parent.Send("GET", "/parents/delete");
    ASSERT_EQ(confirm.status, 200);
    // The token comes from the confirmation page and is used for both posts below.
    const std::string token = PortalClient::FormToken(confirm.body);
    // Without the confirmation box ticked, the confirmation is asked again and nothing goes.
    EXPECT_NE(parent.Send("POST", "/parents/delete", "form_token=" + token).body.find("name=\"confirm\""), std::string::npos);
    EXPECT_EQ(parent.Send("GET", "/parents/data.json").status, 200);

    PortalAnswer deleted = parent.Send("POST", "/parents/delete", "form_token=" + token + "&confirm=yes");
    // The answer is a page and not a redirect, since the session that would open /parents has gone
    // with the account.
    EXPECT_EQ(deleted.status, 200);
    EXPECT_NE(deleted.body.find("حُذف الحساب"), std::string::npos);
    EXPECT_EQ(parent.Send("GET", "/parents/data.json").status, 401);

    // The game's next sign-in fails, and nothing of the account is left in any table.
    Json login = Api("home/login", {{"email", "ada@example.org"}, {"password", kPassword}}, "tablet-a");
    EXPECT_EQ(login["Status"], false);
    // The freed login can be taken again. It uses a third device so that rows for tablet-a can
    // still be expected to be zero below.
    EXPECT_EQ(Api("home/signup", {{"name", "Ada"}, {"email", "ada@example.org"}, {"password", kPassword}}, "tablet-c")["Status"], true);
    // A separate connection reads the tables directly, so rows that the service merely hides would
    // still be found.
    auto raw = db_.Connect();
    // These tables can be counted whole: the other account never saved anything or visited the
    // portal, and neither has the new one.
    for (const char* table : {"saves", "portal_sessions"})
        EXPECT_EQ(raw->Query(std::string("SELECT COUNT(*) FROM ") + table, {})[0][0], "0") << table;
    EXPECT_EQ(raw->Query("SELECT COUNT(*) FROM action_logs WHERE device = 'tablet-a'", {})[0][0], "0");
    // This also shows that the failed login just above left no session for the device.
    EXPECT_EQ(raw->Query("SELECT COUNT(*) FROM device_sessions WHERE device = 'tablet-a'", {})[0][0], "0");
    // The other account keeps everything.
    EXPECT_EQ(raw->Query("SELECT COUNT(*) FROM action_logs WHERE device = 'tablet-b'", {})[0][0], "1");
    EXPECT_EQ(Api("home/login", {{"email", "omar@example.org"}, {"password", kPassword}}, "tablet-b")["Status"], true);
}

TEST_P(ParentsPortalTest, TwoServicesOnOneDatabaseShareSessionsAndSignInLimits) {
    // Runs beside service_ on the same database, so whatever the two have in common must be stored
    // there and not in a process's memory.
    auto second = Start();
    ASSERT_TRUE(second->Started()) << second->Error();
    SignUp("ada@example.org", "Ada", "tablet-a");
    PostAdasWeek();

    PortalClient first(service_->Port());
    ASSERT_TRUE(first.SignIn("ada@example.org", kPassword));
    PortalClient other(second->Port());
    // The cookie was issued by the first service, and this client never signs in itself.
    other.SetCookie(first.Cookie());
    const std::string page = other.Send("GET", "/parents").body;
    EXPECT_NE(page.find("«ارفع العلم»"), std::string::npos) << "the second service knows the first's sign-in";
    // Signed out on the second, refused on the first.
    EXPECT_EQ(other.Send("POST", "/parents/signout", "form_token=" + PortalClient::FormToken(page)).status, 303);
    EXPECT_EQ(first.Send("GET", "/parents/data.json").status, 401);

    // Failures counted on both services add up to the one limit.
    for (int i = 0; i < 10; ++i) (i % 2 ? first : other).Send("POST", "/parents/signin", "email=ada%40example.org&password=guess");
    // The loop made five failures on each service, half the limit for either one, so a 429 means
    // the counts were added together.
    EXPECT_EQ(first.Send("POST", "/parents/signin", "email=ada%40example.org&password=secret1").status, 429);
    EXPECT_EQ(other.Send("POST", "/parents/signin", "email=ada%40example.org&password=secret1").status, 429);
}

// The lambda names each run after its database in place of an index. Such names may hold only
// letters, digits and underscores, which a new parameter value has to respect.
INSTANTIATE_TEST_SUITE_P(Databases, ParentsPortalTest, testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
