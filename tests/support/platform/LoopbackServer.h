#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of this machine, scripted by the test.
class LoopbackServer {
public:
    struct Request {
        std::string Method;
        std::string Path;
        /// The decoded fields of the query and of a posted form.
        std::multimap<std::string, std::string> Fields;
    };

    enum class Fault {
        None,
        /// Says nothing until the server stops.
        Hang,
        /// Drops the connection half-way through the body.
        Reset,
        /// Sends a body of unstated length that never ends.
        Flood,
    };

    struct Reply {
        std::string Body;
        int Status = 200;
        Fault Misbehaviour = Fault::None;
        std::string RedirectTo;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = {}) const;

    /// Sets the answer to a path, or to a path with its exact query. All others get 404.
    void Answer(const std::string& target, Reply reply);

    /// The requests for `path` so far, oldest first.
    std::vector<Request> Received(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Testing
