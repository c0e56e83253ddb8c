/*
 * Runs the game frame by frame: Tick advances the clock, loads a requested scene, runs queued
 * Starts, pumps, modules, fixed steps, updates, routines and timed calls, then rendering and
 * destruction. Scenes own the objects, while the update lists and the destroy queue hold raw
 * pointers, so destroying an object has to clear it from them. Components enter through
 * ComponentAttached and Wake, which leads to Awake, OnEnable and the Start queue. Destroy and
 * LoadScene just record a request; the work waits for its place in a Tick.
 */
#include "engine/runtime/World.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/log/Assert.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {
// Worlds nest: the constructor saves the old value in previous_ and the destructor puts it back,
// so worlds must be destroyed in the reverse order of creation.
World* g_current = nullptr;

// What a call threw, or nothing when it returned. No exception crosses the frame loop.
template <typename Call>
std::optional<std::string> Caught(Call&& call) {
    try {
        call();
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    } catch (...) {
        return std::string("an exception that is not a std::exception");
    }
}

constexpr uint8_t kInvokeBit = 16;  // in Behaviour::loggedThrows_, beside the lifecycle calls' bits

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Each call owns one bit of loggedThrows_, so the values must stay distinct powers of two: a
// behaviour whose Start and Update both threw holds 1 + 4 = 5.
const World::LifecycleCall World::kStart{&Behaviour::Start, "Start", 1};
const World::LifecycleCall World::kFixedUpdate{&Behaviour::FixedUpdate, "FixedUpdate", 2};
const World::LifecycleCall World::kUpdate{&Behaviour::Update, "Update", 4};
const World::LifecycleCall World::kLateUpdate{&Behaviour::LateUpdate, "LateUpdate", 8};

World::World()
    : persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>("", -1)),
      clock_(SteadySeconds),
      clockStart_(SteadySeconds()),
      previous_(g_current) {
    persistentScene_->loaded_ = true;
    activeScene_->loaded_ = true;
    g_current = this;
}

World::~World() {
    // Modules are still listed here, so they hear ObjectDestroyed for the last objects; the raw
    // list is then emptied before the modules themselves are freed.
    Shutdown();
    modules_.clear();
    ownedModules_.clear();
    g_current = previous_;
}

World& World::Current() {
    MARVOLT_ASSERT(g_current, "no world exists: create an engine::World first");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

double World::realtimeSinceStartup() const { return clock_() - clockStart_; }

void World::SetClock(Clock clock) {
    clock_ = std::move(clock);
    clockStart_ = clock_();
}

// --- the frame -----------------------------------------------------------------------------

void World::Tick(float dt) {
    MARVOLT_ASSERT(!ticking_, "Tick called from inside a frame of the same world");
    if (shutDown_ || ticking_) return;
    // Whatever leaves the frame, the next one may run and the outer world is current again.
    struct FrameScope {
        World& world;
        World* outer = g_current;
        ~FrameScope() {
            world.ticking_ = false;
            g_current = outer;
        }
    } frame{*this};
    ticking_ = true;
    g_current = this;
    // A negative dt counts as 0, so it cannot turn unscaledTime_ back. With dt 0.02 and a time
    // scale of 0.5, unscaledTime_ grows by 0.02 and time_ by 0.01.
    unscaledDeltaTime_ = dt < 0 ? 0 : dt;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;

    // Scenes are swapped before any Start or update of the frame, so a scene requested during
    // Update does not replace the old one until the next Tick.
    LoadPendingScene();                                               // 1
    RunStarts();                                                      // 2
    for (size_t i = 0; i < pumps_.size(); ++i) pumps_[i]();          // 3
    ForEachModule([&](WorldModule& m) { m.Poll(*this); });
    FixedSteps();                                                     // 4
    RunUpdates(updaters_, kUpdate);                                   // 5
    routines_.Resume(RoutineScheduler::Phase::Update);
    FireInvocations();
    RunUpdates(lateUpdaters_, kLateUpdate);                           // 6
    ForEachModule([&](WorldModule& m) { m.Render(*this); });          // 7
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);            // 8
    // Destroy does not disable anything, so a behaviour destroyed during Update still gets its
    // LateUpdate in the same frame if it stays enabled.
    FlushDestroyed();                                                 // 9
    if (listsDirty_) {
        Compact(updaters_);
        Compact(fixedUpdaters_);
        Compact(lateUpdaters_);
        listsDirty_ = false;
    }
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // The queue is moved out first: a behaviour enabled by one of these Starts lands in the fresh
    // queue and starts in the next frame.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        b->inStartQueue_ = false;
        if (b->started_ || !b->activeAndEnabled_) continue;
        // Set before the call, so a Start that throws is not tried again and the behaviour's
        // updates run from now on.
        b->started_ = true;
        Run(*b, kStart);
    }
}

