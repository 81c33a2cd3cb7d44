/*
 * Keeps the names of loaded images by scene group, so that RemoveGroup can later take the same
 * names out of an image list.
 */
#include "render/LoadedImageListClass.h"

#include "render/OmegaImageListClass.h"

void TLoadedImageList::Record(int group, const std::string& name) {
    const int i = group - FirstGroup;
    if (i >= 0 && i < ListCount) FLists[i].push_back(name);
}

const std::vector<std::string>& TLoadedImageList::Names(int group) const {
    // A shared empty list lets the method return a reference for a group outside the range too.
    static const std::vector<std::string> none;
    const int i = group - FirstGroup;
    return i >= 0 && i < ListCount ? FLists[i] : none;
}

void TLoadedImageList::RemoveGroup(int group, TOmegaImageList& images) {
    const int i = group - FirstGroup;
    if (i < 0 || i >= ListCount) return;
    for (const std::string& name : FLists[i]) images.Remove(name);
    FLists[i].clear();
}
