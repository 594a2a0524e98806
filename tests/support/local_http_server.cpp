#include "local_http_server.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// The endless body stops after this much, so that no test can run away.
constexpr qint64 kEndlessBound = 64 * 1024 * 1024;
constexpr qint64 kChunk = 64 * 1024;
// How long a body sent in two parts waits between them.
constexpr int kPauseMs = 100;

QByteArray statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK\r\n" : " Error\r\n");
}

} // namespace

LocalHttpServer::Answer answerWith(const QByteArray& body, const QByteArray& contentType)
{
    LocalHttpServer::Answer answer;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

QByteArray deflated(const QByteArray& bytes)
{
    // qCompress puts the length before the zlib stream.
    constexpr qsizetype kLengthBytes = 4;
    return qCompress(bytes, 9).mid(kLengthBytes);
}

QByteArray withWrongChecksum(QByteArray stream)
{
    stream.back() = char(~stream.back());
    return stream;
}

LocalHttpServer::LocalHttpServer()
{
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            struct Request {
                QByteArray text;
                bool answered = false;
            };
            auto request = std::make_shared<Request>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->text += socket->readAll();
                if (request->answered || !request->text.contains("\r\n\r\n"))
                    return;
                request->answered = true;
                ++requests_;
                const QList<QByteArray> first = request->text.left(request->text.indexOf("\r\n")).split(' ');
                answer(socket, first.size() >= 2 ? QString::fromLatin1(first[1]) : QString());
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

LocalHttpServer::~LocalHttpServer() { server_.close(); }

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LocalHttpServer::serveRedirects(const QString& path, int n, const Answer& last)
{
    QString from = path;
    for (int i = 1; i <= n; ++i) {
        Answer hop;
        hop.status = 302;
        hop.location = url(path + QStringLiteral("/%1").arg(i)).toLatin1();
        serve(from, hop);
        from = path + QStringLiteral("/%1").arg(i);
    }
    serve(from, last);
}

void LocalHttpServer::answer(QTcpSocket* socket, const QString& path)
{
    const auto found = answers_.find(path);
    Answer answer = found != answers_.end() ? found->second : answerWith("not here", "text/plain");
    if (found == answers_.end())
        answer.status = 404;
    if (answer.mode == Answer::Mode::Silent)
        return;
    QByteArray head = statusLine(answer.status) + "Content-Type: " + answer.contentType + "\r\nConnection: close\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    if (!answer.contentEncoding.isEmpty())
        head += "Content-Encoding: " + answer.contentEncoding + "\r\n";
    if (answer.mode == Answer::Mode::Endless) {
        socket->write(head + "\r\n");
        auto sent = std::make_shared<qint64>(0);
        const auto more = [socket, sent] {
            if (*sent >= kEndlessBound || socket->bytesToWrite() > kChunk)
                return;
            *sent += socket->write(QByteArray(kChunk, 'x'));
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
        return;
    }
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n\r\n";
    if (answer.pauseAfter > 0) {
        socket->write(head + answer.body.left(answer.pauseAfter));
        const QByteArray rest = answer.body.mid(answer.pauseAfter);
        QTimer::singleShot(kPauseMs, socket, [socket, rest] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
        return;
    }
    socket->write(head + answer.body);
    socket->disconnectFromHost();
}
