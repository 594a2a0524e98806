/*
 * Gets an HTTP client from the network module. When the module cannot be used, it gives a client
 * whose every GET fails at once with a network error carrying the load problem.
 */
#include "network_module.h"

namespace {

class UnreachableHttpClient final : public HttpClient {
public:
    explicit UnreachableHttpClient(QString reason) : reason_(std::move(reason)) {}
    std::unique_ptr<PendingGet> start(const HttpRequest&) override
    {
        // An AnsweredGet is finished from the start, so an awaiting HttpGet takes this failure
        // without suspending.
        return std::make_unique<AnsweredGet>(HttpResponse::failure(HttpResponse::Error::Network, reason_));
    }

private:
    QString reason_;
};

} // namespace

ModuleMade<HttpClient> loadNetworkModule(const QString& path)
{
    ModuleMade<HttpClient> made = makeWithModule<HttpClient>(path, kNetworkModuleEntry);
    if (!made.object)
        made.object = std::make_unique<UnreachableHttpClient>(made.problem);
    return made;
}

std::unique_ptr<HttpClient> makeSystemHttpClient()
{
    // A load problem is printed with "no network", and the failing client is still returned.
    return objectTellingProblem(loadNetworkModule(programModulePath(QStringLiteral(ATELIER_NETWORK_MODULE))), "no network");
}
