#pragma once

#include "platform/task.h"

#include <QString>

class Atelier;
struct GameState;

// What Porun says on his own in a conversation.

// His first reaction when called, by what he was doing.
Task<> Talk_first(Atelier& a);
// The question menu stood idle: he says something, or parts and ends the
// conversation.
Task<> Talk_idle(Atelier& a);
// One topic of his own, never the line he said last.
Task<> Talk_topic(Atelier& a);

// "作れる料理は" and the dishes his cooking skill reaches, newest first,
// ending with the sandwich.
QString DishesLine(int cookingSkill);
// Which alchemy line his level gives: 0 to 3 the lines of kAlchemySkill,
// 4 the level told in numbers.
int AlchemySkillLine(int level);
