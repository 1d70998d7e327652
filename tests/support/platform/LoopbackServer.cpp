/*
 * Runs an HTTP server on its own thread and answers from a table that the test fills. Each request
 * is first recorded, then matched to a reply, which may carry a fault in place of a proper body.
 * The test's calls and the handlers run on different threads and meet in State, under its mutex.
 * The constructor returns once the server is running, and the destructor frees hanging handlers
 * before it joins the thread.
 */
#include "support/platform/LoopbackServer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace Testing {

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, const std::string& form, httplib::Response& response);

    httplib::Server Server;
    int Port = 0;
    std::thread Listener;

    // Guards the stop flag, the replies and the requests below.
    std::mutex Mutex;
    std::condition_variable Stopping;
    bool IsStopping = false;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Requests;
};

void LoopbackServer::State::Serve(const httplib::Request& request, const std::string& form,
                                  httplib::Response& response) {
    std::unique_lock lock(Mutex);
    Requests.push_back({request.method, request.path, request.params});
    // Adds the form's fields to those of the query, so a name sent in both appears twice.
    httplib::detail::parse_query_text(form, Requests.back().Fields);

    // The target includes the query, so for "/a?x=1" an answer set for exactly that wins over one
    // set for "/a".
    auto found = Replies.find(request.target);
    if (found == Replies.end()) found = Replies.find(request.path);
    // A copy, because Hang gives up the lock while it waits, and Answer may then replace the
    // entry.
    const Reply reply = found == Replies.end() ? Reply{.Status = 404} : found->second;

    response.status = reply.Status;
    if (!reply.RedirectTo.empty()) response.set_redirect(reply.RedirectTo);
    switch (reply.Misbehaviour) {
        case Fault::None: response.set_content(reply.Body, "text/plain"); break;
        // Waiting releases the mutex, so other requests and the test go on meanwhile.
        case Fault::Hang: Stopping.wait(lock, [this] { return IsStopping; }); break;
        case Fault::Reset:
            // Promises 100 bytes, sends 2 and then returns false, which makes the library drop the
            // connection.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("12", 2);
                return false;
            });
            break;
        case Fault::Flood:
            response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                // Sends 65536 bytes a time and does not signal an end, so it goes on until a write
                // fails, as when the client leaves.
                const std::string chunk(64 * 1024, '1');
                return sink.write(chunk.data(), chunk.size());
            });
            break;
    }
}

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    auto& server = _state->Server;
    // One request for each connection, so no idle connection holds up a handler thread.
    server.set_keep_alive_max_count(1);
    server.Get(".*", [this](const auto& request, auto& response) { _state->Serve(request, {}, response); });
    // The body is read here because the library refuses forms of more than a few kilobytes.
    server.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
        std::string form;
        read([&form](const char* data, size_t size) {
            form.append(data, size);
            return true;
        });
        _state->Serve(request, form, response);
    });
    _state->Port = server.bind_to_any_port("127.0.0.1");
    if (_state->Port < 0) throw std::runtime_error("No free port on the loopback interface");
    _state->Listener = std::thread([&server] { server.listen_after_bind(); });
    // A server asked to stop before it listens would go on for ever.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::lock_guard lock(_state->Mutex);
        // Set under the mutex so that a handler about to wait cannot miss the wake-up. This has to
        // precede the join, as the listener waits for its handlers to finish.
        _state->IsStopping = true;
    }
    _state->Stopping.notify_all();
    _state->Server.stop();
    _state->Listener.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->Port) + path;
}

void LoopbackServer::Answer(const std::string& target, Reply reply) {
    const std::lock_guard lock(_state->Mutex);
    _state->Replies[target] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Received(const std::string& path) const {
    const std::lock_guard lock(_state->Mutex);
    auto requests = _state->Requests;
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

}  // namespace Testing
