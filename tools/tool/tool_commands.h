#pragma once

#include <QStringList>

// One subcommand of porun-tool: its name, a line of usage, and what it runs
// on the arguments after its name. Returns the exit status.
struct ToolCommand {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& args);
};

// Every subcommand, in the order the usage lists them.
extern const ToolCommand kToolCommands[];
extern const int kToolCommandCount;

int runFeedCommand(const QStringList& args);
int runBooksCommand(const QStringList& args);
