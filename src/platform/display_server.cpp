/*
 * Decides, before the application object exists, which display this process will use, and guards
 * the platform's start. prepareDisplay reads three environment variables, forces xcb when X is
 * chosen and probes the X server. DisplayStartWatch swaps in a handler that holds Qt's messages
 * and turns a fatal one into a short notice and exit status 1; its destructor restores the
 * previous handler and replays what it held, in order.
 */
#include "display_server.h"

#include <QLibrary>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

DisplayChoice chooseDisplay(const DisplayEnvironment& environment)
{
    // A platform set by the user wins even when DISPLAY is empty; WAYLAND_DISPLAY plays no part in
    // the choice.
    if (!environment.qtPlatform.isEmpty())
        return DisplayChoice::AsGiven;
    return environment.display.isEmpty() ? DisplayChoice::NoXServer : DisplayChoice::X;
}

namespace {

constexpr const char* kOnlyOnX = "ポルンの部屋は X か XWayland の上でだけ開きます。";

// Whether the X server of DISPLAY answers, asked through libxcb as Qt's X
// platform asks it.
bool xServerAnswers()
{
    // The library is loaded at run time by name and major version 1; a missing library or symbol
    // counts as no answer.
    QLibrary xcb(QStringLiteral("xcb"), 1);
    using Connect = void* (*)(const char* display, int* screen);
    using HasError = int (*)(void* connection);
    using Disconnect = void (*)(void* connection);
    const auto connect = reinterpret_cast<Connect>(xcb.resolve("xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(xcb.resolve("xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(xcb.resolve("xcb_disconnect"));
    if (!connect || !hasError || !disconnect)
        return false;
    // With no display name xcb connects to the server named by DISPLAY; on failure it still
    // returns a connection, one in an error state, which has to be disconnected as well.
    void* connection = connect(nullptr, nullptr);
    const bool answers = hasError(connection) == 0;
    disconnect(connection);
    return answers;
}

bool runsOnX(DisplayChoice choice, const DisplayEnvironment& environment)
{
    // A platform the user set is probed only when it starts with xcb, so others such as offscreen
    // skip the check.
    return choice == DisplayChoice::X || environment.qtPlatform.startsWith("xcb");
}

} // namespace

bool prepareDisplay()
{
    const DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    const DisplayChoice choice = chooseDisplay(environment);
    if (choice == DisplayChoice::NoXServer) {
        std::fprintf(stderr, "porun-atelier: X サーバーが見つかりません (DISPLAY が設定されていません)。%s\n", kOnlyOnX);
        return false;
    }
    if (choice == DisplayChoice::X)
        qputenv("QT_QPA_PLATFORM", "xcb");
    if (runsOnX(choice, environment) && !xServerAnswers()) {
        std::fprintf(stderr, "porun-atelier: X サーバー %s に接続できません。%s\n", environment.display.constData(),
                     kOnlyOnX);
        return false;
    }
    return true;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The handler in place before the watch; it is put back and given the held messages when the watch
// ends.
QtMessageHandler passOn = nullptr;

std::vector<HeldMessage>& heldMessages()
{
    static std::vector<HeldMessage> messages;
    return messages;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "porun-atelier: 画面 (%s) を開けません。ポルンの部屋を表示できませんでした。\n",
                     qgetenv("QT_QPA_PLATFORM").constData());
        // _Exit ends the process at once, without destructors or atexit handlers.
        std::_Exit(1);
    }
    // The context's strings are copied into owned byte arrays, because its pointers need not
    // outlive this call.
    heldMessages().push_back({type, context.file, context.function, context.category, context.line, text});
}

} // namespace

DisplayStartWatch::DisplayStartWatch() { passOn = qInstallMessageHandler(holdOrEnd); }

DisplayStartWatch::~DisplayStartWatch()
{
    qInstallMessageHandler(passOn);
    for (const HeldMessage& m : heldMessages()) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        passOn(m.type, context, m.text);
    }
    heldMessages().clear();
}
