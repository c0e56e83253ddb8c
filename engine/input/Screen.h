#pragma once
// The size of the screen (or window) in pixels, as the input provider last reported it.
// Headless runs see 1920 x 1080 unless their provider says otherwise.
namespace engine {

class Screen {
public:
    static int width();
    static int height();
};

}  // namespace engine
