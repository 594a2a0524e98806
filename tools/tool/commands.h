#pragma once

#include <QStringList>

// One subcommand of porun-tool: its arguments (after the subcommand's name)
// in, an exit status out; results go to standard output.
struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& args);
};

int FeedCommand(const QStringList& args);
int BooksCommand(const QStringList& args);
int NamesCommand(const QStringList& args);
int TreasureCommand(const QStringList& args);
