#include "commands.h"

#include "windows/supply_rules.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

const char* const kKinds[] = {"food", "nature", "light_metal", "heavy_metal", "earths"};

} // namespace

// One JSON object a line: the name and what a dropped file of that name adds.
int NamesCommand(const QStringList& args)
{
    QStringList names = args;
    if (names.isEmpty()) {
        QTextStream in(stdin);
        for (QString line; in.readLineInto(&line);)
            names << line;
    }
    QTextStream out(stdout);
    for (const QString& name : names) {
        const Gather adds = GatherFromName(DroppedFileName(name));
        QJsonObject line{{QStringLiteral("name"), name}};
        for (size_t k = 0; k < adds.size(); ++k)
            line.insert(QLatin1String(kKinds[k]), adds[k]);
        out << QJsonDocument(line).toJson(QJsonDocument::Compact) << "\n";
    }
    return 0;
}
