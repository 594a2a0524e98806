#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// One GET of a web address, with its bounds: the whole exchange ends by the
// time-out, a body larger than the cap is refused, and at most so many
// redirects are followed, each only to another http or https address.
struct HttpRequest {
    static constexpr int kDefaultTimeoutMs = 20'000;
    static constexpr qint64 kDefaultMaxBytes = 4 * 1024 * 1024;
    static constexpr int kDefaultMaxRedirects = 5;

    QString url;
    int timeoutMs = kDefaultTimeoutMs;
    qint64 maxBytes = kDefaultMaxBytes;
    int maxRedirects = kDefaultMaxRedirects;
};

struct HttpResponse {
    enum class Error { None, BadAddress, Network, TimedOut, TooLarge, TooManyRedirects, RedirectRefused, BrokenBody };

    Error error = Error::None;
    int status = 0;     // of the last answer; 0 when none came
    QByteArray body;
    QByteArray charset; // the charset parameter of the Content-Type header
    QString finalUrl;   // the address that answered, after redirects
    QString errorText;  // for developers

    // An answer came, whole, with a status of 200 to 299.
    bool succeeded() const { return error == Error::None && status >= 200 && status < 300; }
    static HttpResponse failure(Error error, const QString& text);
    static HttpResponse answer(int status, const QByteArray& body);
};

// A GET under way. Dropping it cancels the request.
class PendingGet {
public:
    virtual ~PendingGet() = default;
    virtual bool finished() const = 0;
    // The answer or the failure; meaningful once finished.
    virtual HttpResponse result() const = 0;
    // `call` is called once when the GET finishes; never when it had already
    // finished. The call may drop the PendingGet.
    virtual void whenFinished(std::function<void()> call) = 0;
};

// A GET whose answer (or failure) is known from the start.
class AnsweredGet final : public PendingGet {
public:
    explicit AnsweredGet(HttpResponse response) : response_(std::move(response)) {}
    bool finished() const override { return true; }
    HttpResponse result() const override { return response_; }
    void whenFinished(std::function<void()>) override {}

private:
    HttpResponse response_;
};

// Starts GETs that run while the user-interface thread goes on with its
// events; nothing blocks.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::unique_ptr<PendingGet> start(const HttpRequest& request) = 0;
};

// The charset parameter of a Content-Type value ("text/xml; charset=EUC-JP"
// gives "EUC-JP"); empty when there is none.
QByteArray charsetOfContentType(const QByteArray& contentType);
