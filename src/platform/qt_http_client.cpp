#include "desktop.h"
#include "network_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

namespace {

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
        request.setTransferTimeout(request_.timeoutMs);
        url_ = url;
        body_.clear();
        reply_ = network_.get(request);
        QObject::connect(reply_, &QNetworkReply::readyRead, reply_, [this] { take(); });
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { answered(); });
    }

    // Keeps what has arrived; a body past the cap ends the request (false).
    bool take()
    {
        if (reply_->isOpen())
            body_ += reply_->readAll();
        if (body_.size() <= request_.maxBytes)
            return true;
        finish(HttpResponse::failure(HttpResponse::Error::TooLarge,
                                     QStringLiteral("body larger than %1 bytes").arg(request_.maxBytes)));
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
        // A body that Qt could not give whole, as one whose compression is
        // broken or inflates past Qt's own bound, is no answer.
        if (error != QNetworkReply::NoError && isSuccess(status)) {
            finish(HttpResponse::failure(HttpResponse::Error::BrokenBody, reply_->errorString()));
            return;
        }
        if (isRedirect(status) && reply_->hasRawHeader("Location")) {
            follow(url_.resolved(QUrl::fromEncoded(reply_->rawHeader("Location"))));
            return;
        }
        HttpResponse response;
        response.status = status;
        response.body = body_;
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
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }

    QNetworkAccessManager& network_;
    const HttpRequest request_;
    QPointer<QNetworkReply> reply_;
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
