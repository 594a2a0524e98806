#pragma once

class Atelier;

// Writes the diary entry of the day that has passed since Diary_date.
void WriteDiary(Atelier& a);
