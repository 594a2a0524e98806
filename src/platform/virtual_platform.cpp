/*
 * Records what the game asks of the desktop. Message boxes are answered from the script at once or
 * queued until closeBox. Addresses and paths are logged. Side windows are kept, never shown, and
 * tracked until they finish.
 */
#include "virtual_platform.h"

#include <QDialog>

ScriptedDesktop::~ScriptedDesktop()
{
    // A QPointer is null once its window was deleted with its parent, and deleting null does
    // nothing.
    for (const QPointer<QDialog>& window : windows)
        delete window.data();
}

void ScriptedDesktop::messageBox(const QString& text, const QString& title, Buttons buttons, Icon, Answered answered)
{
    messages.push_back({text, title});
    auto answer = [this, buttons, answered = std::move(answered)] {
        // Without a scripted answer, a YesNo box gets Yes and any other box gets Ok; scripted
        // answers are used in the order the boxes are answered.
        Answer given = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
        if (!answers.empty()) {
            given = answers.front();
            answers.pop_front();
        }
        if (answered)
            answered(given);
    };
    if (boxesWait)
        waitingBoxes.push_back(std::move(answer));
    else
        answer();
}

bool ScriptedDesktop::closeBox()
{
    if (waitingBoxes.empty())
        return false;
    // What runs on the answer may show the next box.
    const std::function<void()> answer = std::move(waitingBoxes.back());
    waitingBoxes.pop_back();
    answer();
    return true;
}

bool ScriptedDesktop::openWebAddress(const QString& address)
{
    // Only an address that isWebAddress accepts is recorded.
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

void ScriptedDesktop::showModal(QDialog* window, std::function<void()> closed)
{
    shownWindows << window->windowTitle();
    windows.emplace_back(window);
    open_.emplace_back(window);
    // Both connections fire once, and with the window as context they go away when it is deleted.
    QObject::connect(window, &QDialog::finished, window, [this, window] { std::erase(open_, window); },
                     Qt::SingleShotConnection);
    if (closed)
        QObject::connect(window, &QDialog::finished, window, std::move(closed), Qt::SingleShotConnection);
}

QDialog* ScriptedDesktop::topWindow() const
{
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (*it)
            return it->data();
    return nullptr;
}

bool ScriptedDesktop::exploreFolder(const QString& path)
{
    opened << path;
    return true;
}
