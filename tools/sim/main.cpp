// porun-sim: lets Porun live for days on virtual time, offscreen, without a
// user, and checks that his life stays sound. A developer tool.
//
//   porun-sim --days N --seed S --log FILE [--start YYYY-MM-DDTHH:MM]
//             [--name NAME] [--restarts K] [--dir FOLDER]
//             [--food N] [--materials N] [--books N] [--script FILE]
//   porun-sim --help

#include "life_simulator.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Printed after every refusal and on --help; the ranges stated here are the ones parse checks.
const char kUsage[] =
    "usage: porun-sim --days N --seed S --log FILE [--start YYYY-MM-DDTHH:MM] [--name NAME] [--restarts K] [--dir FOLDER]\n"
    "                 [--food N] [--materials N] [--books N] [--script FILE]\n"
    "       porun-sim --help\n"
    "  --start defaults to 2026-06-15T10:00, --name to テスト, --restarts to 0; without --dir a\n"
    "  temporary program folder is used. --food and --materials (1 to 99) stock a new atelier\n"
    "  with food and with each raw material; --books N (1 to 330) puts N unread books of mixed\n"
    "  genres on its shelf. --script runs a user's actions (JSON lines); with it --days may be\n"
    "  left out (the run then lasts until the script is done) and --restarts is 0.\n";

// Exits with 2, so a bad command line can be told from a breach (1) and a sound run (0).
[[noreturn]] void refuse(const QString& why)
{
    std::fprintf(stderr, "porun-sim: %s\n%s", why.toLocal8Bit().constData(), kUsage);
    std::exit(2);
}

// Uses only write and _exit, which may be called from a signal handler; the status follows the
// shell's 128 plus signal rule, so SIGSEGV (11) gives 139.
void onCrash(int signal)
{
    const char text[] = "porun-sim: the program crashed (fatal signal)\n";
    (void)!write(STDERR_FILENO, text, sizeof text - 1);
    _exit(128 + signal);
}

// Options come in pairs after the program name; a repeated option keeps its last value.
SimulationSettings parse(const QStringList& args)
{
    SimulationSettings s;
    // The default start is set before the loop so that --start can replace it.
    s.start = DateTime::fromLocal(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
    bool haveDays = false, haveSeed = false;
    // Help is looked for in the whole list before any option is checked, so it wins over any
    // error.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        std::fputs(kUsage, stdout);
        std::exit(0);
    }
    // Steps by 2 because each option takes the next argument as its value; an option with no value
    // left is refused.
    for (qsizetype i = 1; i < args.size(); i += 2) {
        const QString& option = args[i];
        if (i + 1 >= args.size())
            refuse(option + QStringLiteral(" needs a value"));
        const QString& value = args[i + 1];
        bool ok = true;
        if (option == u"--days") {
            s.days = value.toDouble(&ok);
            ok = ok && s.days > 0;
            haveDays = true;
        } else if (option == u"--seed") {
            s.seed = value.toULongLong(&ok);
            haveSeed = true;
        } else if (option == u"--log") {
            s.logPath = value;
        } else if (option == u"--start") {
            const QDateTime start = QDateTime::fromString(value, QStringLiteral("yyyy-MM-ddTHH:mm"));
            ok = start.isValid();
            s.start = DateTime::fromLocal(start);
        } else if (option == u"--name") {
            s.name = value;
            // The name may be 1 to 10 UTF-16 code units.
            ok = !value.isEmpty() && value.size() <= 10;
        } else if (option == u"--restarts") {
            s.restarts = value.toInt(&ok);
            ok = ok && s.restarts >= 0;
        } else if (option == u"--dir") {
            s.folder = value;
        } else if (option == u"--food" || option == u"--materials") {
            const int n = value.toInt(&ok);
            // Food and materials share the range 1 to 99; the conditional picks which field gets
            // the value.
            ok = ok && n >= 1 && n <= 99;
            (option == u"--food" ? s.food : s.materials) = n;
        } else if (option == u"--books") {
            s.books = value.toInt(&ok);
            ok = ok && s.books >= 1 && s.books <= 330;
        } else if (option == u"--script") {
            s.scriptPath = value;
        } else {
            refuse(QStringLiteral("unknown option ") + option);
        }
        // Values are stored before this check, but refuse exits, so a bad one never leaves parse.
        if (!ok)
            refuse(QStringLiteral("bad value for %1: %2").arg(option, value));
    }
    if (!s.scriptPath.isEmpty() && !haveDays) {
        // One virtual second, 1/86400 of a day.
        s.days = 1.0 / (24 * 60 * 60); // the script alone decides the length
        haveDays = true;
    }
    // Required options are checked after the loop, so their order does not matter.
    if (!haveDays || !haveSeed || s.logPath.isEmpty())
        refuse(QStringLiteral("--days, --seed and --log are required"));
    if (!s.scriptPath.isEmpty() && s.restarts != 0)
        refuse(QStringLiteral("--script runs without --restarts"));
    return s;
}

} // namespace

int main(int argc, char* argv[])
{
    // Handlers go in first so a crash during Qt's start is reported too.
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, onCrash);
    // Set before QApplication is made, since the platform plugin is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SimulationSettings settings = parse(QCoreApplication::arguments());
    // The pictures always come from dat/ next to the executable; no option changes this.
    settings.pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/dat");
    const SimulationResult result = RunLife(settings);
    // The summary goes to stdout even on a breach, which is then also reported on stderr with
    // status 1.
    std::printf("%s\n", result.summary().toUtf8().constData());
    if (!result.breach.isEmpty()) {
        std::fprintf(stderr, "porun-sim: breach at %s\n", result.breach.toUtf8().constData());
        return 1;
    }
    return 0;
}
