// The physics step and the avatar's overlap query on a scene of the size our levels have:
// a few hundred trigger volumes and solids, a handful of moving bodies.
#include <benchmark/benchmark.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/World.h"

using namespace engine;

namespace {

struct Drifter : Behaviour {
    float phase = 0;
    void FixedUpdate() override {
        phase += 0.05f;
        // Each move is 0.1 long and turns by 0.05 radians, so a body circles with a radius of
        // about 0.1 / 0.05 = 2 units, closing the loop after some 126 updates instead of drifting
        // away.
        transform().Translate({0.1f * std::sin(phase), 0, 0.1f * std::cos(phase)});
    }
};

void FillScene(World& world, int volumes, int movers) {
    for (int i = 0; i < volumes; ++i) {
        GameObject* o = world.CreateGameObject("volume");
        // Twenty to a row, 3 apart, so boxes 2 wide leave gaps of 1: volume 47 lands at x 21, z 6.
        o->transform().SetPosition({float(i % 20) * 3, 0, float(i / 20) * 3});
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        // Rows hold an even number, so triggers and solids alternate by column.
        box->isTrigger = i % 2 == 0;
    }
    for (int i = 0; i < movers; ++i) {
        GameObject* o = world.CreateGameObject("mover");
        o->tag = "Player";
        o->transform().SetPosition({float(i) * 5, 0, float(i) * 2});
        o->AddComponent<SphereCollider>();
        // Different starting phases keep the movers from moving in step.
        o->AddComponent<Drifter>()->phase = float(i);
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    World world;
    // Ten movers at either size, so only the volume count differs between runs.
    FillScene(world, int(state.range(0)), 10);
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    for (auto _ : state) physics.PhysicsStep(world, 0.02f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(400);

void BM_OverlapCapsule(benchmark::State& state) {
    World world;
    FillScene(world, 400, 10);
    // The centre of volume 210 (row 10, column 10), a trigger, not a gap.
    const Vector3 at{30, 0, 30};
    for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapCapsule(at + Vector3::up, at - Vector3::up, 0.25f));
}
BENCHMARK(BM_OverlapCapsule);

}  // namespace
