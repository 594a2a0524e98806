#pragma once

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <map>

// An HTTP server on 127.0.0.1 inside the test process, answering from a
// table of paths on the test's own event loop, honestly or as a hostile
// server would. An unknown path gets 404.
class LocalHttpServer {
public:
    struct Answer {
        enum class Mode {
            Whole,          // status, headers and body with its length, then close
            Silent,         // takes the request and never answers
            Endless,        // a body without length that never ends (up to a bound)
            EndlessChunked, // a chunked body whose chunks never end (up to a bound)
            CloseDelimited, // the body without length, ended by closing the connection
            Drip,           // the head, then the body one byte at a time, never closing
            SlowHead,       // the head itself one byte at a time
            HeldShort,      // the body's length, `sentOf` bytes of it, and the connection held open
            CutShort,       // the body's length, `sentOf` bytes of it, then close
        };
        int status = 200;
        QByteArray contentType = "text/xml";
        QByteArray body;
        QByteArray location;        // for redirects
        QByteArray contentEncoding; // "deflate" for a body sent compressed
        qsizetype pauseAfter = 0;   // Whole: bytes of the body sent before a pause, 0 for none
        qsizetype sentOf = 0;       // HeldShort, CutShort: bytes of the body sent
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
    // Connections taken and not yet closed, by either side.
    int openConnections() const { return open_; }
    // Runs the event loop until every connection has closed, for at most
    // `limitMs`; whether they all did.
    bool allClosedWithin(int limitMs);

private:
    void answer(QTcpSocket* socket, const QString& path);

    QTcpServer server_;
    std::map<QString, Answer> answers_;
    int requests_ = 0;
    int open_ = 0;
};

// A body answered whole with a content type.
LocalHttpServer::Answer answerWith(const QByteArray& body, const QByteArray& contentType = "text/xml");

// The bytes compressed in the zlib format, as a server sends a body of the
// content encoding "deflate".
QByteArray deflated(const QByteArray& bytes);
// The same as bare deflate data, which some servers send as "deflate".
QByteArray bareDeflated(const QByteArray& bytes);
// The bytes in the gzip format, for the content encoding "gzip".
QByteArray gzipped(const QByteArray& bytes);
// A zlib stream whose closing checksum does not match what it holds.
QByteArray withWrongChecksum(QByteArray stream);
