/*
 * Tests the autostart entry in a temporary config folder: switching on writes a desktop entry
 * whose Exec line quotes and escapes the program's path, switching off removes it, and without
 * XDG_CONFIG_HOME the entry goes under HOME's .config folder.
 */
#include "app/autostart_entry.h"

#include "support/environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString textOf(const QString& path)
{
    // The open is not checked; a file that is not there reads as empty, which fails the line
    // checks below.
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

TEST(Autostart, TheSwitchWritesAndRemovesTheEntryOfTheRunningProgram)
{
    struct Case {
        const char* program;
        const char* exec;
    };
    const Case cases[] = {
        {"/usr/games/porun-atelier", "Exec=\"/usr/games/porun-atelier\""},
        {"/home/ユウ/My Games/porun-atelier", "Exec=\"/home/ユウ/My Games/porun-atelier\""},
        // Quoted, then escaped again as a string; "%" is no field code.
        {"/opt/a\"b`c$d\\e%f/porun-atelier", "Exec=\"/opt/a\\\\\"b\\\\`c\\\\$d\\\\\\\\e%%f/porun-atelier\""},
    };
    QTemporaryDir config;
    const Environment xdg("XDG_CONFIG_HOME", config.path());
    const QString entry = config.filePath(QStringLiteral("autostart/porun-atelier.desktop"));
    EXPECT_EQ(autostart::entryPath(), entry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        // The test expects false from switchOn for each path, and stops the case otherwise.
        ASSERT_FALSE(autostart::switchOn(QString::fromUtf8(c.program)));
        EXPECT_TRUE(autostart::isOn());
        // Split on newlines so that each line is matched whole.
        const QStringList lines = textOf(entry).split(u'\n');
        EXPECT_TRUE(lines.contains(QStringLiteral("[Desktop Entry]")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.exec))) << textOf(entry).toStdString();
        // Written whole beside it and put in place: nothing else is left there.
        EXPECT_EQ(QDir(config.filePath(QStringLiteral("autostart"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("porun-atelier.desktop")});
    }
    ASSERT_FALSE(autostart::switchOff());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(autostart::isOn());
    // Switching off when already off is not a failure either.
    EXPECT_FALSE(autostart::switchOff()); // already off
}

TEST(Autostart, WithoutXdgConfigHomeTheEntryGoesToTheHomesConfigFolder)
{
    QTemporaryDir home;
    // XDG_CONFIG_HOME is given no value, so the entry must follow HOME.
    const Environment noXdg("XDG_CONFIG_HOME", QString());
    const Environment homeSet("HOME", home.path());
    ASSERT_FALSE(autostart::switchOn(QStringLiteral("/usr/games/porun-atelier")));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral(".config/autostart/porun-atelier.desktop"))));
}

} // namespace
