#pragma once

#include "platform/task.h"
#include "talk_state.h"

class Atelier;

// A conversation with Porun: "ポルンを呼ぶ" freezes the room and opens his
// close-up with the balloon and the question menu; it lasts until "話を終わる"
// or until Porun, left waiting, parts himself.

// cmd_call Click: opens a conversation (when the gate lets it).
Task<> cmd_call_Click(Atelier& a);
// cmd_Question Click, index 0 to 6: 0 the status report, 1 the coat, 2 the
// braid, 6 the hairstyle, 3 teaching a word, 4 the news, 5 the end. Taken
// only while the menu takes input.
Task<> cmd_Question_Click(Atelier& a, int index);
// Whether the whole question menu shows: not while a phrase is taught or a
// detour's stories are told.
bool MenuShowing(const Atelier& a);
// Whether the question menu takes input.
bool MenuEnabled(const Atelier& a);
// Closes the conversation: the word file is written, the close-up goes and
// the room resumes where it stopped.
void Talk_end(Atelier& a);
