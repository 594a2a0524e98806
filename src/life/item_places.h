#pragma once

#include <QPoint>

// Where Porun stands to put a newly made item in its place (items 1 to 6, 8
// and 9; the lantern is set in place by the alchemy itself).
QPoint ItemPlace(int item);
