#pragma once

#include "platform/task.h"

class Atelier;

// The three dress requests of the question menu: take off the coat
// (question 1), undo the braid (2), change the hairstyle (6). Whether Porun
// agrees depends on his affection and a draw.

// Handles request `question` (1, 2 or 6).
Task<> DressRequest(Atelier& a, int question);

// The rules, apart for tests.
// Whether he agrees at affection `love`, with r drawn uniformly from 1 to 5.
bool DressAccepted(int love, int r);
// Which refusal he gives (1 the drawn-out no, 2 the suspicious one, 3 the
// request's own excuse), with c drawn uniformly from 1 to 2.
int RefusalKind(int question, int love, int c);
