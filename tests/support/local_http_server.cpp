/*
 * Serves HTTP on the loopback for tests. Each accepted socket gathers request bytes until the
 * blank line that ends the headers, then is answered once. The request path is looked up in
 * answers_, and the head and body are written in the chosen Mode. The modes that stream, drip or
 * pause run on Qt timers and bytesWritten signals on the caller's event loop. open_ counts live
 * connections, so tests can wait for all to close. Small zlib wrappers build zlib, bare deflate
 * and gzip bodies.
 */
#include "local_http_server.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <zlib.h>

namespace {

// The endless bodies stop after this much, so that no test can run away.
constexpr qint64 kEndlessBound = 64 * 1024 * 1024;
// The size of each endless piece, and the most that may wait unsent in a socket before another
// piece is queued.
constexpr qint64 kChunk = 64 * 1024;
// How long a body sent in two parts waits between them.
constexpr int kPauseMs = 100;
// How often a dripping server sends its next byte.
constexpr int kDripMs = 20;

QByteArray statusLine(int status)
{
    // Every status under 400, redirects included, gets the reason phrase OK; 404 gets Error.
    return "HTTP/1.1 " + QByteArray::number(status) + (status < 400 ? " OK\r\n" : " Error\r\n");
}

// Keeps `socket` sending `piece` after `piece` while the peer takes them,
// up to the endless bound.
void sendWithoutEnd(QTcpSocket* socket, const QByteArray& piece)
{
    // The shared counter keeps the total across the lambda's copies and across bytesWritten
    // signals.
    auto sent = std::make_shared<qint64>(0);
    const auto more = [socket, sent, piece] {
        // Queuing only while at most one chunk is pending keeps memory bounded. Each bytesWritten
        // signal tops the socket up again until 64 MiB have been queued.
        if (*sent >= kEndlessBound || socket->bytesToWrite() > kChunk)
            return;
        *sent += socket->write(piece);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // This first call starts the flow; after it, only bytesWritten drives it.
    more();
}

// Sends `bytes` one at a time, one every kDripMs.
void drip(QTcpSocket* socket, const QByteArray& bytes)
{
    // The timer is parented to the socket, so it is deleted with the socket and a closed
    // connection stops dripping.
    auto timer = new QTimer(socket);
    auto at = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, at, bytes] {
        if (*at >= bytes.size()) {
            timer->stop();
            return;
        }
        // One byte per timeout. A 5-byte body takes five ticks, about 100 ms, and the timer stops
        // at the sixth tick.
        socket->write(bytes.mid((*at)++, 1));
    });
    timer->start(kDripMs);
}

QByteArray compressed(const QByteArray& bytes, int windowBits)
{
    z_stream stream{};
    // Level 9 and memLevel 8. windowBits picks the framing: 15 gives a zlib header and Adler-32
    // trailer, -15 gives bare deflate, and 16+15 gives a gzip wrapper.
    deflateInit2(&stream, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the largest output possible for this input, so a single Z_FINISH call
    // completes the stream; the buffer is then cut to total_out.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

LocalHttpServer::Answer answerWith(const QByteArray& body, const QByteArray& contentType)
{
    LocalHttpServer::Answer answer;
    answer.body = body;
    answer.contentType = contentType;
    return answer;
}

QByteArray deflated(const QByteArray& bytes) { return compressed(bytes, 15); }

QByteArray bareDeflated(const QByteArray& bytes) { return compressed(bytes, -15); }

QByteArray gzipped(const QByteArray& bytes) { return compressed(bytes, 16 + 15); }

QByteArray withWrongChecksum(QByteArray stream)
{
    // Flipping every bit of the last byte alters the stream's closing checksum while the
    // compressed data before it stay intact.
    stream.back() = char(~stream.back());
    return stream;
}

LocalHttpServer::LocalHttpServer()
{
    // With no port given the system picks a free one; url() reads it back.
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        // Several connections may be pending at one signal, so all are taken.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            ++open_;
            struct Request {
                QByteArray text;
                bool answered = false;
            };
            // The buffer lives across readyRead calls. answered stops a client that sends more
            // after its headers from getting a second answer.
            auto request = std::make_shared<Request>();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                request->text += socket->readAll();
                if (request->answered || !request->text.contains("\r\n\r\n"))
                    return;
                request->answered = true;
                ++requests_;
                // For "GET /feed HTTP/1.1" the path is "/feed". A request line of one word is
                // looked up as an empty path, which gets 404 unless an empty path was served.
                const QList<QByteArray> first = request->text.left(request->text.indexOf("\r\n")).split(' ');
                answer(socket, first.size() >= 2 ? QString::fromLatin1(first[1]) : QString());
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                --open_;
                // deleteLater, because the socket is still emitting the signal being handled.
                // open_ falls whichever side closed.
                socket->deleteLater();
            });
        }
    });
}

