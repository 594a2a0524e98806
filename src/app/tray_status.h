#pragma once

#include <QString>

class Atelier;

// What Porun is doing, in a few words for the tray icon's tooltip: "会話中"
// while he talks with the user, "外出中 — 19:40ごろ帰宅" while he is out (the
// end of his outing from its start and length), asleep in bed "睡眠中" in the
// night's time band and "昼寝中" by day (as the room shows it, whichever the
// activity), else his activity's words ("読書中", "錬金術中", ...).
QString TrayStatusText(const Atelier& a);
