#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// What the game asks of the desktop around it: message boxes, the busy
// pointer, the screens' free areas and the user's programs for files and addresses.
// Boxes and side windows do not wait: they are shown modal to the game's
// window (and to the side window they stand on) and the call returns; what
// follows them runs when they are closed.
class Desktop {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Question, Warning };
    enum class Answer { Ok, Yes, No };
    using Answered = std::function<void(Answer)>;

    virtual ~Desktop() = default;
    // Shows a message box and returns; `answered` (when given) runs with the
    // button that closed it (No for a Yes/No box closed otherwise).
    virtual void messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                            Answered answered = {}) = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // The area of each screen that windows may take (panels left out), in
    // desktop pixels, the primary screen first.
    virtual QList<QRect> availableAreas() const = 0;
    // Opens an http or https address in the user's browser; any other
    // address is refused (false).
    virtual bool openWebAddress(const QString& address) = 0;
    // Opens a file with the program the user has for it.
    virtual bool openDocument(const QString& path) = 0;
    // Shows a folder in the file manager.
    virtual bool exploreFolder(const QString& path) = 0;
    // The user's home folder, where Porun looks for treasures; empty when
    // there is none to look in.
    virtual QString homeFolder() const = 0;
    // Shows a side window modal to the game's window, centred on the screen,
    // and returns. The desktop owns the window from then on: once it has
    // finished, `closed` (when given) runs and the window is deleted.
    virtual void showModal(QDialog* window, std::function<void()> closed = {}) = 0;
    // The side window or box open on top of the others; none when none is
    // open.
    virtual QDialog* topWindow() const = 0;

    static bool isWebAddress(const QString& address);
};

// The busy pointer for as long as it lives, as over a sequence that waits:
// a sequence dropped while it waits takes it away too.
class BusyPointer {
public:
    explicit BusyPointer(Desktop& desktop) : desktop_(desktop) { desktop_.setBusyPointer(true); }
    ~BusyPointer() { desktop_.setBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Desktop& desktop_;
};

class QtDesktop final : public Desktop {
public:
    void messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon,
                    Answered answered = {}) override;
    void setBusyPointer(bool busy) override;
    QList<QRect> availableAreas() const override;
    bool openWebAddress(const QString& address) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& path) override;
    QString homeFolder() const override;
    void showModal(QDialog* window, std::function<void()> closed = {}) override;
    QDialog* topWindow() const override;

    // The game's window, which side windows and boxes are modal to. Modal to
    // it alone, they leave the other windows of the program answering: the
    // tray icon's among them. Before it is set they are modal to the whole
    // program.
    void setMainWindow(QWidget* window);

private:
    void makeModal(QDialog* window) const;

    QPointer<QWidget> mainWindow_;
};
