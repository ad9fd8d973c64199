/*
 * Checks that the game's easing types hand out the engine's own curve functions, and that some of
 * the curves give known values.
 */
#include "game/framework/tween/Easing.h"

#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

using Zanto::Easing;

// The same index is cast to both enums, so their entries must stay in the same order. A type added
// to one alone or moved breaks the comparison.
TEST(TweenEasing, EveryCurveRunsFromZeroToOne) {
    for (int i = 0; i < Easing::kCount; ++i) {
        const Easing::EasingMethod f = Easing::GetEasing(static_cast<Easing::Type>(i));
        EXPECT_NEAR(f(0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(f(1.0f), 1.0f, 1e-6f) << i;
        // The engine's curve itself, not a copy of it.
        EXPECT_EQ(f, engine::Easing::Get(static_cast<engine::Ease>(i))) << i;
    }
}

TEST(TweenEasing, KnownValues) {
    struct Case {
        Easing::Type type;
        float x, y;
    };
    // For example, QuadraticInOut at 0.25 is 2 x 0.25^2 = 0.125, and BounceIn at 0.5 is 1 -
    // 0.765625. ElasticOut passes 1 on its way.
    const Case cases[] = {
        {Easing::Type::QuadraticInOut, 0.25f, 0.125f}, {Easing::Type::ExpoIn, 0.5f, 0.03125f},
        {Easing::Type::ExpoInOut, 0.5f, 0.5f},         {Easing::Type::SineInOut, 0.5f, 0.5f},
        {Easing::Type::ElasticOut, 0.1f, 1.25f},       {Easing::Type::BounceOut, 0.5f, 0.765625f},
        {Easing::Type::BounceIn, 0.5f, 0.234375f},     {Easing::Type::BounceInOut, 0.75f, 0.8828125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::GetEasing(c.type)(c.x), c.y, 1e-5f) << static_cast<int>(c.type);
    // The second half of the in-out curve is the out curve squeezed into 0.5 to 1.
    EXPECT_NEAR(Easing::GetEasing(Easing::Type::BounceInOut)(0.75f),
                (1.0f + Easing::GetEasing(Easing::Type::BounceOut)(0.5f)) / 2.0f, 1e-6f);
}
