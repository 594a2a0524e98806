#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

// How a later start of the game asks the running one to come forward: it
// connects to a Unix stream socket of the running game and sends "show\n".
// Every connection counts as one request.

// The running game's side: listens at `path` (replacing a socket that a
// crashed run left there), a socket only its user may use, and calls
// `onRequest` from the event loop for every request. When the socket cannot
// be made, no request ever comes.
class ShowRequestListener {
public:
    ShowRequestListener(const QString& path, std::function<void()> onRequest);
    ~ShowRequestListener();
    ShowRequestListener(const ShowRequestListener&) = delete;
    ShowRequestListener& operator=(const ShowRequestListener&) = delete;

private:
    void takeRequests();

    QByteArray path_;
    std::function<void()> onRequest_;
    int socket_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// The later start's side: asks the game listening at `path`; false when none
// takes the request within two seconds.
bool askToShow(const QString& path);
