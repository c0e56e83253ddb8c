/*
 * Builds each portal page by filling a template and passing the result to Page, which puts it
 * inside the common frame. Plain text such as names and messages goes into double braces, while
 * markup already built here goes into triple braces; swapping them would show tags as text or let
 * text act as markup. Helpers such as SkillItems and DatedList therefore return finished markup
 * whose texts have passed through a double-brace template. The field names and form actions in the
 * templates must match what PortalEndpoints reads and PortalRouter routes.
 */
#include "services/web/portal/PortalPage.h"

#include "services/web/portal/ActivityChart.h"
#include "services/web/portal/Html.h"
#include "services/web/portal/HtmlTemplate.h"
#include "services/web/portal/LearnerOverview.h"

namespace web {
namespace {

// The shell shared by the pages. The content policy set in PortalEndpoints::Html allows neither
// scripts nor inline styles, so looks can be changed only through the linked style sheet.
constexpr std::string_view kFrame = R"(<!DOCTYPE html>
<html lang="ar" dir="rtl">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{{title}} – مارفولت</title>
<link rel="stylesheet" href="/parents/portal.css">
</head>
<body>
<header class="top"><span class="brand">مارفولت</span> <span>بوابة أولياء الأمور</span></header>
<main id="main">
{{{content}}}
</main>
</body>
</html>
)";

// The login field is of type text, not email, because a phone number is accepted too and a browser
// would reject it in an email field. The form has no form_token since no visit exists before
// sign-in; the router's same-site check still applies to it.
constexpr std::string_view kSignIn = R"(<h1>تسجيل الدخول</h1>
<p>ادخل بحساب طفلك في اللعبة: البريد الإلكتروني أو رقم الهاتف، وكلمة المرور.</p>
{{{message}}}
<form method="post" action="/parents/signin" class="card">
<label for="email">البريد الإلكتروني أو رقم الهاتف</label>
<input id="email" name="email" type="text" dir="auto" autocomplete="username" required>
<label for="password">كلمة المرور</label>
<input id="password" name="password" type="password" autocomplete="current-password" required>
<button type="submit">دخول</button>
</form>
)";

// Sign-out is a form rather than a link because it needs a POST with the token. The delete link
// only opens the confirmation page and changes nothing by itself.
constexpr std::string_view kOverview = R"(<div class="bar">
<h1>ما تعلّمه {{name}}</h1>
<form method="post" action="/parents/signout"><input type="hidden" name="form_token" value="{{token}}"><button type="submit" class="quiet">خروج</button></form>
</div>
<section aria-labelledby="skills"><h2 id="skills">المهارات</h2>
<p class="note">من 0 إلى 3 نجوم، بحسب ما سجّلته اللعبة من أفعال.</p>
<ul class="skills">{{{skills}}}</ul></section>
<section aria-labelledby="missions"><h2 id="missions">المهام المكتملة</h2>{{{missions}}}
<h3>المراحل المكتملة عبر الإنترنت</h3>{{{levels}}}</section>
<section aria-labelledby="activity"><h2 id="activity">اللعب في آخر 30 يومًا</h2>
<p class="note">طول كل عمود: عدد الدقائق التي سُجّل فيها فعل واحد على الأقل في ذلك اليوم. أقدم يوم في اليمين.</p>
{{{chart}}}
<p>مجموع الدقائق: {{minutes}}، عدد الأفعال: {{actions}}، أيام اللعب: {{playdays}}.</p></section>
<section aria-labelledby="recent"><h2 id="recent">آخر ما فعله في اللعبة</h2>{{{recent}}}</section>
<section aria-labelledby="data"><h2 id="data">بيانات الحساب</h2>
<p><a href="/parents/data.json" download>تنزيل كل بيانات الحساب (JSON)</a></p>
<p><a href="/parents/delete" class="danger">حذف هذا الحساب وكل بياناته</a></p></section>
)";

