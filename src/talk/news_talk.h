#pragma once

#include "platform/task.h"

#include <QString>
#include <array>

class Atelier;
class Stage;

// Porun retells the stories of his detours: "外出中の話を聞く" tells the new
// ones of one detour, one by one; his own topics retell a random one. The
// titles and links are held as the feed wrote them; what he says and the
// page he opens have their character references decoded ("&amp;" is "&").

// Retells one title with a hearsay ending and his reaction to its words.
Task<> Talk_news(Stage& a, const QString& title);
// The branch of the question menu for "外出中の話を聞く".
Task<> StartNewsTalk(Atelier& a);
// rdf_timer tick: the first story, a second after the introduction, as his
// turn after the turns that came before it.
void rdf_timer_Tick(Atelier& a);
// cmd_RDF Click: 0 "次の話を聞く", 1 "詳細を見る".
Task<> cmd_RDF_Click(Atelier& a, int index);

// Which keyword list a title falls under (0 to 9), or -1 for none. Lists are
// searched in the order 1 to 8, then 0, then 9; a later find wins.
int KeywordListOf(const QString& title, const std::array<QString, 10>& keywords);