void World::FixedSteps() {
    // The unspent rest carries over to the next frame. With a step of 0.02, a frame of 0.05 runs
    // two steps and leaves about 0.01; a following frame of 0.01 then completes a third.
    fixedAccumulator_ += deltaTime_;
    const double step = fixedDeltaTime_;
    if (step <= 0) return;
    // The small slack keeps sums of exact frame times (1/60 s) from losing a step to rounding.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        fixedTime_ += step;
        RunUpdates(fixedUpdaters_, kFixedUpdate);
        ForEachModule([&](WorldModule& m) { m.PhysicsStep(*this, fixedDeltaTime_); });
        routines_.Resume(RoutineScheduler::Phase::FixedStep);
    }
}

void World::RunUpdates(std::vector<Behaviour*>& list, const LifecycleCall& call) {
    // Index loop: behaviours added during the pass are appended and wait for their Start.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // An entry is null once Unlist has dropped its behaviour. The flags are checked at each
        // turn, so one disabled by an earlier behaviour in the pass is skipped at once.
        if (b && b->activeAndEnabled_ && b->started_) Run(*b, call);
    }
}

void World::Run(Behaviour& b, const LifecycleCall& call) {
    if (auto what = Caught([&] { (b.*call.method)(); })) ReportThrow(b, call.bit, call.name, *what);
}

void World::ReportThrow(Behaviour& b, uint8_t bit, std::string_view call, const std::string& what) {
    // A call that throws every frame is logged once: one line per frame would bury the log.
    if (b.loggedThrows_ & bit) return;
    b.loggedThrows_ |= bit;
    const std::string type = b.TypeName().empty() ? "" : " (" + b.TypeName() + ")";
    Debug::LogErrorf("{} of '{}'{} threw: {}; the frame goes on, and later throws of it are not logged", call,
                     b.gameObject().name, type, what);
}

void World::FireInvocations() {
    // Calls added while this loop runs lie beyond n and wait for the next frame; nothing is erased
    // before the loop ends, so indexes stay valid.
    const size_t n = invocations_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invocations_[i].cancelled) continue;
        if (!invocations_[i].owner) {
            invocations_[i].cancelled = true;
            continue;
        }
        // An entry fires at most once per frame, and its next time counts from the planned one,
        // not from now: due at 1.0 with repeat 0.5 and run at 1.02, it is next due at 1.5.
        if (time_ + 1e-9 < invocations_[i].at) continue;
        auto call = invocations_[i].call;  // the call may add invocations (the vector may grow)
        Behaviour& owner = *invocations_[i].owner;  // destruction waits for the end of the frame
        if (invocations_[i].repeat > 0)
            invocations_[i].at += invocations_[i].repeat;
        else
            invocations_[i].cancelled = true;
        if (auto what = Caught(call)) ReportThrow(owner, kInvokeBit, "Invoke '" + invocations_[i].name + "'", *what);
    }
    invocations_.erase(std::remove_if(invocations_.begin(), invocations_.end(), [](const Invocation& v) { return v.cancelled; }),
                       invocations_.end());
}

void World::FlushDestroyed() {
    for (auto& d : delayedDestroys_)
        if (d.object && time_ + 1e-9 >= d.at) {
            Destroy(d.object.Get());
            d.object.Reset();
        }
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](const DelayedDestroy& d) { return !d.object; }),
                           delayedDestroys_.end());
    // OnDestroy may destroy more objects: those go in the same step. One at a time, because
    // destroying a parent removes its queued children from the queue.
    while (!destroyQueue_.empty()) {
        Object* o = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        if (auto* go = dynamic_cast<GameObject*>(o))
            DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(*c);
    }
}

