#include "show_request_socket.h"

#include <QFile>
#include <QSocketNotifier>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kShowRequest[] = "show\n";
constexpr int kAskTimeoutMs = 2000;

// The socket address of `path`; false when the path does not fit in one.
bool addressOf(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

} // namespace

ShowRequestListener::ShowRequestListener(const QString& path, std::function<void()> onRequest)
    : path_(QFile::encodeName(path)), onRequest_(std::move(onRequest))
{
    sockaddr_un address;
    if (!addressOf(path_, address))
        return;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return;
    // Linux gives the socket file the mode of the socket: the user's only,
    // from the moment it appears.
    ::fchmod(socket, S_IRUSR | S_IWUSR);
    ::unlink(path_.constData());
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return;
    }
    socket_ = socket;
    notifier_ = std::make_unique<QSocketNotifier>(socket_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { takeRequests(); });
}

ShowRequestListener::~ShowRequestListener()
{
    if (socket_ < 0)
        return;
    notifier_.reset();
    ::close(socket_);
    ::unlink(path_.constData());
}

void ShowRequestListener::takeRequests()
{
    int caller;
    while ((caller = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        ::close(caller);
        onRequest_();
    }
}

bool askToShow(const QString& path)
{
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(path), address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    // Bounds the wait for a game too busy to take connections as well as
    // the request itself.
    const timeval limit{kAskTimeoutMs / 1000, (kAskTimeoutMs % 1000) * 1000};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const auto length = ssize_t(std::strlen(kShowRequest));
    const bool asked = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                       && ::send(socket, kShowRequest, size_t(length), MSG_NOSIGNAL) == length;
    ::close(socket);
    return asked;
}
