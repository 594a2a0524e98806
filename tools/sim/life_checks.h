#pragma once

#include <QPoint>
#include <QString>
#include <stdexcept>

struct GameState;

// A broken invariant of Porun's life; the simulation stops there.
class SimulationBreach : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The first field of the game state outside its range, described; empty
// when every field is in range.
QString FieldOutOfRange(const GameState& g);
// The read flags out of shelf order, described; empty when sound. Books are
// read in shelf order: the first ShelfReadCount are marked read, but for the
// finished one on its way back, and of the rest none is, but for the next one
// after a reading that the time away cut short.
QString ShelfOutOfOrder(const GameState& g);
// The books on the shelf marked read.
int ReadMarks(const GameState& g);
// The read marks on the shelf against the books finished (`finished`: those
// marked when the run began and one for each finished since), described;
// empty when they agree. A finished book still in his hands is marked only
// when he puts it back.
QString ReadMarksNotFinished(const GameState& g, int finished, bool finishedInHand);
// A grid step the room does not allow, described; empty when allowed.
QString StepNotAllowed(QPoint from, int direction);
