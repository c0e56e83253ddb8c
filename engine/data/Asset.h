#pragma once
// Base of authored records that the game reads at run time (mission definitions, items, robots,
// dialogues...). They live in assets/data/*.json, are loaded into an AssetDatabase by id and
// are never changed while the game runs.
//
//   struct QuestSO : engine::Asset {
//       QuestID questID{};
//       int reward = 0;
//       MARVOLT_FIELDS_WITH_BASE(QuestSO, engine::Asset, questID, reward)
//   };
//   MARVOLT_ASSET(QuestSO)   // in QuestSO.cpp (AssetRegistry.h)
#include <string>

#include "engine/data/Reflect.h"

namespace engine {

struct Asset {
    virtual ~Asset() = default;

    std::string id;

    MARVOLT_FIELDS(Asset, id)
};

}  // namespace engine
