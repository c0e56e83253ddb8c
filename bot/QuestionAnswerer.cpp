#include "bot/QuestionAnswerer.h"

namespace bot {

std::size_t QuestionAnswerer::Choose(const std::string& question, const std::vector<std::string>& pictures) {
    if (pictures.empty()) return 0;
    const std::set<std::string>& wrong = wrong_[question];
    std::size_t pick = pictures.size() - 1;
    if (!wrong.empty())
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (!wrong.count(pictures[i])) {
                pick = i;
                break;
            }
    lastQuestion_ = question;
    lastPicture_ = pictures[pick];
    return pick;
}

void QuestionAnswerer::ToldWrong() {
    if (!lastPicture_.empty()) wrong_[lastQuestion_].insert(lastPicture_);
}

}  // namespace bot