// A browser leaves an unticked checkbox out of the form, so "confirm" arrives as "yes" only when
// it was ticked. PortalEndpoints::Delete compares with exactly this value.
constexpr std::string_view kConfirmDelete = R"(<h1>حذف الحساب</h1>
<p class="card warning">سيُحذف الحساب وكل بياناته: التقدم المحفوظ وكل الأفعال المسجلة. لا يمكن التراجع عن ذلك، ولن يستطيع طفلك الدخول بهذا الحساب بعد الآن.</p>
<form method="post" action="/parents/delete" class="card">
<input type="hidden" name="form_token" value="{{token}}">
<label><input type="checkbox" name="confirm" value="yes" required> نعم، احذف الحساب وكل بياناته</label>
<button type="submit" class="danger">حذف نهائي</button>
</form>
<p><a href="/parents">رجوع دون حذف</a></p>
)";

// The font address must equal kFontPath in the router. Margins and paddings such as
// margin-inline-end follow the text direction, so they suit the right-to-left frame, and .date is
// isolated and set left to right to keep the digits of a date in order inside Arabic text. A
// closing parenthesis directly followed by a double quote would end this raw string early.
constexpr std::string_view kStyleSheet = R"(@font-face{font-family:"Noto Sans Arabic";src:url("/parents/NotoSansArabic-Regular.ttf") format("truetype");font-display:swap}
*{box-sizing:border-box}
body{margin:0;font-family:"Noto Sans Arabic",sans-serif;font-size:17px;line-height:1.6;color:#1d2430;background:#f4f6f8}
.top{background:#1f4e5f;color:#fff;padding:.6rem 1rem}.brand{font-weight:bold;margin-inline-end:.5rem}
main{max-width:60rem;margin:0 auto;padding:1rem}
h1{font-size:1.5rem;margin:.5rem 0}h2{font-size:1.2rem;margin-top:1.6rem;border-bottom:2px solid #d5dbe1}h3{font-size:1.05rem}
.card{background:#fff;border:1px solid #d5dbe1;border-radius:8px;padding:1rem;max-width:28rem}
label{display:block;margin-top:.6rem}
input[type=text],input[type=password]{width:100%;font:inherit;padding:.5rem;border:1px solid #8a8f98;border-radius:6px}
button{font:inherit;margin-top:1rem;padding:.5rem 1.4rem;border:0;border-radius:6px;background:#1f4e5f;color:#fff;cursor:pointer}
button.quiet{background:#e3e8ed;color:#1d2430;margin:0}
.danger{color:#a1261b}button.danger{background:#a1261b;color:#fff}
a{color:#1a5b8c}
:focus-visible{outline:3px solid #e0a100;outline-offset:2px}
.message{background:#fdecea;border:1px solid #a1261b;border-radius:6px;padding:.6rem;max-width:28rem}
.warning{background:#fff6e0}
.bar{display:flex;flex-wrap:wrap;align-items:center;justify-content:space-between;gap:.5rem}
.note{color:#4a5260;font-size:.9rem}
ul{padding-inline-start:1.2rem}
.skills{list-style:none;padding:0;display:grid;grid-template-columns:repeat(auto-fit,minmax(16rem,1fr));gap:.6rem}
.skills li{background:#fff;border:1px solid #d5dbe1;border-radius:8px;padding:.6rem .8rem}
.skill{font-weight:bold;display:block}.stars{color:#d08a00;font-size:1.3rem;letter-spacing:.1rem}
.date{color:#4a5260;font-size:.9rem;margin-inline-start:.4rem;unicode-bidi:isolate;direction:ltr}
.chart{width:100%;height:auto;background:#fff;border:1px solid #d5dbe1;border-radius:8px}
)";

// title is plain text and content is finished markup; callers must not swap or pre-escape them.
std::string Page(const std::string& title, const std::string& content) {
    return HtmlTemplate::Fill(kFrame, {{"title", title}, {"content", content}});
}

// Always gives three signs, whatever the number: 2 gives two full stars and an empty one, a
// negative value three empty ones, and anything above 3 three full ones.
std::string Stars(int stars) {
    std::string out;
    for (int i = 0; i < 3; ++i) out += i < stars ? "★" : "☆";
    return out;
}

// The star signs are marked as one image with a spoken label, so a screen reader says the count
// instead of reading three symbols.
std::string SkillItems(const LearnerOverview& overview) {
    std::string items;
    for (const SkillLine& skill : overview.skills)
        items += HtmlTemplate::Fill(
            "<li data-skill=\"{{key}}\"><span class=\"skill\">{{title}}</span>"
            "<span class=\"stars\" role=\"img\" aria-label=\"{{count}} من 3 نجوم\">{{stars}}</span><p>{{basis}}</p></li>",
            {{"key", skill.key}, {"title", skill.title}, {"count", std::to_string(skill.stars)}, {"stars", Stars(skill.stars)},
             {"basis", skill.basis}});
    return items;
}

// An empty list becomes a paragraph with the text in none, so that no empty ul is shown. Lines
// keep the order in which they are given.
std::string DatedList(const std::vector<DatedLine>& lines, const char* cssClass, const char* none) {
    if (lines.empty()) return HtmlTemplate::Fill("<p>{{none}}</p>", {{"none", none}});
    std::string items;
    for (const DatedLine& line : lines)
        items += HtmlTemplate::Fill("<li>{{text}} <time class=\"date\" datetime=\"{{date}}\">{{date}}</time></li>",
                                    {{"text", line.text}, {"date", line.date}});
    // cssClass is joined in without escaping, so it must remain a fixed word from this code and
    // never come from data.
    return std::string("<ul class=\"") + cssClass + "\">" + items + "</ul>";
}

}  // namespace

// The message is filled in twice: first as text in its own paragraph, then that paragraph as
// markup in the form. With no message the placeholder becomes empty and no alert box appears.
std::string PortalPage::SignIn(const std::string& message) {
    const std::string shown =
        message.empty() ? "" : HtmlTemplate::Fill("<p class=\"message\" role=\"alert\">{{text}}</p>", {{"text", message}});
    return Page("تسجيل الدخول", HtmlTemplate::Fill(kSignIn, {{"message", shown}}));
}

std::string PortalPage::Overview(const LearnerOverview& overview, const std::string& formToken) {
    // Totals cover exactly the days handed to the chart, so the figures under it agree with its
    // input. Days with 5 minutes and 12 actions, 0 and 0, and 3 and 4 give 8 minutes, 16 actions
    // and 2 play days.
    std::int64_t minutes = 0, actions = 0, playDays = 0;
    for (const DayActivity& day : overview.days) {
        minutes += day.activeMinutes;
        actions += day.actions;
        // The comparison adds 1 for a day with at least one action and 0 otherwise.
        playDays += day.actions > 0;
    }
    // The learner's name is passed as it is, both here and below, because the double braces in the
    // frame and the overview treat it as text.
    return Page("ما تعلّمه " + overview.name,
                HtmlTemplate::Fill(kOverview, {{"name", overview.name},
                                               {"token", formToken},
                                               {"skills", SkillItems(overview)},
                                               {"missions", DatedList(overview.missions, "missions", "لم تكتمل أي مهمة بعد.")},
                                               {"levels", DatedList(overview.onlineLevels, "levels", "لم تكتمل أي مرحلة بعد.")},
                                               {"chart", ActivityChart::Svg(overview.days, overview.today)},
                                               {"minutes", std::to_string(minutes)},
                                               {"actions", std::to_string(actions)},
                                               {"playdays", std::to_string(playDays)},
                                               {"recent", DatedList(overview.recentActions, "recent", "لا توجد أفعال مسجلة بعد.")}}));
}

// The token must be that of the current visit, or FormSession refuses the form when it is sent.
std::string PortalPage::ConfirmDelete(const std::string& formToken) {
    return Page("حذف الحساب", HtmlTemplate::Fill(kConfirmDelete, {{"token", formToken}}));
}

// Has no form and needs no token, since the visit ends together with the account.
std::string PortalPage::Deleted() {
    return Page("حُذف الحساب", "<h1>حُذف الحساب</h1><p>حُذف الحساب وكل بياناته.</p><p><a href=\"/parents\">صفحة الدخول</a></p>");
}

// Also serves failures that are not refusals of a form, such as the router's 404 and 500 answers;
// the status is set by the caller.
std::string PortalPage::Refused(const std::string& message) {
    return Page("طلب مرفوض", HtmlTemplate::Fill("<h1>طلب مرفوض</h1><p class=\"message\" role=\"alert\">{{text}}</p>"
                                               "<p><a href=\"/parents\">العودة إلى البوابة</a></p>",
                                               {{"text", message}}));
}

// The view points into a constant that lives as long as the program, so callers may keep it.
std::string_view PortalPage::StyleSheet() { return kStyleSheet; }

}  // namespace web
