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

// Names an asset type by the address of its instance of this variable: an asset reference
// (AssetRef.h) can say what type it wants where the type is only declared, and the type's
// registration (AssetRegistry.h), where it is complete, says how to recognise one.
template <typename T>
inline constexpr char kAssetTypeKey = 0;

}  // namespace engine