void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& call) {
    World* outer = g_current;
    g_current = this;
    for (Scene* s : LoadedScenes())
        for (auto& o : s->objects())
            for (auto* b : o->GetComponents<Behaviour>())
                if (b->activeAndEnabled_) call(*b);
    g_current = outer;
}

void World::NotifyApplicationFocus(bool hasFocus) {
    ForEachActiveBehaviour([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void World::Shutdown() {
    if (shutDown_) return;
    // Quit callbacks run while the objects still exist and before shutDown_ is set; after that, a
    // second Shutdown or a Tick returns at once.
    ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    World* outer = g_current;
    g_current = this;
    shutDown_ = true;
    shuttingDown_ = true;
    // Each DestroyNow takes a whole tree off the list, so the roots are fetched anew each time. A
    // scene owns whole trees, hence a list that is not empty has a root.
    for (Scene* s : {activeScene_.get(), persistentScene_.get()})
        while (!s->objects_.empty()) DestroyNow(*s->GetRootGameObjects().front());
    g_current = outer;
}

// --- objects -------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    // A child joins its parent's scene; a parentless object goes to the scene being built, if
    // there is one, else to the active scene.
    Scene* scene = parent ? parent->gameObject().scene() : (buildingScene_ ? buildingScene_ : activeScene_.get());
    std::unique_ptr<GameObject> object(new GameObject(*this, *scene, std::move(name)));
    GameObject* raw = object.get();
    scene->objects_.push_back(std::move(object));
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(&raw->transform_);
        raw->activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    }
    return raw;
}

void World::Destroy(Object* object, float delaySeconds) {
    if (!object || object->pendingDestroy_) return;
    if (delaySeconds > 0) {
        // pendingDestroy_ stays false while the delay runs, so an immediate Destroy can still come
        // first. The due time is in scaled game time, so a time scale of 0 holds it back.
        delayedDestroys_.push_back({Ref<Object>(object), time_ + delaySeconds});
        return;
    }
    object->pendingDestroy_ = true;
    // Marking the components keeps Wake from enabling them between now and the flush.
    if (auto* go = dynamic_cast<GameObject*>(object))
        for (auto& c : go->components_) c->pendingDestroy_ = true;
    destroyQueue_.push_back(object);
}

void World::DestroyNow(GameObject& object) {
    // A copy is walked, last child first, so the loop does not depend on the parent's list while
    // children vanish; each subtree is gone before its parent's own callbacks run.
    auto children = object.transform().children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyNow((*it)->gameObject());
    ForEachModule([&](WorldModule& m) { m.ObjectDestroyed(*this, object); });
    // Remove queued entries that point at this object or its components before they are freed.
    auto ownedHere = [&](Object* o) {
        if (o == &object) return true;
        for (auto& c : object.components_)
            if (o == c.get()) return true;
        return false;
    };
    destroyQueue_.erase(std::remove_if(destroyQueue_.begin(), destroyQueue_.end(), ownedHere), destroyQueue_.end());
    // Two passes: the behaviours are all disabled, with their routines and timed calls stopped,
    // before the first OnDestroy, so that it comes after the OnDisable of its siblings.
    for (auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            Disable(*b);
            routines_.StopAll(*b);
            CancelInvocations(*b, {}, true);
        }
    }
    for (auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) b->OnDestroy();
        c->OnDetached();
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unlist(*b);
        c->MarkDestroyed();
    }
    object.MarkDestroyed();
    Scene* scene = object.scene_;
    auto& objects = scene->objects_;
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.get() == &object; });
    if (it != objects.end()) {
        // Holding the object here lets the list entry go first; the destructor then runs at the
        // end of this block, after which the reference passed in is dead.
        std::unique_ptr<GameObject> doomed = std::move(*it);
        objects.erase(it);
    }
}

