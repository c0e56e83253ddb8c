// Frames per second of the window's renderer on a busy scene at 1280 x 720: 600 primitive shapes
// and a full interface (40 Arabic labels, 60 images, fills) redrawn every frame, as a player's
// window would. Under Xvfb this measures Mesa's software OpenGL (llvmpipe). Labels whose text
// does not change are found in the shaper's cache, so after the first frame no text is shaped.
//
// The argument picks the parts: 1 the shapes, 2 the interface, 4 everything moving (every shape
// turns and every label changes colour each frame, so no buffer is left as it was: the cost of
// a frame whose uploads cannot be skipped); 0 is the camera alone, the cost of clearing and
// showing a frame.
//
// BM_PlanetFrame draws the shipped planet scene (terrain, sky, haze, landmarks, the robot) from
// its camera at 1280 x 720: the frame a player sees most.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFileSource.h"
#include "engine/graphics/Renderable.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/input/SdlInput.h"
#include "frontend/render/FrameRenderer.h"
#include "frontend/window/GameWindow.h"
#include "unit/frontend/VirtualDisplay.h"

namespace {

using engine::Vector3;

struct BusyScene {
    std::vector<engine::Transform*> shapes;
    std::vector<engine::Text*> labels;
};

BusyScene BuildBusyScene(engine::World& world, bool shapes, bool interface) {
    BusyScene scene;
    engine::GameObject* eye = world.CreateGameObject("Main Camera");
    eye->tag = "MainCamera";
    eye->transform().SetPosition({0, 12, -22});
    eye->transform().LookAt({0, 0, 6});
    eye->AddComponent<engine::Camera>();
    for (int i = 0; shapes && i < 600; ++i) {
        engine::GameObject* o = world.CreateGameObject("shape");
        o->transform().SetPosition({float(i % 30) * 1.5f - 22, 0.5f, float(i / 30) * 1.5f});
        auto* r = o->AddComponent<engine::Renderable>();
        r->kind = engine::PrimitiveKind(i % 4);
        r->color = {0.3f + 0.02f * float(i % 30), 0.5f, 0.8f - 0.03f * float(i % 20), 1};
        scene.shapes.push_back(&o->transform());
    }
    if (!interface) return scene;
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* o = world.CreateGameObject("ui", &canvas->transform());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = {float(i % 5) * 380 + 10, float(i / 5) * 54};
        rt->sizeDelta = {360, 50};
        if (i % 5 < 2) {
            auto* t = o->AddComponent<engine::Text>();
            t->text = "مهمة رقم " + std::to_string(i) + " <sprite=0> ٢٥";
            t->rightToLeft = true;
            t->fontSize = 30;
            scene.labels.push_back(t);
        } else {
            auto* image = o->AddComponent<engine::Image>();
            image->color = {0.1f, 0.2f, 0.3f, 0.6f};
            image->type = engine::Image::Type::Filled;
            image->fillAmount = float(i % 7) / 7.0f;
        }
    }
    return scene;
}

void Move(BusyScene& scene, int frame) {
    const engine::Quaternion turn = engine::Quaternion::Euler(0, float(frame % 360), 0);
    for (engine::Transform* t : scene.shapes) t->SetRotation(turn);
    const float shade = float(frame % 60) / 60.0f;
    for (engine::Text* t : scene.labels) t->color = {shade, 0.2f, 0.3f, 1};
}

// A 1280x720 window on the display (or a private Xvfb); false, with the benchmark skipped, without one.
bool OpenBenchWindow(benchmark::State& state, frontend::GameWindow& window) {
    if (!frontend_test::VirtualDisplay::Get().Available()) {
        state.SkipWithError("no X display and no Xvfb");
        return false;
    }
    std::string error;
    if (!window.Open("bench", 1280, 720, false, error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    return true;
}

void BM_BusySceneFrame(benchmark::State& state) {
    frontend::GameWindow window;
    if (!OpenBenchWindow(state, window)) return;
    engine::World world;
    frontend::FrameRenderer renderer(MARVOLT_SOURCE_ASSETS);
    frontend::SdlInput input(world);
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    renderer.SetSize(w, h);
    input.SetScreen(w, h, w, h);
    engine::InputSystem::Of(world).SetProvider(&input);
    world.AddModule(&renderer);
    BusyScene scene = BuildBusyScene(world, state.range(0) & 1, state.range(0) & 2);
    const bool moving = state.range(0) & 4;
    world.Tick(1.0f / 60);
    window.Present();
    const int uploadsBefore = renderer.bufferUploads();
    int frame = 0;
    for (auto _ : state) {
        if (moving) Move(scene, ++frame);
        world.Tick(1.0f / 60);
        window.Present();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = renderer.drawnObjects();
    state.counters["ui_draws"] = renderer.interfaceDrawCalls();
    state.counters["uploads"] = benchmark::Counter(double(renderer.bufferUploads() - uploadsBefore), benchmark::Counter::kAvgIterations);
    world.RemoveModule(&renderer);
    engine::InputSystem::Of(world).SetProvider(nullptr);
}
BENCHMARK(BM_BusySceneFrame)->Arg(3)->Arg(7)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_PlanetFrame(benchmark::State& state) {
    frontend::GameWindow window;
    if (!OpenBenchWindow(state, window)) return;
    engine::Assets::SetRoot(MARVOLT_SOURCE_ASSETS);
    engine::SceneFileSource scenes(MARVOLT_SOURCE_ASSETS);
    engine::World world;
    world.SetSceneSource(&scenes);
    frontend::FrameRenderer renderer(MARVOLT_SOURCE_ASSETS);
    int w = 0, h = 0;
    window.DrawableSize(w, h);
    renderer.SetSize(w, h);
    world.AddModule(&renderer);
    world.LoadScene("Planet");
    for (int i = 0; i < 3; ++i) {  // the scene is in and every mesh is on the GPU
        world.Tick(1.0f / 60);
        window.Present();
    }
    for (auto _ : state) {
        world.Tick(1.0f / 60);
        window.Present();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["objects"] = renderer.drawnObjects();
    world.RemoveModule(&renderer);
    engine::Assets::SetRoot({});
}
BENCHMARK(BM_PlanetFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
