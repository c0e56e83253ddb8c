/*
 * Reads an AnimationCurve and an Animator from JSON text and checks the values they then report.
 * The curve goes through the FromJsonText and ToJsonText helpers; the component is found by name
 * in the ComponentRegistry, created and filled in through its registered read function.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Json.h"

using namespace engine;

namespace {

TEST(AnimFields, ACurveReadsFromItsJsonFormWithSlopesDefaultingToFlat) {
    AnimationCurve curve;
    std::string error;
    // The keys are listed latest first and carry no slopes. Sorted and flat at both ends, the
    // curve passes halfway between -150 and 150 at 0.5, which is 0.
    ASSERT_TRUE(FromJsonText(R"({"keys":[{"time":1,"value":150},{"time":0,"value":-150}],"postWrapMode":1})", curve, &error)) << error;
    EXPECT_NEAR(curve.Evaluate(0.5f), 0, 1e-4f);
    EXPECT_EQ(curve.postWrapMode, CurveWrapMode::Loop);
    EXPECT_EQ(ToJsonText(AnimationCurve::Linear(0, 0, 1, 2)),
              R"({"keys":[{"time":0.0,"value":0.0,"inTangent":0.0,"outTangent":2.0},{"time":1.0,"value":2.0,"inTangent":2.0,"outTangent":0.0}],"preWrapMode":0,"postWrapMode":0})");
}

TEST(AnimFields, AnAnimatorReadsItsAuthoredParameters) {
    const auto* type = ComponentRegistry::Find("Animator");
    ASSERT_NE(type, nullptr);
    std::unique_ptr<Component> made = type->create();
    ReadContext ctx;
    ASSERT_TRUE(type->read(Json::parse(R"({"speed":2,"parameters":[{"name":"isMoving","type":4,"boolValue":true}]})"), *made, ctx));
    auto& animator = dynamic_cast<Animator&>(*made);
    EXPECT_FLOAT_EQ(animator.speed, 2);
    EXPECT_TRUE(animator.GetBool("isMoving"));
}

}  // namespace
