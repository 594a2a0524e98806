#pragma once

#include "lines.h"
#include "platform/task.h"

class Atelier;

// Teaching Porun a phrase: "言葉を教える" opens a box for up to 100
// characters; after OK he asks how it is said, and one of the five emotion
// buttons stores it in WordList (the word file gets it when the
// conversation closes).

// The branch of the question menu for "言葉を教える".
Task<> StartTeaching(Atelier& a);
// The text of txt_Talk changed: OK is enabled only while it is not empty.
void txt_Talk_Change(Atelier& a);
Task<> cmd_TalkOK_Click(Atelier& a);
// An emotion button, index 0 to 4.
Task<> cmd_Word_Click(Atelier& a, int index);

// The face a taught phrase is said with: 0 plain, 1 smiling, 2 sad, 3 cross,
// 4 (and above) blushing; eyes open.
Line EmotionFace(int emotion);
