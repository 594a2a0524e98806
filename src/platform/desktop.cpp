/*
 * Carries out the Desktop requests through Qt widgets and desktop services. Message boxes and side
 * windows are shown without blocking: makeModal gives each one its owner and modality, and a
 * single-shot finished connection reports the answer or the close and schedules the dialog's
 * deletion. Opening addresses, documents and folders checks the target first and only then hands
 * it to QDesktopServices.
 */
#include "desktop.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

bool Desktop::isWebAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void QtDesktop::messageBox(const QString& text, const QString& title, Buttons buttons, Icon icon, Answered answered)
{
    auto* box = new QMessageBox;
    box->setWindowTitle(title);
    // Windows line ends become single newlines before the box shows the text.
    box->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setIcon(icon == Icon::Question ? QMessageBox::Question
                 : icon == Icon::Warning ? QMessageBox::Warning
                                         : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("はい"));
        box->button(QMessageBox::No)->setText(QStringLiteral("いいえ"));
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    makeModal(box);
    // The box is the context and the connection is single-shot, so the slot runs once, on the
    // first finished, and goes with the box.
    QObject::connect(
        box, &QDialog::finished, box,
        [box, buttons, answered = std::move(answered)] {
            // An Ok box always answers Ok; a Yes/No box answers Yes only for its Yes button, so
            // Escape or closing it from the title bar gives No.
            const Answer answer = buttons == Buttons::Ok ? Answer::Ok
                                  : box->clickedButton() == box->button(QMessageBox::Yes) ? Answer::Yes
                                                                                           : Answer::No;
            // deleteLater rather than delete, since this slot runs inside the box's own finished
            // signal.
            box->deleteLater();
            if (answered)
                answered(answer);
        },
        Qt::SingleShotConnection);
    box->show();
}

void QtDesktop::setBusyPointer(bool busy)
{
    // Qt stacks override cursors, so each true must be matched by one false; BusyPointer pairs
    // them over its life.
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// What a desktop that reports no screen at all is taken to offer.
constexpr QRect kScreenlessArea(0, 0, 1024, 768);

QList<QRect> QtDesktop::availableAreas() const
{
    QList<QRect> areas;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            areas << screen->availableGeometry();
    if (areas.isEmpty())
        areas << kScreenlessArea;
    return areas;
}

bool QtDesktop::openWebAddress(const QString& address)
{
    return isWebAddress(address) && QDesktopServices::openUrl(QUrl(address.trimmed()));
}

bool QtDesktop::openDocument(const QString& path)
{
    return QFileInfo::exists(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::exploreFolder(const QString& path)
{
    return QFileInfo(path).isDir() && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString QtDesktop::homeFolder() const { return QDir::homePath(); }

void QtDesktop::showModal(QDialog* window, std::function<void()> closed)
{
    // Centred by the window's size at this moment on the primary screen's free area; with no
    // primary screen the window keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    makeModal(window);
    QObject::connect(
        window, &QDialog::finished, window,
        [window, closed = std::move(closed)] {
            window->deleteLater();
            if (closed)
                closed();
        },
        Qt::SingleShotConnection);
    window->show();
}

void QtDesktop::setMainWindow(QWidget* window) { mainWindow_ = window; }

QDialog* QtDesktop::topWindow() const { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// The owner is the modal dialog on top when there is one, else the main window, so a box opened
// over a side window stands on that side window. With neither, application modality blocks every
// window.
void QtDesktop::makeModal(QDialog* window) const
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = mainWindow_;
    if (!owner) {
        window->setWindowModality(Qt::ApplicationModal);
        return;
    }
    // Passing the window's own flags keeps it a separate dialog window instead of a child widget;
    // a dialog that already has a parent keeps it, and only its modality changes.
    if (!window->parentWidget())
        window->setParent(owner, window->windowFlags());
    window->setWindowModality(Qt::WindowModal);
}
