/*
 * Runs each web request on libcurl's non-blocking multi interface, with a multi handle of its own.
 * Send puts a Transfer into the scheduler's Loads phase. Its constructor sets up the exchange, and
 * Call moves it on without waiting while Receive gathers the body. Once curl reports an outcome,
 * ReplyFor turns it into the WebReply for the callback.
 */
#include "platform/web/WebClient.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/reactive/Scheduler.h"

namespace Platform {
namespace {

/// One request under way, moved on a little every frame.
class Transfer final : public Stream<>::Handler {
public:
    Transfer(const WebRequest& request, std::function<void(const WebReply&)> onReply)
        : _maxBytes(request.MaxReplyBytes), _onReply(std::move(onReply)) {
        if (!_multi || !_easy) throw std::runtime_error("Cannot start a web request");
        Option(CURLOPT_URL, request.Url.c_str());
        Option(CURLOPT_PROTOCOLS_STR, "http,https");
        Option(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Curl reads a timeout of 0 as no limit, so a tiny one is raised: 0.0002 seconds rounds to
        // 0 and becomes 1 ms, while 30 seconds gives 30000.
        Option(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.Timeout * 1000)));
        Option(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name look-up.
        Option(CURLOPT_QUICK_EXIT, 1L);
        Option(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Option(CURLOPT_WRITEDATA, this);
        if (request.Form) {
            // This option also makes the request a POST. Curl copies the text, so the temporary
            // string may go at the end of the line.
            Option(CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.Form).c_str());
        } else {
            // A redirected form would arrive as a GET, and seem to have been delivered.
            Option(CURLOPT_FOLLOWLOCATION, 1L);
            Option(CURLOPT_MAXREDIRS, MaxRedirects);
        }
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    void Call() override {
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        const CURLMsg* outcome = curl_multi_info_read(_multi.get(), &count);
        if (!outcome) return;
        const WebReply reply = ReplyFor(outcome->data.result);
        End();
        _onReply(reply);
    }

private:
    static constexpr long MaxRedirects = 5;

    // Curl hands over blocks of `size` bytes. Taking fewer than offered makes it stop with
    // CURLE_WRITE_ERROR, which ReplyFor reports as a reply that is too long. A body of exactly
    // _maxBytes still passes.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer._body.size() + size > transfer._maxBytes) return 0;
        transfer._body.append(data, size);
        return size;
    }

    // Curl takes the value as a variadic argument and cannot convert it, so numeric options need a
    // real long, such as 1L.
    void Option(CURLoption option, auto value) { curl_easy_setopt(_easy.get(), option, value); }

    WebReply ReplyFor(CURLcode result) {
        long code = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &code);
        const int status = static_cast<int>(code);
        if (result == CURLE_WRITE_ERROR) return {false, status, fmt::format("The reply is over {} bytes", _maxBytes)};
        if (result != CURLE_OK) return {false, status, curl_easy_strerror(result)};
        if (status / 100 != 2) return {false, status, fmt::format("HTTP status {}", status)};
        return {true, status, std::move(_body)};
    }

    void Drop() override {
        _easy.reset();
        _multi.reset();
        _onReply = nullptr;
    }

    // Declared before _easy and so destroyed after it: the easy handle goes first, as in Drop.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::size_t _maxBytes;
    std::string _body;
    std::function<void(const WebReply&)> _onReply;
};

}  // namespace

Subscription WebClient::Send(const WebRequest& request, std::function<void(const WebReply&)> onReply) {
    // Runs once, before the first Transfer creates its handles.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return _scheduler.On(Phase::Loads).Add(new Transfer(request, std::move(onReply)));
}

}  // namespace Platform
