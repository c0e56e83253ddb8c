// Prefab instances, copies of live objects, and authored callback lists.
#include "DataFixture.h"
#include "support/Frames.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectSerializer.h"
#include "engine/data/SceneFileSource.h"

namespace data_test {
namespace {

using engine::GameObject;
using engine::Prefabs;
using engine::Quaternion;
using engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

// Checks nothing itself: the parent must not be null and the index must belong to an existing
// child, so a test that is unsure of the count asserts it first.
GameObject* Child(GameObject* parent, int index) { return &parent->transform().GetChild(index)->gameObject(); }

class PrefabsTest : public DataFixture {
protected:
    PrefabsTest() {
        // Only x is given, so y and z stay 0 and the crate stands at (1,0,0). The partner path
        // starts with the root's name as written in this file and still holds when the instance
        // gets another name.
        Write("prefabs/Crate.json", R"({"name":"Crate","transform":{"position":{"x":1}},
            "components":[{"type":"OrderProbe","label":"crate","partner":{"object":"Crate/Lid"}}],
            "children":[{"name":"Lid"}]})");
    }
};

TEST_F(PrefabsTest, EachInstanceIsAFreshCopyWhoseReferencesPointIntoItself) {
    GameObject* first = Prefabs::Instantiate("prefabs/Crate");
    // A position passed in replaces the one in the file instead of adding to it: the result is x =
    // 5, not 6.
    GameObject* second = Prefabs::Instantiate("prefabs/Crate", Vector3(5, 0, 0), Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "Crate(Clone)");
    EXPECT_EQ(first->GetComponent<OrderProbe>()->partner.Get(), Child(first, 0));
    // If references were resolved by name across the scene, both crates could end up with the
    // first one's Lid; each must find its own.
    EXPECT_EQ(second->GetComponent<OrderProbe>()->partner.Get(), Child(second, 0));
    EXPECT_EQ(first->transform().position(), Vector3(1, 0, 0));
    EXPECT_EQ(second->transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(second->transform().rotation(), Quaternion::Euler(0, 90, 0));
    // Awake ran inside Instantiate, with the reference already set.
    EXPECT_THAT(AwakeOrder(), ElementsAre("crate", "crate"));
    EXPECT_EQ(second->GetComponent<OrderProbe>()->partnerAtAwake, "Lid");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PrefabsTest, UnderAParentThePrefabsPlacementIsLocal) {
    GameObject* parent = world.CreateGameObject("Shelf");
    parent->transform().SetPosition(Vector3(10, 0, 0));
    // The file's (1,0,0) is taken relative to the shelf at (10,0,0), which puts the crate at 11 in
    // the world.
    GameObject* crate = Prefabs::Instantiate("prefabs/Crate", &parent->transform());
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->transform().parent(), &parent->transform());
    EXPECT_EQ(crate->transform().position(), Vector3(11, 0, 0));
}

TEST_F(PrefabsTest, AnUnknownOrUnsafeIdGivesOneErrorAndNull) {
    // This id is well formed and only its file is missing, so the message names the path that was
    // tried. The next two are refused as ids, because one climbs out of the folder and the other
    // is an absolute path.
    EXPECT_EQ(Prefabs::Instantiate("prefabs/Nope"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("../outside"), nullptr);
    EXPECT_EQ(Prefabs::Instantiate("/etc/passwd"), nullptr);
    ASSERT_EQ(Errors().size(), 3u);
    EXPECT_THAT(Errors()[0], HasSubstr("prefab file '" + PathOf("prefabs/Nope.json") + "' could not be read: no such file"));
    EXPECT_THAT(Errors()[1], HasSubstr("'../outside' is not a prefab id"));
    EXPECT_THAT(Errors()[2], HasSubstr("'/etc/passwd' is not a prefab id"));
    // A failed call must not leave a half-built object in the scene.
    EXPECT_TRUE(world.ActiveScene().objects().empty());
}

TEST_F(PrefabsTest, APrefabThatContainsItselfStopsWithOneError) {
    Write("prefabs/Loop.json", R"({"name":"Loop","children":[{"prefab":"prefabs/Loop"}]})");
    // The nesting limit cuts off the inner copies but not the whole result: the caller still gets
    // an object, together with a single error instead of one per level.
    GameObject* loop = Prefabs::Instantiate("prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("is nested more than 16 prefabs deep (does it contain itself?)"));
}

TEST_F(PrefabsTest, ASceneInstanceReadsItsValuesOverThePrefab) {
    Write("scenes/build.json", R"(["Level"])");
    // Shows how an instance is merged with its prefab. The OrderProbe entry changes the component
    // that is already there, the Counter is added as a new one, and Sticker is appended after the
    // prefab's own Lid.
    Write("scenes/Level.json", R"({"objects":[
        {"prefab":"prefabs/Crate","name":"BigCrate","transform":{"position":{"y":4}},
         "components":[{"type":"OrderProbe","label":"big"},{"type":"Counter"}],
         "children":[{"name":"Sticker"}]},
        {"name":"Watcher","components":[{"type":"OrderProbe","label":"watcher","partner":{"object":"BigCrate/Sticker"}}]}]})");
    engine::SceneFileSource source(folder.Path());
    world.SetSceneSource(&source);
    world.LoadScene("Level");
    world.Tick(testing_support::kFrame);

    auto roots = world.ActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    GameObject* crate = roots[0];
    EXPECT_EQ(crate->name, "BigCrate");
    EXPECT_EQ(crate->transform().position(), Vector3(1, 4, 0));  // x from the prefab, y from the scene
    // A count of one proves that the scene's entry did not add a second OrderProbe beside the
    // prefab's.
    ASSERT_EQ(crate->GetComponents<OrderProbe>().size(), 1u);
    EXPECT_EQ(crate->GetComponent<OrderProbe>()->label, "big");
    EXPECT_EQ(crate->GetComponent<OrderProbe>()->partner.Get(), Child(crate, 0));  // the prefab's own reference
    EXPECT_NE(crate->GetComponent<Counter>(), nullptr);
    ASSERT_EQ(crate->transform().childCount(), 2);
    EXPECT_EQ(Child(crate, 1)->name, "Sticker");
    // The scene's paths use the name given in the scene, BigCrate, while the prefab's own
    // reference above goes on using Crate.
    EXPECT_EQ(roots[1]->GetComponent<OrderProbe>()->partner.Get(), Child(crate, 1));
    // Awake recorded "big" and not "crate", so the scene's values were in place before it ran.
    EXPECT_THAT(AwakeOrder(), ElementsAre("big", "watcher"));
    EXPECT_TRUE(log.Lines().empty());
}

class CopyTest : public DataFixture {
protected:
    // Parent (10,0,0) > Holder (1,0,0) [Linker, Counter] > Inner; Elsewhere [Counter] outside.
    CopyTest() {
        elsewhere = world.CreateGameObject("Elsewhere");
        elsewhere->AddComponent<Counter>();
        GameObject* parent = world.CreateGameObject("Parent");
        parent->transform().SetPosition(Vector3(10, 0, 0));
        holder = world.CreateGameObject("Holder", &parent->transform());
        holder->transform().SetLocalPosition(Vector3(1, 0, 0));
        inner = world.CreateGameObject("Inner", &holder->transform());
        linker = holder->AddComponent<Linker>();
        counter = holder->AddComponent<Counter>();
        // The references cover the cases a copy must tell apart: a child, an object outside the
        // copied tree, the component itself, and another component on the same object.
        linker->inside = inner;
        linker->outside = elsewhere;
        linker->self = linker;
        linker->counter = counter;
        linker->values = {1, 2};
    }

