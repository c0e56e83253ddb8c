#pragma once
// What the analysis window shows of a sample: its picture, a text (a localization key), the
// picture options with their names, which of them are right, and how many may be chosen.
#include <string>
#include <vector>

#include "engine/data/Reflect.h"

namespace Gameplay {

struct AnalyzeData {
    std::string image;
    std::string details;
    std::vector<std::string> options;
    std::vector<std::string> optionsNames;
    // The indices of the correct options; carried with the data (any submission with enough
    // choices finishes an analysis).
    std::vector<int> AnswersIndex;
    int minimumAnswers = 1;
    int maximumAnswers = 1;
    MARVOLT_FIELDS(AnalyzeData, image, details, options, optionsNames, AnswersIndex, minimumAnswers, maximumAnswers)
};

}  // namespace Gameplay
