#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

// Writes every contact it hears as "<object>:<Enter|Stay|Exit>:<other's tag>".
struct ContactLog : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Write("Enter", other); }
    void OnTriggerStay(Collider& other) override { Write("Stay", other); }
    void OnTriggerExit(Collider& other) override { Write("Exit", other); }
    void Write(const char* what, Collider& other) { log->push_back(gameObject().name + ":" + what + ":" + other.tag()); }
};

// Moves its object along x by a fixed distance every physics step.
struct Walker : Behaviour {
    float stepX = 0;
    void FixedUpdate() override { transform().Translate({stepX, 0, 0}); }
};

class TriggerContacts : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one frame of this length is exactly one physics step

    GameObject* MakeZone() {
        GameObject* zone = world.CreateGameObject("zone");
        zone->tag = "ChargeStation";
        auto* box = zone->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        zone->AddComponent<ContactLog>()->log = &log;
        return zone;
    }
    GameObject* MakePlayer(Vector3 at, float stepX = 0) {
        GameObject* player = world.CreateGameObject("player");
        player->tag = "Player";
        player->transform().SetPosition(at);
        player->AddComponent<SphereCollider>()->radius = 0.5f;
        player->AddComponent<ContactLog>()->log = &log;
        player->AddComponent<Walker>()->stepX = stepX;
        return player;
    }
    std::vector<std::string> Step() {
        log.clear();
        world.Tick(kStep);
        return log;
    }

    std::vector<std::string> log;  // outlives the world: its last objects still hear exits
    World world;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerContacts, AMoverEnteringAndLeavingHearsEnterStayExitOnBothSides) {
    MakeZone();                       // spans x in -1..1
    MakePlayer({-2.0f, 0, 0}, 0.5f);  // sphere of radius 0.5: touches the zone from x = -1.5
    std::vector<Lines> steps;
    for (int i = 0; i < 10; ++i) steps.push_back(Step());
    // The walker moves before the contacts are found, so the first step sees x = -1.5, where
    // the sphere just touches the box; touching counts, up to x = 1.5 on the far side.
    EXPECT_EQ(steps[0], (Lines{"zone:Enter:Player", "player:Enter:ChargeStation"}));
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(steps[size_t(i)], (Lines{"zone:Stay:Player", "player:Stay:ChargeStation"})) << i;
    EXPECT_EQ(steps[7], (Lines{"zone:Exit:Player", "player:Exit:ChargeStation"}));
    for (int i = 8; i < 10; ++i) EXPECT_TRUE(steps[size_t(i)].empty()) << i;
}

TEST_F(TriggerContacts, ContactsHappenOnlyInPhysicsSteps) {
    MakeZone();
    MakePlayer({0, 0, 0});
    log.clear();
    world.Tick(0.01f);  // no physics step in this frame
    EXPECT_TRUE(log.empty());
    world.Tick(0.01f);  // the accumulated time makes one step
    EXPECT_EQ(log, (Lines{"zone:Enter:Player", "player:Enter:ChargeStation"}));
    log.clear();
    world.Tick(0.05f);  // two steps in one frame: a stay for each
    EXPECT_EQ(log, (Lines{"zone:Stay:Player", "player:Stay:ChargeStation", "zone:Stay:Player", "player:Stay:ChargeStation"}));
}

TEST_F(TriggerContacts, DeactivationEndsTheContactAtTheNextStepAndReactivationStartsAnother) {
    MakeZone();
    GameObject* player = MakePlayer({0, 0, 0});
    Step();
    player->SetActive(false);
    EXPECT_EQ(Step(), (Lines{"zone:Exit:Player", "player:Exit:ChargeStation"}));
    EXPECT_TRUE(Step().empty());
    player->SetActive(true);
    EXPECT_EQ(Step(), (Lines{"zone:Enter:Player", "player:Enter:ChargeStation"}));
}

TEST_F(TriggerContacts, DeactivatingAParentEndsTheContactOfAColliderBelowIt) {
    MakeZone();
    GameObject* rig = world.CreateGameObject("rig");
    GameObject* player = MakePlayer({0, 0, 0});
    player->transform().SetParent(&rig->transform());
    Step();
    rig->SetActive(false);
    EXPECT_EQ(Step(), (Lines{"zone:Exit:Player", "player:Exit:ChargeStation"}));
}

TEST_F(TriggerContacts, DisablingTheColliderEndsTheContact) {
    GameObject* zone = MakeZone();
    MakePlayer({0, 0, 0});
    Step();
    zone->GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(Step(), (Lines{"zone:Exit:Player", "player:Exit:ChargeStation"}));
    EXPECT_TRUE(Step().empty());
}

TEST_F(TriggerContacts, DestroyingAnObjectTellsOnlyTheSurvivorInTheSameFrame) {
    MakeZone();
    GameObject* player = MakePlayer({0, 0, 0});
    Step();
    log.clear();
    Destroy(player);
    world.Tick(0.001f);  // no physics step: the exit comes from the end-of-frame removal
    EXPECT_EQ(log, (Lines{"zone:Exit:Player"}));
    EXPECT_TRUE(Step().empty());
    EXPECT_EQ(PhysicsWorld::Of(world).ContactCount(), 0);
}

