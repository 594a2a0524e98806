/*
 * A table of two commands with their usage lines; the count follows the table's size.
 */
#include "tool_commands.h"

const ToolCommand kToolCommands[] = {
    {"feed", "feed FILE [--charset NAME] [--prev FILE]", runFeedCommand},
    {"books", "books FILE [--charset NAME] [--shelf DIGITS]", runBooksCommand},
};
const int kToolCommandCount = int(std::size(kToolCommands));
