#pragma once
// The world: scenes, objects, the clock and the frame loop. One world is current at a time
// (the game's, or a test's); the static helpers of game code (Time, SceneManager, Destroy)
// reach it through World::Current().
//
// One call of Tick(dt) is one frame, in this order:
//   1. a scene load asked for in the previous frame happens: the old scene's objects are
//      destroyed (not those kept across loads), the new scene's are created, Awake and OnEnable
//      run in file order, then the scene-loaded event is raised;
//   2. Start runs for every behaviour that has not started yet;
//   3. modules poll (input, network callbacks);
//   4. zero or more fixed steps of fixedDeltaTime: FixedUpdate on all, the physics step
//      (trigger enter/stay/exit), then routines waiting for the next fixed step;
//   5. Update on all; routines waiting for a time, the next frame or a condition; timed invocations;
//   6. LateUpdate on all;
//   7. modules render;
//   8. routines waiting for the end of the frame;
//   9. objects destroyed during the frame are removed (OnDisable, OnDestroy), children first.
// A Start, FixedUpdate, Update, LateUpdate or timed invocation that throws is one error line
// naming the object, the first time for each behaviour and kind of call; the other behaviours
// and the next frames go on. World invariants (a world exists when one is used, batches are
// balanced, a frame does not run inside a frame of the same world) are assertions.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Scene.h"
#include "engine/runtime/WorldModule.h"

namespace engine {

class World {
public:
    using Clock = std::function<double()>;  // seconds since some fixed point

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- the frame ---------------------------------------------------------------------------
    void Tick(float deltaTime);
    // Ends the run: OnApplicationQuit on every behaviour, then every object is destroyed
    // (OnDisable, OnDestroy). Called once by the app before it exits; the destructor does it too.
    void Shutdown();
    // Tells every active behaviour that the window gained or lost the input focus.
    void NotifyApplicationFocus(bool hasFocus);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // --- time --------------------------------------------------------------------------------
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    uint64_t frameCount() const { return frameCount_; }
    double realtimeSinceStartup() const;
    // Injects the clock behind realtimeSinceStartup (tests step it by hand).
    void SetClock(Clock clock);
    int targetFrameRate = -1;
    bool neverSleep = false;

    // --- objects -----------------------------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Asks for destruction at the end of this frame (or after delaySeconds of game time).
    void Destroy(Object* object, float delaySeconds = 0);
    void DontDestroyOnLoad(GameObject* object);
    // Moves the object and everything under it into the scene (a scene owns whole trees: an
    // object put under another scene's object goes with that scene, as Transform::SetParent does).
    void MoveToScene(GameObject& top, Scene& to);
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Scene* s : LoadedScenes())
            for (auto& o : s->objects())
                if (includeInactive || o->activeInHierarchy())
                    if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (emptied first): a search made every frame then
    // allocates nothing once the list has grown to size.
    template <typename T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (const Scene* s : {activeScene_.get(), persistentScene_.get()})
            for (auto& o : s->objects())
                if (includeInactive || o->activeInHierarchy())
                    for (auto& c : o->components())
                        if (auto* t = ComponentCast::To<T>(c.get())) out.push_back(t);
    }
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    GameObject* Find(std::string_view name) const;  // an active object by name

    // While a batch is open, components added are not woken; closing the last batch runs Awake
    // and OnEnable for them in the order they were added (scene files and prefabs use this so
    // that every object of the file exists before the first Awake).
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // --- scenes ------------------------------------------------------------------------------
    void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
    SceneSource* sceneSource() const { return sceneSource_; }
    // The load happens at the start of the next frame.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    std::vector<Scene*> LoadedScenes() const;
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // True while the next frame will load a scene.
    bool SceneLoadPending() const { return !pendingScene_.empty() || pendingSceneIndex_ >= 0; }

    // --- subsystems --------------------------------------------------------------------------
    // Modules are driven in the order they were added; a module may be added from inside
    // another module's call (it is driven from the next call on).
    void AddModule(WorldModule* module) { modules_.push_back(module); }
    // The same, with the world owning the module (freed with the world, after every object).
    void AddModule(std::unique_ptr<WorldModule> module);
    template <typename T> T* FindModule() const {
        for (WorldModule* m : modules_)
            if (auto* t = dynamic_cast<T*>(m)) return t;
        return nullptr;
    }
    // True while Shutdown tears the objects down (modules may skip contact events then).
    bool IsShuttingDown() const { return shuttingDown_; }
    void RemoveModule(WorldModule* module);
    RoutineScheduler& Routines() { return routines_; }
    // Called by the app and by services that want work on the main loop (network pumps).
    void OnPoll(std::function<void()> pump) { pumps_.push_back(std::move(pump)); }

    // --- used by GameObject and Behaviour ----------------------------------------------------
    void ComponentAttached(Component& component, TickFlags ticks);
    void ActiveChanged(GameObject& object, bool nowActive);
    void BehaviourEnabledChanged(Behaviour& behaviour);
    void AddInvocation(Behaviour& owner, std::string name, std::function<void()> call, double delay, double repeat);
    void CancelInvocations(const Behaviour& owner, std::string_view name, bool all);
    bool HasInvocation(const Behaviour& owner, std::string_view name) const;

private:
    struct Invocation {
        Ref<Behaviour> owner;
        std::string name;
        std::function<void()> call;
        double at;
        double repeat;  // 0: once
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double at;
    };

    void LoadPendingScene();
    // Calls `call` on every active and enabled behaviour of the loaded scenes, as the current world.
    void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& call);
    void RunStarts();
    void FixedSteps();
    // A frame method of behaviours, named for the line that logs its throw.
    struct LifecycleCall {
        void (Behaviour::*method)();
        const char* name;
        uint8_t bit;  // in Behaviour::loggedThrows_
    };
    static const LifecycleCall kStart, kFixedUpdate, kUpdate, kLateUpdate;
    void RunUpdates(std::vector<Behaviour*>& list, const LifecycleCall& call);
    static void Run(Behaviour& b, const LifecycleCall& call);
    static void ReportThrow(Behaviour& b, uint8_t bit, std::string_view call, const std::string& what);
    void FireInvocations();
    void FlushDestroyed();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void Wake(Component& component);
    void Enable(Behaviour& b);
    void Disable(Behaviour& b);
    void Unlist(Behaviour& b);
    static void Compact(std::vector<Behaviour*>& list);
    template <typename F> void ForEachModule(F&& f) {
        for (size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
    }

    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> activeScene_;
    Scene* buildingScene_ = nullptr;
    std::string pendingScene_;
    int pendingSceneIndex_ = -1;
    SceneSource* sceneSource_ = nullptr;

    std::vector<Behaviour*> updaters_, fixedUpdaters_, lateUpdaters_;
    std::vector<Ref<Behaviour>> startQueue_;
    std::vector<Ref<Component>> toWake_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Invocation> invocations_;
    std::vector<WorldModule*> modules_;
    std::vector<std::unique_ptr<WorldModule>> ownedModules_;
    std::vector<std::function<void()>> pumps_;
    RoutineScheduler routines_;
    int batchDepth_ = 0;
    bool listsDirty_ = false;

    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    double fixedAccumulator_ = 0;
    uint64_t frameCount_ = 0;
    Clock clock_;
    double clockStart_ = 0;
    bool ticking_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    bool shuttingDown_ = false;
    World* previous_ = nullptr;
};

// The helpers game code calls, on the current world.
inline void Destroy(Object* object, float delaySeconds = 0) { World::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
