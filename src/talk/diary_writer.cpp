#include "diary_writer.h"

#include "life/atelier.h"

// The entry itself is written from the day's counters and lists once the
// diary's wording is in; until then the counters keep adding up.
void WriteDiary(Atelier&) {}
