#include "engine/render/Sprites.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

namespace {

// A sprite drawn in code is drawn on the first request only, and never by a process that does not ask.
TEST(Sprites, AMadeSpriteIsDrawnOnFirstUseAndKeptAfter) {
    int made = 0;
    engine::Sprites::RegisterMaker("TestMadeSprite", [&made] {
        ++made;
        return engine::Sprite::FromTexture(engine::Texture::Create(4, 4), "TestMadeSprite");
    });
    EXPECT_TRUE(engine::Sprites::Exists("TestMadeSprite"));
    EXPECT_EQ(made, 0);
    const auto first = engine::Sprites::Get("TestMadeSprite");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Sprites::Get("TestMadeSprite"), first);
    EXPECT_EQ(made, 1);
}

} // namespace