LocalHttpServer::~LocalHttpServer() { server_.close(); }

QString LocalHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

bool LocalHttpServer::allClosedWithin(int limitMs)
{
    QEventLoop loop;
    QTimer check;
    // Polls every 10 ms, and a single shot quits at the limit. The loop runs only if a connection
    // is open now.
    QObject::connect(&check, &QTimer::timeout, &loop, [this, &loop] {
        if (open_ == 0)
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    if (open_ > 0)
        loop.exec();
    return open_ == 0;
}

void LocalHttpServer::serveRedirects(const QString& path, int n, const Answer& last)
{
    QString from = path;
    // With path /r and n 2: /r redirects to /r/2's predecessor /r/1, /r/1 redirects to /r/2, and
    // /r/2 answers with last. With n 0, path itself answers with last. Each Location is a full
    // URL.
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
    using Mode = Answer::Mode;
    const auto found = answers_.find(path);
    // An unknown path gets a Whole text/plain answer with status 404.
    Answer answer = found != answers_.end() ? found->second : answerWith("not here", "text/plain");
    if (found == answers_.end())
        answer.status = 404;
    // Connection: close, since each socket takes exactly one request.
    QByteArray head = statusLine(answer.status) + "Content-Type: " + answer.contentType + "\r\nConnection: close\r\n";
    if (!answer.location.isEmpty())
        head += "Location: " + answer.location + "\r\n";
    if (!answer.contentEncoding.isEmpty())
        head += "Content-Encoding: " + answer.contentEncoding + "\r\n";
    // HeldShort and CutShort declare the whole body's length but send only sentOf bytes, so the
    // client sees a short body.
    const QByteArray length = "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    switch (answer.mode) {
    // The request still counts in requests_. Nothing is written, and the socket stays open until
    // the client closes it.
    case Mode::Silent:
        return;
    case Mode::Endless:
        socket->write(head + "\r\n");
        sendWithoutEnd(socket, QByteArray(kChunk, 'x'));
        return;
    case Mode::EndlessChunked:
        socket->write(head + "Transfer-Encoding: chunked\r\n\r\n");
        // The chunk size line is hex: "10000", then 65536 bytes of x. No closing zero-size chunk
        // is ever sent.
        sendWithoutEnd(socket, QByteArray::number(kChunk, 16) + "\r\n" + QByteArray(kChunk, 'x') + "\r\n");
        return;
    case Mode::CloseDelimited:
        socket->write(head + "\r\n" + answer.body);
        socket->disconnectFromHost();
        return;
    case Mode::Drip:
        socket->write(head + length + "\r\n");
        drip(socket, answer.body);
        return;
    case Mode::SlowHead:
        drip(socket, head + length + "\r\n" + answer.body);
        return;
    case Mode::HeldShort:
    case Mode::CutShort:
        socket->write(head + length + "\r\n" + answer.body.left(answer.sentOf));
        if (answer.mode == Mode::CutShort)
            socket->disconnectFromHost();
        return;
    case Mode::Whole:
        break;
    }
    head += length + "\r\n";
    // For a 10-byte body with pauseAfter 4, four bytes go with the head and the other six follow
    // kPauseMs later; then the server closes.
    if (answer.pauseAfter > 0) {
        socket->write(head + answer.body.left(answer.pauseAfter));
        const QByteArray rest = answer.body.mid(answer.pauseAfter);
        // The socket is the context, so the rest is dropped if the socket is gone before the pause
        // ends.
        QTimer::singleShot(kPauseMs, socket, [socket, rest] {
            socket->write(rest);
            socket->disconnectFromHost();
        });
        return;
    }
    socket->write(head + answer.body);
    socket->disconnectFromHost();
}
