#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QDialog;
class QWidget;

// What the game asks of the desktop around it: message boxes, the busy
// pointer, the screens' free areas and the user's programs for files and addresses.
class Desktop {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { None, Question, Warning };
    enum class Answer { Ok, Yes, No };

    virtual ~Desktop() = default;
    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;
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
    // Shows a side window modally, centred on the screen, until it closes.
    virtual void showModal(QDialog& window) = 0;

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
    Answer messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    void setBusyPointer(bool busy) override;
    QList<QRect> availableAreas() const override;
    bool openWebAddress(const QString& address) override;
    bool openDocument(const QString& path) override;
    bool exploreFolder(const QString& path) override;
    QString homeFolder() const override;
    void showModal(QDialog& window) override;
};
