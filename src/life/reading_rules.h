#pragma once

#include <functional>

struct GameState;

// What the genre of a book (1 to 6) decides about reading it.

// Minutes of the clock within which the book is seldom finished: 3, 5, then
// 2 x genre.
int ReadingLimitMinutes(int genre);

// The frame of the held book in the picture of reading pose `variant`
// (0: sitting up, 1: on his stomach); the next frame shows a page turning.
int HeldBookFrame(int variant, int genre);

// n of the draw Round(Rand x n) = 0 that makes the book his favourite.
int FavouriteDrawRange(int genre);

// How often a page-free tick of sitting up moves his legs: n of the draw
// Round(Rand x n), whose values 0 and 1 show a leg frame.
int LegDrawRange(int genre);

// What a finished book does to him: mood, cooking skill or alchemy level.
// `rand` is drawn only where the genre needs chance.
void ApplyBookGenre(GameState& g, int genre, const std::function<double()>& rand);