    // Plain pointers to objects made in the fixture's world; nothing here frees them.
    GameObject* elsewhere;
    GameObject* holder;
    GameObject* inner;
    Linker* linker;
    Counter* counter;
};

TEST_F(CopyTest, ReferencesInsideTheCopyPointAtTheCopyAndOutsideOnesAreKept) {
    GameObject* copy = Prefabs::Instantiate(*holder);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Holder(Clone)");
    EXPECT_EQ(copy->transform().parent(), nullptr);
    // The copy has no parent, so its local position must take over the whole offset: 10 from
    // Parent and 1 from Holder make 11.
    EXPECT_EQ(copy->transform().position(), Vector3(11, 0, 0));  // the original's world position
    auto* copied = copy->GetComponent<Linker>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copied->inside.Get(), Child(copy, 0));
    EXPECT_EQ(copied->outside.Get(), elsewhere);
    // A copy that kept the original's pointer here would act on the original, which makes this the
    // easiest reference to get wrong.
    EXPECT_EQ(copied->self.Get(), copied);
    EXPECT_EQ(copied->counter.Get(), copy->GetComponent<Counter>());
    EXPECT_EQ(copied->values, (std::vector<int>{1, 2}));
    // The original is untouched.
    EXPECT_EQ(linker->inside.Get(), inner);
    // Guards against a copy that redirects the references of the object it was made from.
    EXPECT_EQ(linker->self.Get(), linker);
    EXPECT_EQ(holder->name, "Holder");
}

