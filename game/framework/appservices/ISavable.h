#pragma once
// An object that the save registry (SaveManager) loads and saves with the others.

namespace Zanto {

class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void SaveState() = 0;
    virtual void LoadState() = 0;
};

} // namespace Zanto
