/*
 * Keeps the cases in one table, from which the list order and both name lookups come. ResList is
 * copied out of it once at start-up, and the lookups go through Find. The two shorter lists are
 * written by hand, so a change of case numbers has to reach them too.
 */
#include "modes/detective/BuildConfig.h"

#include <algorithm>
#include <array>

namespace tricklet::Detective {

namespace {

struct Case {
    int resIndex;
    const char* picture;
    // Often the same as `resIndex`, but not always: case 19 shows "detective_case_16" on its card.
    int homeImg;
};

// In the list's order.
constexpr std::array<Case, 43> kCases{{
    {18, "beijing-2", 18},  {19, "beijing-2", 16}, {10, "beijing-2", 6},  {5, "kulou-1", 2},
    {11, "beijing-2", 8},   {4, "nvren-2", 10},    {1, "dao-3", 11},      {3, "ren-3", 3},
    {7, "xiangji-2", 12},   {2, "nvren-3", 1},     {8, "nvren-2", 4},     {12, "beijing-2", 9},
    {9, "guanliyuan-2", 5}, {6, "zawu-1", 7},      {14, "beijing-1", 14}, {15, "beijing-1", 13},
    {16, "beijing-1", 15},  {17, "beijing-1", 17}, {20, "beijing-3", 20}, {21, "beijing-2", 21},
    {22, "beijing-1", 22},  {23, "beijing-1", 23}, {27, "beijing-2", 27}, {32, "beijing-3", 32},
    {24, "beijing-2", 24},  {25, "beijing-2", 25}, {26, "beijing-1", 26}, {28, "beijing-3", 28},
    {29, "beijing-2", 29},  {30, "beijing-2", 30}, {31, "beijing-2", 31}, {33, "beijing-2", 33},
    {34, "beijing-2", 34},  {35, "beijing-1", 35}, {36, "beijing-2", 36}, {37, "beijing-2", 37},
    {38, "beijing-2", 38},  {39, "beijing-3", 39}, {40, "beijing-3", 40}, {41, "beijing-1", 41},
    {42, "beijing-1", 42},  {43, "beijing-3", 43}, {44, "beijing-3", 44},
}};

// Null for a number without a row, such as 13. The pointer leads into the constant table, so it
// stays valid.
const Case* Find(int resIndex) {
    const auto found = std::ranges::find(kCases, resIndex, &Case::resIndex);
    return found == kCases.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<int> BuildConfig::ResList = [] {
    std::vector<int> list;
    list.reserve(kCases.size());
    for (const Case& entry : kCases) list.push_back(entry.resIndex);
    return list;
}();

const std::vector<int> BuildConfig::LeftOutOnJrtt{5, 10, 11, 14, 15, 16, 17, 33};

// These follow the order of the table. Six of them, 10, 11 and 14 to 17, are also in
// LeftOutOnJrtt.
const std::vector<int> BuildConfig::ResList_Low{18, 10, 11, 14, 15, 16, 17, 21, 32, 24, 35, 37, 39, 40, 41};

std::optional<std::string> BuildConfig::GetHomeItemImgName(int resIndex) {
    const Case* entry = Find(resIndex);
    if (!entry) return {};
    return "detective_case_" + std::to_string(entry->homeImg);
}

std::optional<std::string> BuildConfig::GetGameResName(int resIndex) {
    const Case* entry = Find(resIndex);
    if (!entry) return {};
    return entry->picture;
}

}  // namespace tricklet::Detective
