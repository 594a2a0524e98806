#pragma once

#include "platform/task.h"

class Atelier;
struct GameState;

// "近況を聞く": Porun tells how things stand. A complaint or a thank-you
// comes first when one is due; the complaint, the thank-you, the last book
// and the last crafted item are told once.
Task<> StatusReport(Atelier& a);

// What keeps him from a new item: none, study, materials or both.
enum class ItemShortage { None, Study, Materials, Both };
// Over the items not crafted yet (all nine crafted gives None).
ItemShortage NextItemShortage(const GameState& g);
