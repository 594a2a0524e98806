#include "commands.h"
#include "tool_io.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

const ToolCommand kCommands[] = {
    {"feed", "feed FILE [--charset NAME] [--prev FILE]   the detour a fetch of FILE gives", &FeedCommand},
    {"books", "books FILE [--charset NAME] [--shelf DIGITS]   the books a page of FILE gives", &BooksCommand},
};

int usage()
{
    QTextStream err(stderr);
    err << "usage: porun-tool COMMAND ...\n";
    for (const ToolCommand& command : kCommands)
        err << "  " << command.usage << "\n";
    return kUsageStatus;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString name = args.takeFirst();
    for (const ToolCommand& command : kCommands) {
        if (name != QLatin1String(command.name))
            continue;
        const int status = command.run(args);
        return status == kUsageStatus ? usage() : status;
    }
    return usage();
}