TEST_F(CopyTest, SiblingsOfOneNameAreToldApart) {
    GameObject* second = world.CreateGameObject("Inner", &holder->transform());
    // Points at the second of two children called Inner. A lookup by name alone would find the
    // first, so the copy's reference must lead to its child at index 1.
    linker->inside = second;
    GameObject* copy = Prefabs::Instantiate(*holder);
    ASSERT_EQ(copy->transform().childCount(), 2);
    EXPECT_EQ(copy->GetComponent<Linker>()->inside.Get(), Child(copy, 1));
}

TEST_F(CopyTest, ComponentsOfUnregisteredTypesAreLeftOutWithAWarning) {
    holder->AddComponent<Unregistered>();
    GameObject* copy = Prefabs::Instantiate(*holder);
    // The rest of the object is still copied; only the component that cannot be written is lost.
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(Warnings()[0],
              "'Holder' has a component of a type that is not registered (data_test::Unregistered): it is not written");
}

TEST_F(CopyTest, AWrittenFormBuildsBackToTheSameForm) {
    holder->tag = "Crate";
    holder->layer = 2;
    holder->transform().SetLocalScale(Vector3(2, 2, 2));
    holder->AddComponent<Typed>()->type = 3;
    holder->AddComponent<Weight>()->kilograms = 2.5f;
    const engine::Json form = engine::SerializeObject(*holder);
    // The position is the local one, 1 and not 11. The reference to Elsewhere is written as null
    // because it lies outside the written tree, whereas Instantiate keeps such a reference. A
    // transform's rotation has three numbers here, unlike a Quaternion field, which also has w.
    // Counter lists no fields, so its entry is only its type.
    EXPECT_EQ(engine::JsonText::Dump(form),
              R"({"name":"Holder","tag":"Crate","active":true,"layer":2,)"
              R"("transform":{"position":{"x":1.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("scale":{"x":2.0,"y":2.0,"z":2.0}},"components":[)"
              R"({"type":"Linker","inside":{"object":"Holder/Inner"},"outside":null,"self":{"object":"Holder"},)"
              R"("counter":{"object":"Holder"},"values":[1,2]},{"type":"Counter"},{"$type":"Typed","type":3},)"
              R"({"type":"Weight","kilograms":2.5}],)"
              R"("children":[{"name":"Inner","tag":"Untagged","active":true,"layer":0,)"
              R"("transform":{"position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},)"
              R"("scale":{"x":1.0,"y":1.0,"z":1.0}},"components":[],"children":[]}]})");
    GameObject* built = engine::BuildObject(form);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<Typed>()->type, 3);
    EXPECT_EQ(built->GetComponent<Weight>()->kilograms, 2.5f);
    // Writing the built object again compares everything at once, including the order of
    // components and children.
    EXPECT_EQ(engine::JsonText::Dump(engine::SerializeObject(*built)), engine::JsonText::Dump(form));
}

// A record outside any file refers to objects by their path in the loaded scenes.
struct Pointer {
    // A reference to a component is written as the path of its object alone; the type of the field
    // tells which component to look for there.
    engine::Ref<GameObject> target;
    engine::Ref<Counter> counter;
    MARVOLT_FIELDS(Pointer, target, counter)
};

TEST_F(CopyTest, RecordsOutsideFilesUseScenePaths) {
    GameObject* second = world.CreateGameObject("Inner", &holder->transform());
    const Pointer pointer{second, counter};
    const std::string text = engine::ToJsonText(pointer);
    // The index counts from zero among siblings of one name, so [1] is the second Inner. It is
    // written only where needed: Parent and Holder carry none.
    EXPECT_EQ(text, R"({"target":{"object":"Parent/Holder/Inner[1]"},"counter":{"object":"Parent/Holder"}})");
    Pointer read;
    ASSERT_TRUE(engine::FromJsonText(text, read));
    EXPECT_EQ(read.target.Get(), second);
    EXPECT_EQ(read.counter.Get(), counter);
    // The counter is null from the start and the target is destroyed next, so both ways of having
    // no object must give the same null.
    Pointer gone{second, nullptr};
    engine::Destroy(second);
    world.Tick(testing_support::kFrame);
    EXPECT_EQ(engine::ToJsonText(gone), R"({"target":null,"counter":null})");
}

class CallbacksTest : public DataFixture {
protected:
    // Button [Clicker] > Target [Counter]
    GameObject* BuildButton(const std::string& calls) {
        // The calls are pasted in as text, so the argument must be a complete JSON array. Paths
        // inside it start at the root's name, Button.
        return engine::BuildObject(engine::Json::parse(R"({"name":"Button","components":[{"type":"Clicker","onClick":)" + calls +
                                                       R"(}],"children":[{"name":"Target","components":[{"type":"Counter"}]}]})"));
    }
};

