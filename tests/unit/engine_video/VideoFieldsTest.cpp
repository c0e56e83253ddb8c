/*
 * Fills a VideoPlayer from JSON through the component registry, without a world or game object,
 * and checks that the clip, the Arabic title and the length arrive unchanged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/ComponentRegistry.h"
#include "engine/video/VideoPlayer.h"

using namespace engine;

TEST(VideoFields, ATemplateGivesTheClipItsLengthAndTitle) {
    const auto* type = ComponentRegistry::Find("VideoPlayer");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"clip":"outro","title":"النهاية","length":35,"playOnAwake":true})"), *made, ctx));
    auto& video = dynamic_cast<VideoPlayer&>(*made);
    EXPECT_EQ(video.clip, "outro");
    EXPECT_EQ(video.title, "النهاية");
    EXPECT_FLOAT_EQ(video.length, 35);
}
