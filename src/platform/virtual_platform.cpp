#include "virtual_platform.h"

#include <QDialog>

Desktop::Answer ScriptedDesktop::messageBox(const QString& text, const QString& title, Buttons buttons, Icon)
{
    messages.push_back({text, title});
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

bool ScriptedDesktop::openWebAddress(const QString& address)
{
    if (!isWebAddress(address))
        return false;
    opened << address;
    return true;
}

bool ScriptedDesktop::openDocument(const QString& path)
{
    opened << path;
    return true;
}

void ScriptedDesktop::showModal(QDialog& window) { shownWindows << window.windowTitle(); }

bool ScriptedDesktop::exploreFolder(const QString& path)
{
    opened << path;
    return true;
}
