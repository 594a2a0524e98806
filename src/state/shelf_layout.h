#pragma once

#include "game_state.h"

#include <QRect>
#include <functional>

// The layout rule of the bookshelf: the books stand in four rows, left to
// right, each spine as tall and wide as its genre says.

// Walks the layout over books 1 to n, handing each its place; returns the
// place of book n. n = 0 gives (107, 50, 0, 0).
QRect LayOutShelf(const GameState& g, int n, const std::function<void(int, const QRect&)>& visit = {});
// The place of book n by the layout rule alone.
QRect ShelfPlace(const GameState& g, int n);
// The shelf is full once a book of the top row ends within 10 pixels of the
// shelf's right end.
bool ShelfFullAt(const QRect& book);
// The slot of a genre's spine picture: genre 1 to 6 as 0 to 5.
int GenreSlot(int genre);
