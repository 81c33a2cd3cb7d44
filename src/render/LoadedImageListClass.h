#pragma once
// What the scene groups 6..16 loaded (group g in list g - 6), so that a group can be freed
// again when its scene is left.

#include <array>
#include <string>
#include <vector>

#include "core/Component.h"

class TOmegaImageList;

class TLoadedImageList : public TComponent {
public:
    explicit TLoadedImageList(TComponent* owner = nullptr) : TComponent(owner) {}

    static constexpr int FirstGroup = 6;
    static constexpr int ListCount = 11;

    // Records a name under its group (groups outside 6..16 are not recorded).
    void Record(int group, const std::string& name);
    const std::vector<std::string>& Names(int group) const;
    bool IsLoaded(int group) const { return !Names(group).empty(); }
    // Frees every image the group loaded and clears its list.
    void RemoveGroup(int group, TOmegaImageList& images);

private:
    std::array<std::vector<std::string>, ListCount> FLists;
};
