/*
 * Checks which graphic a pointer hits when several overlap. Canvas sorting order decides first,
 * then the order in the hierarchy, where later siblings and children lie on top. Groups, masks and
 * disabled components can take a graphic out of the search, and the hit then falls to what lies
 * beneath. HitName gives the name of the topmost graphic, or an empty string where there is none,
 * while HandlerAt gives the object that would handle the press.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "UiFixture.h"

using namespace engine;
using ui_test::UiFixture;

namespace {

// Two boxes overlapping in (150..200, 150..200) under one canvas.
struct Overlap : UiFixture {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* first = MakeBox("First", canvas, 100, 100, 100, 100);
    GameObject* second = MakeBox("Second", canvas, 150, 150, 100, 100);
    // Inside both boxes, so the answer shows which one is on top.
    const Vector2 shared{175, 175};
};

TEST(Raycast, TheLaterSiblingIsOnTop) {
    Overlap ui;
    EXPECT_EQ(ui.HitName(ui.shared), "Second");
    EXPECT_EQ(ui.HitName({120, 120}), "First");
    // Reordering the siblings is enough to change the result; no position changes.
    ui.second->transform().SetAsFirstSibling();
    EXPECT_EQ(ui.HitName(ui.shared), "First");
}

TEST(Raycast, AChildCoversItsParentAndItsParentsEarlierSiblings) {
    Overlap ui;
    GameObject* child = ui.MakeBox("FirstChild", ui.first, 60, 60, 30, 30);  // (160..190) in canvas space
    EXPECT_EQ(ui.HitName(ui.shared), "Second");  // the child belongs to First, which Second covers
    // Moving First to the end brings its child along, so both now lie above Second.
    ui.first->transform().SetAsLastSibling();
    EXPECT_EQ(ui.HitName(ui.shared), "FirstChild");
    EXPECT_EQ(ui.HitName({110, 110}), "First");
    (void)child;
}

TEST(Raycast, AHigherSortingOrderWinsOverSceneOrder) {
    UiFixture ui;
    GameObject* top = ui.MakeCanvas("Popup", 10);  // created first, drawn last
    GameObject* hud = ui.MakeCanvas("Hud", 0);
    ui.MakeBox("PopupPanel", top, 0, 0, 500, 500);
    ui.MakeBox("HudPanel", hud, 0, 0, 500, 500);
    EXPECT_EQ(ui.HitName({250, 250}), "PopupPanel");
    // The order is read at the time of the hit, so a change takes effect at once: -1 is below the
    // Hud's 0.
    top->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(ui.HitName({250, 250}), "HudPanel");
}

TEST(Raycast, GraphicsThatCannotTakeThePointerAreSkipped) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*hide)(Overlap&);
    };
    // Each row takes Second out in a different way, and the hit must then fall through to First.
    const Case cases[] = {
        {"object inactive", [](Overlap& ui) { ui.second->SetActive(false); }},
        {"image disabled", [](Overlap& ui) { ui.second->GetComponent<Image>()->SetEnabled(false); }},
        {"not a raycast target", [](Overlap& ui) { ui.second->GetComponent<Image>()->raycastTarget = false; }},
        {"group lets the pointer through",
         [](Overlap& ui) { ui.second->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"hidden window: alpha 0, not interactable, not blocking",
         [](Overlap& ui) {
             auto* g = ui.second->AddComponent<CanvasGroup>();
             g->alpha = 0;
             g->interactable = false;
             g->blocksRaycasts = false;
         }},
        {"nested canvas disabled",
         [](Overlap& ui) {
             ui.second->AddComponent<Canvas>()->SetEnabled(false);
         }},
        {"raycaster of a nested canvas disabled",
         [](Overlap& ui) {
             // The nested canvas itself stays enabled, so the disabled raycaster is what takes
             // Second out.
             ui.second->AddComponent<Canvas>();
             ui.second->AddComponent<GraphicRaycaster>()->SetEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        // A fresh scene for each row, so one change cannot hide the effect of another.
        Overlap ui;
        c.hide(ui);
        EXPECT_EQ(ui.HitName(ui.shared), "First") << c.what;
    }
}

TEST(Raycast, AnInvisibleGroupThatStillBlocksCatchesThePointer) {
    // Alpha alone does not let presses through: a transparent overlay that blocks is a wall.
    Overlap ui;
    ui.second->AddComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(ui.HitName(ui.shared), "Second");
}

TEST(Raycast, AGroupGatesItsWholeSubtreeUnlessAChildIgnoresIt) {
    Overlap ui;
    // Covers Second exactly, so it would be the hit at the shared point if the group did not stop
    // it.
    GameObject* inner = ui.MakeBox("Inner", ui.second, 0, 0, 100, 100);
    ui.second->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(ui.HitName(ui.shared), "First");
    auto* own = inner->AddComponent<CanvasGroup>();
    // Its own group now decides for Inner, while Second stays closed to the pointer.
    own->ignoreParentGroups = true;
    EXPECT_EQ(ui.HitName(ui.shared), "Inner");
}

TEST(Raycast, ADisabledRootCanvasOrRaycasterTakesNothing) {
    Overlap ui;
    GameObject* below = ui.MakeCanvas("Below", -5);
    // Fills the whole canvas below, so it catches whatever the upper canvas lets through.
    ui.MakeBox("Floor", below, 0, 0, 1920, 1080);
    ui.canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(ui.HitName(ui.shared), "Floor");
    // Switched back on so that the second check depends on the raycaster alone.
    ui.canvas->GetComponent<Canvas>()->SetEnabled(true);
    ui.canvas->AddComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(ui.HitName(ui.shared), "Floor");
}

TEST(Raycast, AMaskHidesRowsOutsideItsViewFromThePointer) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    GameObject* view = ui.MakeBox("View", canvas, 100, 100, 300, 100);
    view->AddComponent<RectMask2D>();
    // The row spans 250 to 300 in canvas height and the view 100 to 200, so (200, 270) is on the
    // row but outside the mask.
    ui.MakeBox("Row", view, 0, 150, 300, 50);  // above the view: clipped away
    EXPECT_EQ(ui.HitName({200, 270}), "");
    EXPECT_EQ(ui.HitName({200, 150}), "View");
}

TEST(Raycast, ALabelPassesThePressToItsButton) {
    UiFixture ui;
    GameObject* canvas = ui.MakeCanvas("Canvas");
    Button* button = ui.MakeButton("Play", canvas, 100, 100, "Play");
    // The raycast itself stops at the label; the handler search then climbs from there to the
    // parent that takes the press.
    EXPECT_EQ(ui.HitName({150, 140}), "PlayLabel");
    EXPECT_EQ(ui.events.HandlerAt({150, 140}), &button->gameObject());
    EXPECT_EQ(ui.events.HandlerAt({50, 50}), nullptr);
}

}  // namespace