void World::DestroyComponentNow(Component& component) {
    GameObject& owner = component.gameObject();
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), &component), destroyQueue_.end());
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        Disable(*b);
        routines_.StopAll(*b);
        CancelInvocations(*b, {}, true);
        if (b->awoken_) b->OnDestroy();
        Unlist(*b);
    }
    component.OnDetached();
    component.MarkDestroyed();
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    MoveToScene(object->transform().root()->gameObject(), *persistentScene_);
}

void World::MoveToScene(GameObject& top, Scene& to) {
    std::vector<GameObject*> subtree{&top};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
    for (GameObject* o : subtree) {
        Scene* from = o->scene_;
        if (from == &to) continue;
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [&](auto& p) { return p.get() == o; });
        if (it == from->objects_.end()) continue;
        // Ownership moves but the object stays at its address, so pointers and Refs to it hold.
        to.objects_.push_back(std::move(*it));
        from->objects_.erase(it);
        o->scene_ = &to;
    }
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (Scene* s : LoadedScenes())
        for (auto& o : s->objects())
            if (o->activeInHierarchy() && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (Scene* s : LoadedScenes())
        for (auto& o : s->objects())
            if (o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
    return out;
}

GameObject* World::Find(std::string_view name) const {
    for (Scene* s : LoadedScenes())
        for (auto& o : s->objects())
            if (o->activeInHierarchy() && o->name == name) return o.get();
    return nullptr;
}

void World::EndBatch() {
    MARVOLT_ASSERT(batchDepth_ > 0, "EndBatch without a BeginBatch");
    // Batches nest, and just the outermost end wakes anything: with depth 2, the first call leaves
    // 1 and returns.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    auto pending = std::move(toWake_);
    toWake_.clear();
    for (auto& ref : pending)
        if (Component* c = ref.Get()) Wake(*c);
}

// --- scenes --------------------------------------------------------------------------------

void World::LoadScene(std::string_view name) {
    pendingScene_ = std::string(name);
    pendingSceneIndex_ = -1;
}

void World::LoadScene(int buildIndex) {
    pendingScene_.clear();
    pendingSceneIndex_ = buildIndex;
}

std::vector<Scene*> World::LoadedScenes() const { return {activeScene_.get(), persistentScene_.get()}; }

void World::LoadPendingScene() {
    if (!SceneLoadPending()) return;
    std::string name = pendingScene_;
    int index = pendingSceneIndex_;
    pendingScene_.clear();
    pendingSceneIndex_ = -1;
    // Without a source the list is empty, so both branches below log and return before
    // sceneSource_ is used.
    std::vector<std::string> names = sceneSource_ ? sceneSource_->SceneNames() : std::vector<std::string>{};
    if (index >= 0) {
        if (index >= int(names.size())) {
            Debug::LogErrorf("Scene with build index {} couldn't be loaded: there are {} scenes in the build", index, names.size());
            return;
        }
        name = names[size_t(index)];
    } else {
        auto it = std::find(names.begin(), names.end(), name);
        if (it == names.end()) {
            Debug::LogErrorf("Scene '{}' couldn't be loaded: it is not in the list of scenes", name);
            return;
        }
        index = int(it - names.begin());
    }

    while (!activeScene_->objects_.empty()) DestroyNow(*activeScene_->GetRootGameObjects().front());
    activeScene_ = std::make_unique<Scene>(name, index);
    buildingScene_ = activeScene_.get();
    // Waking is held back until the scene is complete, so an Awake can find objects that were
    // built after its own.
    BeginBatch();
    bool built = sceneSource_->BuildScene(name);
    buildingScene_ = nullptr;
    EndBatch();
    // The old scene is already gone, so after a failed build the new one stays active with
    // whatever was built, and sceneLoaded still fires.
    if (!built) Debug::LogErrorf("Scene '{}' could not be built", name);
    activeScene_->loaded_ = true;
    sceneLoaded.Invoke(*activeScene_, LoadSceneMode::Single);
}

void World::AddModule(std::unique_ptr<WorldModule> module) {
    modules_.push_back(module.get());
    ownedModules_.push_back(std::move(module));
}

// Stops the calls to the module but does not free it; ownedModules_ keeps it until the world is
// destroyed.
void World::RemoveModule(WorldModule* module) { modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end()); }

// --- lifecycle of components -----------------------------------------------------------------

