#pragma once
// A HUD with its dialogue box laid out as the scene data lays it out (the box, its text area,
// the two layout templates, the portrait, the answers), its side-button bar, and the text table
// and audio player that the box uses. The box's fields are set before it wakes.
#include <gtest/gtest.h>

#include <string>

#include "dialogue/DialogueSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Frames.h"
#include "support/TextAndSoundRig.h"
#include "ui/hud/CanvasManager.h"

namespace dialogue_test {

struct DialogueRig {
    engine::World world;
    testing_support::TextAndSoundRig services{world,
                                              {{"after_flag", "أحسنت! رفعنا العلم."},
                                               {"line_a", "السطر الأول"},
                                               {"line_b", "السطر الثاني"},
                                               {"line_c", "السطر الثالث"},
                                               {"line_d", "السطر الرابع"},
                                               {"fix_station", "هل تريد إصلاح المحطة؟"},
                                               {"thank_you", "شكرًا لك!"}}};
    engine::LogCapture log;
    engine::GameObject* hud = nullptr;
    engine::GameObject* sideButtons = nullptr;
    Dialogues::DialogueSystem* box = nullptr;
    engine::RectTransform* textBox = nullptr;

    // Unless `started`, the box is made but its Start has not run (the curves are not built).
    explicit DialogueRig(bool started = true) {
        world.BeginBatch();
        hud = world.CreateGameObject("HUD");
        hud->AddComponent<engine::RectTransform>();
        hud->AddComponent<engine::Canvas>();
        hud->AddComponent<Managers::CanvasManager>();
        sideButtons = world.CreateGameObject("SideButtons", &hud->transform());
        world.CreateGameObject("Joystick", &hud->transform());
        engine::GameObject* dialogue = world.CreateGameObject("Dialogue", &hud->transform());
        auto* rect = dialogue->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {40, 0};
        box = dialogue->AddComponent<Dialogues::DialogueSystem>();
        box->dialogRect = rect;
        box->avatarImage = Child(dialogue, "Avatar")->AddComponent<engine::Image>();
        engine::GameObject* textArea = Child(dialogue, "TextBox");
        textBox = textArea->AddComponent<engine::RectTransform>();
        box->textBoxRect = textBox;
        box->convText = Child(textArea, "Text")->AddComponent<engine::Text>();
        box->sentanceRect = Template(dialogue, "SentanceRect", {0, 0}, {900, 200});
        box->questionRect = Template(dialogue, "QuestionRect", {0, 40}, {900, 120});
        box->answers = Child(dialogue, "Answers");
        box->myAvatar = "robot_portrait";
        world.EndBatch();
        if (started) testing_support::StepFrames(world, 1);  // Start builds the curves
    }

    engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
        return world.CreateGameObject(name, &parent->transform());
    }
    engine::RectTransform* Template(engine::GameObject* parent, const std::string& name, engine::Vector2 position,
                                    engine::Vector2 size) {
        auto* rect = Child(parent, name)->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        return rect;
    }

    void Frames(int n) { testing_support::StepFrames(world, n); }
    void Seconds(double s) { testing_support::StepSeconds(world, s); }
    float BoxY() const { return box->dialogRect->anchoredPosition.y; }
    std::string Line() const { return box->convText->text; }
    bool SideButtonsHidden() const { return !sideButtons->activeSelf(); }
    int SiblingIndex() const { return box->transform().GetSiblingIndex(); }
};

// A dialogue of plain lines with the given keys, spoken by the robot unless said otherwise.
inline Dialogues::Dialogue Lines(std::initializer_list<const char*> keys, int* afterHide = nullptr) {
    Dialogues::Dialogue d;
    d.characterName = "Rover";
    d.characterAvatar = "rover_portrait";
    for (const char* key : keys) {
        Dialogues::Conversation line;
        line.sentance = key;
        d.conversations.push_back(line);
    }
    if (afterHide) d.afterHide.AddListener([afterHide] { ++*afterHide; });
    return d;
}

}  // namespace dialogue_test
