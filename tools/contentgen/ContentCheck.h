#pragma once
// Checks a generated content tree against the asset list.

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

struct AssetRow {
    int Line = 0;
    std::string Kind, Folder, Name, Ext;
    int Cols = 1, Rows = 1;     // frame grid (images)
    int FrameW = 0, FrameH = 0;  // 0 = not listed
    bool Optional = false;
};

std::vector<AssetRow> ReadAssetList(const fs::path& tsv, std::vector<std::string>& problems);
// Width and height of a PNG or JPEG file without decoding it.
bool ReadPictureSize(const fs::path& file, int& w, int& h);
// Every problem found, one line each; empty when the tree matches the list.
std::vector<std::string> CheckContentTree(const fs::path& root, const fs::path& tsv);
