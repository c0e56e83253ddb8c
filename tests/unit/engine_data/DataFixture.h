#pragma once
// A world, a captured log and a temporary assets folder for the tests of the data layer, and the
// small components that their scene and prefab files name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/Prefabs.h"
#include "engine/data/Reflect.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/Behaviour.h"
#include "engine/runtime/Callbacks.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/World.h"
#include "support/ProcessRig.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace data_test {

// Labels of OrderProbes in the order their Awake ran.
std::vector<std::string>& AwakeOrder();

class OrderProbe : public engine::Behaviour {
public:
    std::string label;
    engine::Ref<engine::GameObject> partner;

    std::string partnerAtAwake;
    int updates = 0;

    void Awake() override {
        AwakeOrder().push_back(label);
        partnerAtAwake = partner ? partner->name : "<none>";
    }
    void Update() override { ++updates; }

    MARVOLT_FIELDS(OrderProbe, label, partner)
};

// A base that is not a component itself but has a method callable by name.
class CounterBase : public engine::Behaviour {
public:
    int resets = 0;
    void Reset() { ++resets; }
};

class Counter : public CounterBase {
public:
    int count = 0;
    void Bump() { ++count; }
};

class Clicker : public engine::Behaviour {
public:
    engine::Callbacks onClick;
    MARVOLT_FIELDS(Clicker, onClick)
};

class Linker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> inside;
    engine::Ref<engine::GameObject> outside;
    engine::Ref<Linker> self;
    engine::Ref<Counter> counter;
    std::vector<int> values;
    MARVOLT_FIELDS(Linker, inside, outside, self, counter, values)
};

// A component with a field called type: its entry names the type under "$type".
class Typed : public engine::Behaviour {
public:
    int type = 0;
    MARVOLT_FIELDS(Typed, type)
};

// A plain component (no frame methods).
class Weight : public engine::Component {
public:
    float kilograms = 1;
    MARVOLT_FIELDS(Weight, kilograms)
};

class Unregistered : public engine::Behaviour {};

class DataFixture : public testing::Test {
protected:
    DataFixture() {
        rig.UseAssetsFolder(folder.Path());
        AwakeOrder().clear();
    }

    // Writes a file of the assets folder, making its folders.
    void Write(const std::filesystem::path& relative, const std::string& text) {
        testing_support::WriteText(folder / relative, text);
    }
    std::vector<std::string> LinesAt(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    std::vector<std::string> Errors() const { return LinesAt(engine::LogLevel::Error); }
    std::vector<std::string> Warnings() const { return LinesAt(engine::LogLevel::Warning); }
    std::string PathOf(const std::filesystem::path& relative) const { return (folder / relative).generic_string(); }

    testing_support::ProcessRig rig;
    testing_support::TempFolder folder;
    engine::LogCapture log;
    engine::World world;
};

}  // namespace data_test
