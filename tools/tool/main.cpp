/*
 * Picks a porun-tool subcommand by its first argument from kCommands and passes it the remaining
 * arguments. No arguments, an unknown name, or kUsageStatus from a command prints the usage of
 * every command to stderr and returns kUsageStatus. Otherwise the command's own status is the exit
 * status.
 */
#include "commands.h"
#include "tool_io.h"

#include <QApplication>
#include <QTextStream>

namespace {

const ToolCommand kCommands[] = {
    {"feed", "feed SOURCE [--charset NAME] [--prev SOURCE]   the detour a fetch of SOURCE gives", &FeedCommand},
    {"books", "books SOURCE [--charset NAME] [--shelf DIGITS]   the books the page of SOURCE gives", &BooksCommand},
    {"names", "names [NAME ...]   what files of these names bring (names from stdin when none given)",
     &NamesCommand},
    {"treasure",
     "treasure ROOT [--seed S] [--box 0|1] [--frame 0|1] [--treasure FILE] [--picture FILE]\n"
     "                   one search for treasures over ROOT",
     &TreasureCommand},
};

int usage()
{
    QTextStream err(stderr);
    err << "usage: porun-tool COMMAND ...\n";
    for (const ToolCommand& command : kCommands)
        err << "  " << command.usage << "\n";
    err << "SOURCE: a local file, or an http or https address fetched as the game fetches it\n";
    return kUsageStatus;
}

} // namespace

int main(int argc, char** argv)
{
    // The desktop's file icons need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // mid(1) drops the program path and takeFirst below drops the name, so each command sees only
    // its own arguments.
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    for (const ToolCommand& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        const int status = command.run(args);
        // A command reporting a usage error gets the full usage list printed here.
        return status == kUsageStatus ? usage() : status;
    }
    return usage();
}