void World::ComponentAttached(Component& component, TickFlags ticks) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        b->wantsUpdate_ = ticks.update;
        b->wantsFixedUpdate_ = ticks.fixedUpdate;
        b->wantsLateUpdate_ = ticks.lateUpdate;
        if (ticks.update) updaters_.push_back(b);
        if (ticks.fixedUpdate) fixedUpdaters_.push_back(b);
        if (ticks.lateUpdate) lateUpdaters_.push_back(b);
    }
    Wake(component);
}

void World::Wake(Component& component) {
    if (batchDepth_ > 0) {
        toWake_.push_back(Ref<Component>(&component));
        return;
    }
    GameObject& go = component.gameObject();
    if (!go.activeInHierarchy()) return;  // woken when the object is first activated
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) {
        component.OnActiveChanged(true);
        return;
    }
    if (!b->awoken_) {
        b->awoken_ = true;
        b->Awake();
    }
    // Awake may have deactivated the object, disabled the behaviour or asked for its destruction,
    // so the conditions are checked after it.
    if (b->enabled_ && go.activeInHierarchy() && !b->IsPendingDestroy()) Enable(*b);
}

void World::ActiveChanged(GameObject& object, bool nowActive) {
    auto components = object.GetComponents<Component>();
    for (Component* c : components) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (nowActive) {
                // A disabled behaviour that has not woken still needs its Awake; Wake then stops
                // short of enabling it.
                if (!b->awoken_ || b->enabled_) Wake(*b);
            } else {
                Disable(*b);
                // Disabling a behaviour by itself goes through BehaviourEnabledChanged and leaves
                // its routines running; deactivating the object ends them.
                routines_.StopAll(*b);
            }
        } else if (batchDepth_ == 0) {
            c->OnActiveChanged(nowActive);
        }
    }
}

void World::BehaviourEnabledChanged(Behaviour& b) {
    if (b.enabled_)
        Wake(b);
    else
        Disable(b);
}

void World::Enable(Behaviour& b) {
    if (b.activeAndEnabled_) return;
    b.activeAndEnabled_ = true;
    b.OnEnable();
    // inStartQueue_ prevents a second entry when a behaviour is toggled before its Start. If
    // OnEnable disabled it again, it is queued all the same and RunStarts passes over it.
    if (!b.started_ && !b.inStartQueue_) {
        b.inStartQueue_ = true;
        startQueue_.push_back(Ref<Behaviour>(&b));
    }
}

void World::Disable(Behaviour& b) {
    if (!b.activeAndEnabled_) return;
    b.activeAndEnabled_ = false;
    b.OnDisable();
}

void World::Unlist(Behaviour& b) {
    // Nulls entries instead of erasing them, so a RunUpdates pass in progress keeps its indexes;
    // Tick compacts the lists at its end.
    for (auto* list : {&updaters_, &fixedUpdaters_, &lateUpdaters_})
        for (auto& entry : *list)
            if (entry == &b) entry = nullptr;
    listsDirty_ = true;
}

void World::Compact(std::vector<Behaviour*>& list) { list.erase(std::remove(list.begin(), list.end(), nullptr), list.end()); }

// --- timed invocations -----------------------------------------------------------------------

void World::AddInvocation(Behaviour& owner, std::string name, std::function<void()> call, double delay, double repeat) {
    // A negative delay counts as 0: at time 5, a delay of -2 gives a due time of 5. A repeat of 0
    // or less makes a single call.
    invocations_.push_back({Ref<Behaviour>(&owner), std::move(name), std::move(call), time_ + std::max(0.0, delay), repeat});
}

void World::CancelInvocations(const Behaviour& owner, std::string_view name, bool all) {
    // Marks entries without erasing them, since a call run by FireInvocations may cancel others in
    // the same list.
    for (auto& v : invocations_)
        if (v.owner.Get() == &owner && (all || v.name == name)) v.cancelled = true;
}

bool World::HasInvocation(const Behaviour& owner, std::string_view name) const {
    return std::any_of(invocations_.begin(), invocations_.end(),
                       [&](const Invocation& v) { return !v.cancelled && v.owner.Get() == &owner && v.name == name; });
}

}  // namespace engine
