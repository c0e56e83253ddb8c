#pragma once
// The learner's six life-skill ratings, as the score request of the web service answers them.
#include "engine/data/Reflect.h"

namespace Api {

struct GetPlayerScoreResult {
    int critical_thinking = 0;
    int problem_solving = 0;
    int communication = 0;
    int self_awareness = 0;
    int decision_making = 0;
    int self_control = 0;

    bool operator==(const GetPlayerScoreResult&) const = default;

    MARVOLT_FIELDS(GetPlayerScoreResult, critical_thinking, problem_solving, communication, self_awareness,
                   decision_making, self_control)
};

}  // namespace Api