TEST_F(CallbacksTest, AnAuthoredListCallsTheNamedMethodsInOrderBeforeRuntimeListeners) {
    GameObject* button = BuildButton(R"([
        {"object":"Button/Target","component":"Counter","method":"Bump"},
        {"object":"Button/Target","component":"Counter","method":"Reset"},
        {"object":"Button/Target","component":"Counter","method":"Bump"}])");
    ASSERT_NE(button, nullptr);
    auto* target = Child(button, 0)->GetComponent<Counter>();
    std::vector<int> seen;
    auto& onClick = button->GetComponent<Clicker>()->onClick;
    // Records the count at the moment the listener runs: a 2 shows that both Bump calls were
    // already done, although this listener is the only one added in code.
    onClick.AddListener([&] { seen.push_back(target->count); });
    onClick.Invoke();
    EXPECT_EQ(target->count, 2);
    EXPECT_EQ(target->resets, 1);  // a method of a base class that is no component itself
    EXPECT_EQ(seen, std::vector<int>{2});
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CallbacksTest, CallsThatCannotBeResolvedAreLeftOutWithAWarning) {
    // The first three entries fail for different reasons: an unknown method, a missing object, and
    // an object without that component. Only the last can run, so the count ends at 1.
    GameObject* button = BuildButton(R"([
        {"object":"Button/Target","component":"Counter","method":"Explode"},
        {"object":"Button/Missing","component":"Counter","method":"Bump"},
        {"object":"Button","component":"Counter","method":"Bump"},
        {"object":"Button/Target","component":"Counter","method":"Bump"}])");
    auto* target = Child(button, 0)->GetComponent<Counter>();
    button->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(target->count, 1);
    const std::string where = "BuildObject: object 'Button', component 'Clicker': ";
    // The missing object is reported first although it is the second entry, so the order of these
    // warnings is not the order of the list.
    EXPECT_THAT(Warnings(), ElementsAre(where + "'onClick[1]': no object at 'Button/Missing'",
                                        where + "'onClick[0]': Counter.Explode is not callable by name (list it in MARVOLT_METHODS)",
                                        where + "'onClick[2]': 'Button' has no Counter component"));
}

TEST_F(CallbacksTest, AMalformedListIsAnErrorAndLeavesTheListEmpty) {
    // The entry has no method, so the list has the wrong form and gives an error, not the warning
    // that an unresolved name gets.
    GameObject* button = BuildButton(R"([{"object":"Button/Target","component":"Counter"}])");
    EXPECT_EQ(button->GetComponent<Clicker>()->onClick.Count(), 0u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("'onClick[0]': expected a call {\"object\":\"path\",\"component\":\"Type\",\"method\":\"Name\"}"));
}

TEST_F(CallbacksTest, ACopysListCallsTheCopysComponentsAndKeepsOutsideTargets) {
    GameObject* outside = world.CreateGameObject("Outside");
    auto* outsideCounter = outside->AddComponent<Counter>();
    GameObject* button = BuildButton(R"([{"object":"Button/Target","component":"Counter","method":"Bump"}])");
    auto& original = button->GetComponent<Clicker>()->onClick;
    // Bind may find nothing, so its result is tested before it is used. The call is added as a
    // persistent one, which puts it among those the copy takes over.
    if (auto call = engine::ComponentRegistry::Bind(*outside, "Counter", "Bump")) original.AddPersistent(*call);

    GameObject* copy = Prefabs::Instantiate(*button);
    copy->GetComponent<Clicker>()->onClick.Invoke();
    // Only the copy was invoked, so its own Counter and the outside one each reach 1, while the
    // original's stays 0.
    EXPECT_EQ(Child(copy, 0)->GetComponent<Counter>()->count, 1);
    EXPECT_EQ(Child(button, 0)->GetComponent<Counter>()->count, 0);
    EXPECT_EQ(outsideCounter->count, 1);
}

TEST_F(CallbacksTest, ACallWhoseTargetWasDestroyedDoesNothing) {
    GameObject* button = BuildButton(R"([{"object":"Button/Target","component":"Counter","method":"Bump"}])");
    engine::Destroy(Child(button, 0));
    // The tick comes between the destruction and the call, so Invoke meets a target that is
    // already gone and has to skip it without touching it.
    world.Tick(testing_support::kFrame);
    button->GetComponent<Clicker>()->onClick.Invoke();
    EXPECT_EQ(button->transform().childCount(), 0);
}

}  // namespace
}  // namespace data_test
