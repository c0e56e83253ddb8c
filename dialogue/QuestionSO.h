#pragma once
// The multiple-choice question of a Question mission (an asset): its title (a localization key),
// the picture answers in order, which one is right, and the dialogues that follow a right and a
// wrong answer. The wrong-answer dialogue's first line is a yes/no question: try again?
#include <vector>

#include "dialogue/Dialogue.h"
#include "dialogue/QuestionItem.h"
#include "engine/data/Asset.h"
#include "missions/QuestID.h"

namespace Dialogues {

struct QuestionSO : engine::Asset {
    Missions::QuestID questID = Missions::QuestID::None;
    std::string questionTitle;
    std::vector<QuestionItem> answers;
    int correctAnswerIndex = 0;
    Dialogue correctDialog;
    Dialogue wrongDialog;
    MARVOLT_FIELDS_WITH_BASE(QuestionSO, engine::Asset, questID, questionTitle, answers, correctAnswerIndex, correctDialog,
                             wrongDialog)
};

}  // namespace Dialogues
