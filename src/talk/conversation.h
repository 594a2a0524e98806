#pragma once

class Atelier;

// A conversation with Porun: "ポルンを呼ぶ" freezes the room and opens his
// close-up with the balloon and the question menu; it lasts until "話を終わる"
// or until Porun, left waiting, parts himself.

// cmd_call Click: opens a conversation (when the gate lets it).
void cmd_call_Click(Atelier& a);
// cmd_Question Click, index 0 to 6: 0 the status report, 1 the coat, 2 the
// braid, 6 the hairstyle, 3 teaching a word, 4 the news, 5 the end.
void cmd_Question_Click(Atelier& a, int index);
// Enables or disables the seven question buttons together.
void Menu_enable(Atelier& a, bool enabled);
// Whether the question menu shows (its button 4 is visible).
bool MenuShowing(const Atelier& a);
// Whether the question menu takes input (its button 4 is enabled).
bool MenuEnabled(const Atelier& a);
// Closes the conversation: the word file is written, the close-up goes and
// the room resumes where it stopped.
void Talk_end(Atelier& a);

// The question buttons of the menu, by index.
enum Question : int { AskNews = 0, AskCoat = 1, AskBraid = 2, TeachWord = 3, AskOuting = 4, EndTalk = 5, AskHairstyle = 6 };
