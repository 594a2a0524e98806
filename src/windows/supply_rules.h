#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct GameState;

// Food and raw materials brought by dropped files, judged by their names
// alone: index 0 is food ("食材"), 1 to 4 the raw materials "素材・自然",
// "素材・軽金属", "素材・重金属" and "素材・土類" (material slots 1 to 4).
using Gather = std::array<int, 5>;

// The most of food and of each raw material the stock may hold.
inline constexpr int kStockCap = 99;
// The files of one drop that count; the rest are passed over.
inline constexpr int kDropLimit = 999;

// What one file of this name adds.
Gather GatherFromName(const QString& name);
// What a drop adds: its first kDropLimit files.
Gather GatherFromDrop(const QStringList& paths);
// The name of a dropped file: the part of its path after the last "/".
QString DroppedFileName(const QString& path);

// What the supply window has gathered since it opened.
struct SupplyGathering {
    Gather count{};
    std::array<bool, 5> capped{}; // a cut was made; the count shows in red
};

// Adds what a drop brings, then cuts each count so that the
// stock plus the count stays within kStockCap.
void AddDrop(SupplyGathering& gathering, const GameState& g, const QStringList& paths);
// Closing the window: the gathered counts go into the stock and the day's
// count of supplies.
void StoreGathering(GameState& g, const SupplyGathering& gathering);
