/*
 * Checks the path between JSON and UI components through ComponentRegistry: a type is found by
 * name, created, filled from an object, and written back. Read does the first three steps and
 * returns a plain Component, which each test casts to its concrete type. Keys serves the writing
 * side, where the order of the fields is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Keeps the object's own iteration order without sorting, so the result shows the order in which
// the fields were written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// Gives null for an unregistered name, so callers assert on the result before casting. A failed
// read or a reported error marks the test as failed but does not stop it, and the object is still
// returned.
template <typename T>
std::unique_ptr<Component> Read(const char* type, const char* json) {
    const auto* registered = ComponentRegistry::Find(type);
    if (!registered) return nullptr;
    std::unique_ptr<Component> made = registered->create();
    ReadContext ctx;
    EXPECT_TRUE(registered->read(Json::parse(json), *made, ctx)) << type;
    EXPECT_EQ(ctx.ErrorCount(), 0) << ctx.Describe();
    return made;
}

TEST(UiFields, SceneFilesNameEveryControl) {
    for (const char* name : {"RectTransform", "Canvas", "CanvasGroup", "GraphicRaycaster", "RectMask2D", "Image", "Text", "Button",
                             "Toggle", "ToggleGroup", "Scrollbar", "ScrollRect", "InputField"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;
    EXPECT_EQ(ComponentRegistry::Find("Graphic"), nullptr);     // bases are no components of their own
    EXPECT_EQ(ComponentRegistry::Find("Selectable"), nullptr);
}

TEST(UiFields, ARectangleAndAFilledImageReadTheirFields) {
    auto rect = Read<RectTransform>("RectTransform", R"({"anchorMin":{"x":0,"y":0},"anchorMax":{"x":1,"y":1},
                                                         "sizeDelta":{"x":-20,"y":-20}})");
    ASSERT_NE(rect, nullptr);
    auto& rt = dynamic_cast<RectTransform&>(*rect);
    EXPECT_EQ(rt.anchorMax, Vector2(1, 1));
    EXPECT_EQ(rt.sizeDelta, Vector2(-20, -20));
    EXPECT_EQ(rt.pivot, Vector2(0.5f, 0.5f));  // missing keys keep their defaults

    auto image = Read<Image>("Image", R"({"color":{"r":1,"g":0,"b":0.4666667,"a":1},"sprite":"energy_good",
                                           "type":3,"fillAmount":0.25,"raycastTarget":false})");
    ASSERT_NE(image, nullptr);
    auto& bar = dynamic_cast<Image&>(*image);
    // The file stores the enum as a number: 3 reads as Filled.
    EXPECT_EQ(bar.type, Image::Type::Filled);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
    EXPECT_FALSE(bar.raycastTarget);
    EXPECT_EQ(bar.color, Color(1, 0, 0.4666667f, 1));
    // The base's fields come first, then the image's own, in declaration order.
    const auto keys = Keys(ComponentRegistry::Find("Image")->write(bar, {}));
    // Stops the test on a shorter list, because end() - 9 below would otherwise point before its
    // beginning.
    ASSERT_GE(keys.size(), 9u);
    // Only the last nine keys are compared; keys written ahead of them are left open.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 9, keys.end()),
              (std::vector<std::string>{"color", "raycastTarget", "sprite", "type", "fillMethod", "fillOrigin", "fillClockwise",
                                        "fillAmount", "preserveAspect"}));
}

TEST(UiFields, ATextFieldReadsItsRules) {
    auto field = Read<InputField>("InputField", R"({"characterLimit":12,"contentType":2,"interactable":false})");
    ASSERT_NE(field, nullptr);
    auto& f = dynamic_cast<InputField&>(*field);
    EXPECT_EQ(f.characterLimit, 12);
    // Stored as the number 2 in the JSON above.
    EXPECT_EQ(f.contentType, InputField::ContentType::Password);
    EXPECT_FALSE(f.interactable);
}

}  // namespace
