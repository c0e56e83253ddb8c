/*
 * Gives each object an id from a counter starting at 1 and nulls its shared token on destruction.
 */
#include "engine/runtime/Object.h"

#include <atomic>

namespace engine {
namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : token_(std::make_shared<Object*>(this)), id_(NextInstanceId()) {}

Object::~Object() { *token_ = nullptr; }

}  // namespace engine
