#include "content_encoding.h"
#include "desktop.h"
#include "network_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <array>

namespace {

// How much of an answer Qt may read ahead of what this client has taken:
// the network is read no faster than the answer is taken, so that a server
// sending without end fills no memory before the cap ends the request.
constexpr qint64 kReadAheadBytes = 64 * 1024;

// The connection failed or broke off, as opposed to a server that answered
// with an error status (the codes of Qt's content and server errors).
bool brokenOff(QNetworkReply::NetworkError error)
{
    const int code = int(error);
    return (code > 0 && code < 200) || (code >= 300 && code < 400);
}

bool isSuccess(int status) { return status >= 200 && status < 300; }

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

class QtPendingGet final : public PendingGet {
public:
    QtPendingGet(QNetworkAccessManager& network, const HttpRequest& request) : network_(network), request_(request)
    {
        if (!Desktop::isWebAddress(request.url)) {
            finish(HttpResponse::failure(HttpResponse::Error::BadAddress, QStringLiteral("not an http or https address")));
            return;
        }
        send(QUrl(request.url.trimmed()));
    }

    ~QtPendingGet() override { drop(); }

    bool finished() const override { return finished_; }
    HttpResponse result() const override { return result_; }
    void whenFinished(std::function<void()> call) override { whenFinished_ = std::move(call); }

private:
    void send(const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        // One framing, HTTP/1.1 with one request per connection, whose every
        // way to end is checked here; the connection closes with the answer.
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        request.setRawHeader("Connection", "close");
        // Naming the encodings itself, the client gets the body as sent and
        // inflates it itself, to the end of its stream (content_encoding.h).
        request.setRawHeader("Accept-Encoding", kAcceptedEncodings);
        request.setTransferTimeout(request_.timeoutMs);
        url_ = url;
        body_.clear();
        reply_ = network_.get(request);
        reply_->setReadBufferSize(kReadAheadBytes);
        // Only these are cut when the reply is let go: Qt's own connections
        // of the reply carry its abort to the connection that reads it.
        connections_ = {
            QObject::connect(reply_, &QNetworkReply::metaDataChanged, reply_, [this] { headed(); }),
            QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { take(); }),
            QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { answered(); }),
        };
    }

    void tooLarge()
    {
        finish(HttpResponse::failure(HttpResponse::Error::TooLarge,
                                     QStringLiteral("body larger than %1 bytes").arg(request_.maxBytes)));
    }

    // A body declared larger than the cap is not waited for.
    void headed()
    {
        const QVariant declared = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() > request_.maxBytes)
            tooLarge();
    }

    // Keeps what has arrived; a body past the cap ends the request (false).
    bool take()
    {
        if (reply_->isOpen())
            body_ += reply_->read(request_.maxBytes + 1 - body_.size());
        if (body_.size() <= request_.maxBytes)
            return true;
        tooLarge();
        return false;
    }

    void answered()
    {
        if (!take())
            return;
        // Qt's own transfer time-out cancels the reply (the client itself
        // lets go of a reply before cancelling it, so it never lands here).
        const QNetworkReply::NetworkError error = reply_->error();
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
            finish(HttpResponse::failure(HttpResponse::Error::TimedOut, reply_->errorString()));
            return;
        }
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0 || brokenOff(error)) {
            finish(HttpResponse::failure(HttpResponse::Error::Network, reply_->errorString()));
            return;
        }
        // A body that Qt could not give whole is no answer.
        if (error != QNetworkReply::NoError && isSuccess(status)) {
            finish(HttpResponse::failure(HttpResponse::Error::BrokenBody, reply_->errorString()));
            return;
        }
        if (isRedirect(status) && reply_->hasRawHeader("Location")) {
            follow(url_.resolved(QUrl::fromEncoded(reply_->rawHeader("Location"))));
            return;
        }
        // A body that stops before its declared length or its compressed
        // stream's end is no answer, though the connection ended quietly.
        const QVariant declared = reply_->header(QNetworkRequest::ContentLengthHeader);
        if (declared.isValid() && declared.toLongLong() != body_.size()) {
            finish(HttpResponse::failure(HttpResponse::Error::BrokenBody,
                                         QStringLiteral("%1 of %2 bytes").arg(body_.size()).arg(declared.toLongLong())));
            return;
        }
        const DecodedContent content = decodeContent(body_, reply_->rawHeader("Content-Encoding"), request_.maxBytes);
        if (content.status == DecodedContent::Status::TooLarge) {
            tooLarge();
            return;
        }
        if (content.status == DecodedContent::Status::Broken) {
            finish(HttpResponse::failure(HttpResponse::Error::BrokenBody, QStringLiteral("content encoding broken")));
            return;
        }
        HttpResponse response;
        response.status = status;
        response.body = content.bytes;
        response.charset = charsetOfContentType(reply_->rawHeader("Content-Type"));
        response.finalUrl = url_.toString();
        finish(response);
    }

    void follow(const QUrl& next)
    {
        if (++redirects_ > request_.maxRedirects) {
            finish(HttpResponse::failure(HttpResponse::Error::TooManyRedirects,
                                         QStringLiteral("more than %1 redirects").arg(request_.maxRedirects)));
            return;
        }
        if (!Desktop::isWebAddress(next.toString())) {
            finish(HttpResponse::failure(HttpResponse::Error::RedirectRefused,
                                         QStringLiteral("redirect to %1 refused").arg(next.toString())));
            return;
        }
        drop();
        send(next);
    }

    // The last step of every way to the end: the one told may drop this.
    void finish(const HttpResponse& response)
    {
        result_ = response;
        finished_ = true;
        drop();
        if (const std::function<void()> told = std::move(whenFinished_))
            told();
    }

    // Lets go of the reply under way, cancelling it when it still runs.
    void drop()
    {
        if (!reply_)
            return;
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        for (const QMetaObject::Connection& connection : connections_)
            QObject::disconnect(connection);
        reply->abort();
        reply->deleteLater();
    }

    QNetworkAccessManager& network_;
    const HttpRequest request_;
    QPointer<QNetworkReply> reply_;
    std::array<QMetaObject::Connection, 3> connections_;
    QUrl url_;
    QByteArray body_;
    int redirects_ = 0;
    bool finished_ = false;
    HttpResponse result_;
    std::function<void()> whenFinished_;
};

// GETs on Qt Network. Redirects are followed here, one by one, so that each
// new address is checked before it is asked.
class QtHttpClient final : public HttpClient {
public:
    std::unique_ptr<PendingGet> start(const HttpRequest& request) override
    {
        return std::make_unique<QtPendingGet>(network_, request);
    }

private:
    QNetworkAccessManager network_;
};

} // namespace

HttpClient* atelier_make_http_client() { return new QtHttpClient; }
