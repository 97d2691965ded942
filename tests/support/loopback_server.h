#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A real HTTP server on this machine, which gives set answers and remembers what it was asked.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::chrono::milliseconds delay{};  // cut short when the server stops
        std::map<std::string, std::string> headers;
    };
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Answers GET and POST at `path` from now on, and returns its address. Other paths get a 404.
    std::string Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const;
    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace test
