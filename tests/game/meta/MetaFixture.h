/*
 * Extends the economy fixture with pet data and the two services that read it. SetUp writes the
 * currencies, items, pets and factors as assets and stores a callback that adds the services. The
 * assets are loaded when that callback runs, so a test may replace the pets beforehand with
 * WritePets. Pets, Spend and Give act on live services and need the scene to be launched first.
 */
#pragma once
// The economy launch scene plus the pet services, over pets written per test: pet 0 with two items
// costing 2 and 3 (total 5) and pet 1 with one item costing 4, unless a test writes its own.

#include "../framework/economy/EconomyFixture.h"
#include "engine/storage/Preferences.h"
#include "game/meta/pets/CurrencyProgressionProvider.h"
#include "game/meta/pets/PelkoPlayerLevelProvider.h"

#include <string>

namespace metatest {

class MetaFixture : public economytest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SetCurrencies(R"([{"currency":1,"startingAmount":50},{"currency":16,"startingAmount":0},)"
                      R"({"currency":4,"startingAmount":0},{"currency":8,"startingAmount":3,"hasMax":true,)"
                      R"("maxAmountAllowed":5}])");
        WriteAsset("Pets/Hat", R"({"type":"PelkoModelItem","ItemName":"Hat","Type":0,"ItemIcon":"gift",)"
                               R"("ItemModel":"MetaTestHat"})");
        WriteAsset("Pets/Fur", R"({"type":"PelkoMaterialItem","ItemName":"Fur","Type":3,"ItemIcon":"paw",)"
                               R"("ItemMaterials":["#AA5500FF"]})");
        WriteAsset("Pets/Eyes", R"({"type":"PelkoMaterialItem","ItemName":"Eyes","Type":4,"ItemIcon":"eye",)"
                                R"("ItemMaterials":["#0000FFFF"]})");
        WritePets(R"({"type":"PelkoData","DogName":"First","AllUnlockables":["Pets/Hat","Pets/Fur"],)"
                  R"("CostToFinishLevel":5,"costForEachUnlockable":[2,3]})",
                  R"({"type":"PelkoData","DogName":"Second","AllUnlockables":["Pets/Eyes"],)"
                  R"("CostToFinishLevel":4,"costForEachUnlockable":[4]})");
        // Two factors against three items over both pets; both are 2, so the award halves the cost
        // whichever one applies.
        WriteAsset("Pets/Factors",
                   R"({"type":"CurrencyProgressionSettings","AllDivisionFactorValues":[2,2]})");
        // Only stored here, after the assets are written; loading waits until the callback is
        // invoked.
        economytest::g_extraLaunchObjects = [] { AddPetServices(); };
    }

    // Replaces both pets and the container that lists them. Clearing the cache matters on a second
    // call, when the older versions could otherwise still be served.
    void WritePets(const std::string& first, const std::string& second) {
        WriteAsset("Pets/P0", first);
        WriteAsset("Pets/P1", second);
        WriteAsset("Pets/All", R"({"type":"PelkoDatasContainer","AllPelkoDatas":["Pets/P0","Pets/P1"]})");
        engine::Assets::ClearCache();
    }

    // Static, so the captureless callback can call it without a fixture object; it finds its data
    // by asset path.
    static void AddPetServices() {
        auto& pets = engine::GameObject::Create("PelkoPlayerLevelProvider")
                         .AddComponent<Zanto::Pelko::PelkoPlayerLevelProvider>();
        pets.PelkoDatas = engine::Assets::Load<Zanto::Pelko::PelkoDatasContainer>("Pets/All");
        engine::GameObject::Create("CurrencyProgressionProvider")
            .AddComponent<Zanto::Pelko::CurrencyProgressionProvider>()
            .currencyProgressionSettings =
            engine::Assets::Load<Zanto::Pelko::CurrencyProgressionSettings>("Pets/Factors");
    }

    // Dereferences the instance unchecked, so the provider must already exist.
    Zanto::Pelko::PelkoPlayerLevelProvider& Pets() {
        return *Zanto::Pelko::PelkoPlayerLevelProvider::Instance;
    }
    void Spend(int amount) { Store().SpendCurrency(Zanto::Economy::Currency::PelkoCoins, amount); }
    void Give(int amount) { Store().AddCurrency(Zanto::Economy::Currency::PelkoCoins, amount); }
};

} // namespace metatest
