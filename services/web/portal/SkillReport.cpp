/*
 * Turns counts of logged action types into one line per skill, each with its stars and an Arabic
 * sentence giving the figures behind it. The stars come from ScoreRule::Rate, while the sentences
 * are worked out here from the same counts, so a change to one does not change the other.
 */
#include "services/web/portal/SkillReport.h"

#include <initializer_list>

#include <fmt/format.h>

#include "services/web/ScoreRule.h"

namespace web {
namespace {

using Counts = std::map<std::string, std::int64_t>;

// A type that is absent counts as 0. Names are matched exactly, including case.
std::int64_t CountOf(const Counts& counts, std::initializer_list<const char*> types) {
    std::int64_t total = 0;
    for (const char* type : types)
        if (auto found = counts.find(type); found != counts.end()) total += found->second;
    return total;
}

// "7 of 9"; with no evidence, the sentence says so instead.
std::string Share(const char* none, const char* some, std::int64_t good, std::int64_t all) {
    // Leaves early so that no "0 of 0" is shown. The format is a parameter, so it is checked only
    // at run time: more placeholders in some than values passed makes fmt throw.
    if (all == 0) return none;
    return fmt::format(fmt::runtime(some), good, all);
}

std::string Count(const char* none, const char* some, std::int64_t count) {
    if (count == 0) return none;
    return fmt::format(fmt::runtime(some), count);
}

}  // namespace

std::vector<SkillLine> SkillReport::Build(const Counts& counts) {
    // Only the stars depend on this score; the totals below feed the sentences.
    const SkillScore score = ScoreRule::Rate(counts);
    const std::int64_t correct = CountOf(counts, {"CorrectAnswer"});
    // The total is right plus wrong answers, not a count of its own: 7 right and 2 wrong give "7
    // of 9". Puzzles work the same way, with solved and quit ones added up.
    const std::int64_t answers = correct + CountOf(counts, {"WrongAnswer"});
    const std::int64_t solved = CountOf(counts, {"SolvedBoxPuzzle"});
    const std::int64_t puzzles = solved + CountOf(counts, {"QuitBoxPuzzle"});
    const std::int64_t charged = CountOf(counts, {"BatteryCharge"});
    const std::int64_t depleted = CountOf(counts, {"EnergyDepleted"});
    const std::int64_t decisions =
        CountOf(counts, {"ChooseInfoSource", "DonateMarvoltite", "TryAgain", "DontTryAgain", "boughtTool", "upgrade"});
    // Each entry is key, title, stars and sentence, in that order. Self-control is written out by
    // hand because its sentence needs three numbers, one more than Share takes: 3 charges and 1
    // depletion give 3 of 4, then 1. Its zero check is on the sum, so depletions without any
    // charge still show figures.
    return {
        {"critical_thinking", "التفكير الناقد", score.critical_thinking,
         Share("لم يُجب عن أي سؤال بعد.", "أجاب إجابة صحيحة {} مرة من أصل {} إجابة عن الأسئلة.", correct, answers)},
        {"problem_solving", "حل المشكلات", score.problem_solving,
         Share("لم يفتح لغز الصندوق المقفل بعد.", "حلّ لغز الصندوق المقفل {} مرة من أصل {} محاولة.", solved, puzzles)},
        {"communication", "التواصل", score.communication,
         Count("لم يُكمل أي مرحلة مع لاعب آخر عبر الإنترنت بعد.", "أكمل مع لاعب آخر عبر الإنترنت مراحل عددها {}.",
               CountOf(counts, {"CompleteOnlineLevel"}))},
        {"self_awareness", "الوعي بالذات", score.self_awareness,
         Count("لم يختر شعورًا في نافذة المشاعر بعد.", "عبّر عن شعوره في نافذة المشاعر مرات عددها {}.",
               CountOf(counts, {"Feeling"}))},
        {"decision_making", "اتخاذ القرار", score.decision_making,
         Count("لم يتخذ قرارًا مسجلًا بعد.",
               "اتخذ قرارات عددها {}: اختيار مصدر للمعلومات، التبرع أو رفضه، المحاولة من جديد أو تركها، شراء أداة أو تطوير.",
               decisions)},
        {"self_control", "ضبط النفس", score.self_control,
         charged + depleted == 0
             ? std::string("لم يشحن الروبوت ولم تنفد طاقته بعد.")
             : fmt::format("شحن الروبوت في الوقت المناسب {} مرة من أصل {}، ونفدت طاقته {} مرة.", charged,
                           charged + depleted, depleted)},
    };
}

}  // namespace web
