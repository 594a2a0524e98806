#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <map>

// An HTTP server on 127.0.0.1 inside the test process, answering from a
// table of paths on the test's own event loop. Each answer closes its
// connection. An unknown path gets 404.
class LocalHttpServer {
public:
    struct Answer {
        enum class Mode {
            Whole,   // status, headers and body, then close
            Silent,  // takes the request and never answers
            Endless, // a body without length that never ends (up to a bound)
        };
        int status = 200;
        QByteArray contentType = "text/xml";
        QByteArray body;
        QByteArray location;        // for redirects
        QByteArray contentEncoding; // "deflate" for a body sent compressed
        qsizetype pauseAfter = 0;   // bytes of the body sent before a pause, 0 for none
        Mode mode = Mode::Whole;
    };

    LocalHttpServer();
    ~LocalHttpServer();

    void serve(const QString& path, const Answer& answer) { answers_[path] = answer; }
    // A chain of n redirects from `path`: path -> path/1 -> ... -> path/n,
    // and path/n answers with `last`.
    void serveRedirects(const QString& path, int n, const Answer& last);
    QString url(const QString& path) const;
    int requests() const { return requests_; }

private:
    void answer(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    std::map<QString, Answer> answers_;
    int requests_ = 0;
};

// A body answered whole with a content type.
LocalHttpServer::Answer answerWith(const QByteArray& body, const QByteArray& contentType = "text/xml");

// The bytes compressed in the zlib format, as a server sends a body of the
// content encoding "deflate".
QByteArray deflated(const QByteArray& bytes);
// A zlib stream whose closing checksum does not match what it holds.
QByteArray withWrongChecksum(QByteArray stream);
