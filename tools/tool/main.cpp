#include "tool_commands.h"
#include "tool_io.h"

#include <QCoreApplication>

// porun-tool COMMAND ...: the game's rules run on local files, printing JSON.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; !args.isEmpty() && i < kToolCommandCount; ++i) {
        const ToolCommand& command = kToolCommands[i];
        if (args.first() != QString::fromLatin1(command.name))
            continue;
        const int status = command.run(args.mid(1));
        if (status == kUsageStatus)
            printError(QStringLiteral("usage: porun-tool ") + QString::fromLatin1(command.usage));
        return status;
    }
    printError(QStringLiteral("usage:"));
    for (int i = 0; i < kToolCommandCount; ++i)
        printError(QStringLiteral("  porun-tool ") + QString::fromLatin1(kToolCommands[i].usage));
    return kUsageStatus;
}
