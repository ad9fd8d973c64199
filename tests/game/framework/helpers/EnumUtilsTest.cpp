/*
 * Exercises random drawing, naming, parsing and membership tests of EnumUtils on a small enum
 * whose numbers have gaps. The helpers learn its members from the EnumValues specialisation, not
 * from the numeric range. The random test replaces the process-wide generator and resets it as its
 * last step.
 */
#include "game/framework/helpers/EnumUtils.h"

#include "engine/random/Random.h"
#include "engine/random/ScriptedRandomSource.h"

#include <gtest/gtest.h>
#include <set>

namespace {
enum class Suit { Clubs = 1, Hearts = 4, Spades = 9 };
} // namespace

namespace Zanto {
template <> struct EnumValues<Suit> {
    static constexpr std::array values{Suit::Clubs, Suit::Hearts, Suit::Spades};
    static constexpr std::array<std::string_view, 3> names{"Clubs", "Hearts", "Spades"};
};
} // namespace Zanto

using Zanto::EnumUtils;

TEST(EnumUtilsTest, RandomEnumValueDrawsOnlyDeclaredMembersInValueOrder) {
    engine::Random::SetSource(
        std::make_unique<engine::ScriptedRandomSource>(std::initializer_list<double>{0, 1, 2}));
    EXPECT_EQ(EnumUtils::RandomEnumValue<Suit>(), Suit::Clubs);
    EXPECT_EQ(EnumUtils::RandomEnumValue<Suit>(), Suit::Hearts);
    EXPECT_EQ(EnumUtils::RandomEnumValue<Suit>(), Suit::Spades);

    engine::Random::InitState(5);
    std::set<Suit> seen;
    // Any value outside the three members would make the set unequal, and 200 draws leave
    // practically no chance of missing one.
    for (int i = 0; i < 200; ++i)
        seen.insert(EnumUtils::RandomEnumValue<Suit>());
    EXPECT_EQ(seen, (std::set<Suit>{Suit::Clubs, Suit::Hearts, Suit::Spades}));
    engine::Random::ResetSource();
}

TEST(EnumUtilsTest, NamesParseAndUnknownValues) {
    EXPECT_EQ(EnumUtils::Name(Suit::Hearts), "Hearts");
    // 5 lies between Hearts (4) and Spades (9) but is not declared, so the name falls back to its
    // digits.
    EXPECT_EQ(EnumUtils::Name(static_cast<Suit>(5)), "5");
    EXPECT_EQ(EnumUtils::Parse<Suit>("Spades"), Suit::Spades);
    // Parsing is case-sensitive, and a miss is an empty optional.
    EXPECT_FALSE(EnumUtils::Parse<Suit>("spades").has_value());
    EXPECT_TRUE(EnumUtils::IsDefined(Suit::Clubs));
    EXPECT_FALSE(EnumUtils::IsDefined(static_cast<Suit>(2)));
}
