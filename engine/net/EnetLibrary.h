#pragma once
// Keeps the ENet library initialised while any holder lives: every ENet user (room client,
// room host) holds one, and the last one to go deinitialises it. Main thread only.
namespace engine {

class EnetLibrary {
public:
    EnetLibrary();
    ~EnetLibrary();
    EnetLibrary(const EnetLibrary&) = delete;
    EnetLibrary& operator=(const EnetLibrary&) = delete;

    bool Ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace engine
