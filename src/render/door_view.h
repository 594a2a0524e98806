#pragma once

#include <QImage>

// The open door's picture leaves its doorway in KeyColor; the view out of it
// follows the window's sky scene: the scene's own picture at eye height, its
// sky colour above, the colour of its land on the ground below with a path
// leading away.
//
// Returns the open door frame with the view filled in behind it. A frame with
// no KeyColor comes back unchanged.
QImage DoorWithView(const QImage& openDoor, const QImage& skyScene);