TEST_F(TriggerContacts, DestroyingTheTriggerVolumeTellsTheObjectInsideIt) {
    GameObject* zone = MakeZone();
    MakePlayer({0, 0, 0});
    Step();
    log.clear();
    Destroy(zone);
    world.Tick(0.001f);
    EXPECT_EQ(log, (Lines{"player:Exit:ChargeStation"}));
}

TEST_F(TriggerContacts, RemovingOnlyTheColliderTellsBothSides) {
    GameObject* zone = MakeZone();
    MakePlayer({0, 0, 0});
    Step();
    log.clear();
    Destroy(zone->GetComponent<BoxCollider>());
    world.Tick(0.001f);
    EXPECT_EQ(log, (Lines{"zone:Exit:Player", "player:Exit:ChargeStation"}));
}

TEST_F(TriggerContacts, ALoadedSceneEndsContactsWithObjectsKeptAcrossLoads) {
    struct OneScene : SceneSource {
        std::vector<std::string> SceneNames() const override { return {"Next"}; }
        bool BuildScene(const std::string&) override { return true; }
    } scenes;
    world.SetSceneSource(&scenes);
    MakeZone();
    GameObject* player = MakePlayer({0, 0, 0});
    DontDestroyOnLoad(player);
    Step();
    world.LoadScene("Next");
    log.clear();
    world.Tick(0.001f);
    EXPECT_EQ(log, (Lines{"player:Exit:ChargeStation"}));
}

TEST_F(TriggerContacts, OnlyPairsWithATriggerOnDifferentObjectsTouch) {
    GameObject* a = world.CreateGameObject("a");
    a->AddComponent<SphereCollider>();
    a->AddComponent<BoxCollider>()->isTrigger = true;  // same object as the sphere: never a pair
    a->AddComponent<ContactLog>()->log = &log;
    GameObject* b = world.CreateGameObject("b");
    b->AddComponent<SphereCollider>();  // solid against a's solid sphere: not a trigger contact
    b->AddComponent<ContactLog>()->log = &log;
    // a's trigger box and b's solid sphere make the only contact.
    EXPECT_EQ(Step(), (Lines{"a:Enter:Untagged", "b:Enter:Untagged"}));
    EXPECT_EQ(PhysicsWorld::Of(world).ContactCount(), 1);
}

TEST_F(TriggerContacts, TwoTriggersTouchEachOther) {
    GameObject* zone = MakeZone();
    GameObject* sensor = MakePlayer({0.5f, 0, 0});
    sensor->GetComponent<SphereCollider>()->isTrigger = true;
    Step();
    EXPECT_TRUE(PhysicsWorld::Of(world).InContact(*zone->GetComponent<Collider>(), *sensor->GetComponent<Collider>()));
}

TEST_F(TriggerContacts, AContactEndedByAnEarlierCallbackOfTheSameStepIsNeverAnnounced) {
    // The zone's enter switches the second player off before that player's enter is told: that
    // contact must neither be announced nor end later with an exit nobody entered.
    struct Switcher : Behaviour {
        GameObject* victim = nullptr;
        void OnTriggerEnter(Collider& other) override {
            if (victim && &other.gameObject() != victim) victim->SetActive(false);
        }
    };
    GameObject* zone = MakeZone();
    GameObject* first = MakePlayer({0, 0, 0});
    GameObject* second = MakePlayer({0.2f, 0, 0});
    first->name = "first";
    second->name = "second";
    zone->AddComponent<Switcher>()->victim = second;
    EXPECT_EQ(Step(), (Lines{"zone:Enter:Player", "first:Enter:ChargeStation"}));
    EXPECT_EQ(Step(), (Lines{"zone:Stay:Player", "first:Stay:ChargeStation"}));
}

TEST_F(TriggerContacts, ABehaviourDestroyedInACallbackHearsNothingMore) {
    struct SelfDestruct : Behaviour {
        int* heard = nullptr;
        void OnTriggerEnter(Collider&) override {
            ++*heard;
            Destroy(this);
        }
    };
    int heard = 0;
    GameObject* zone = MakeZone();
    zone->AddComponent<SelfDestruct>()->heard = &heard;
    MakePlayer({0, 0, 0});
    MakePlayer({0.3f, 0, 0});  // a second enter in the same step
    Step();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(log.size(), 4u);  // the zone's log and both players' still hear both enters
}

TEST_F(TriggerContacts, EachWorldHasItsOwnPhysicsForItsWholeLife) {
    for (int round = 0; round < 3; ++round) {
        std::vector<std::string> otherLog;
        World other;
        GameObject* zone = other.CreateGameObject("zone");
        zone->AddComponent<SphereCollider>()->isTrigger = true;
        zone->AddComponent<ContactLog>()->log = &otherLog;
        other.CreateGameObject("thing")->AddComponent<SphereCollider>();
        other.Tick(kStep);
        EXPECT_EQ(otherLog, (Lines{"zone:Enter:Untagged"})) << round;
        EXPECT_NE(PhysicsWorld::Find(other), PhysicsWorld::Find(world));
    }
}

}  // namespace
