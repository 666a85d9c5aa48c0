#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "support/HttpServerThread.h"

namespace qx::testing {

// An HTTP server on a free loopback port, on a thread of its own.
class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection, so stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = listenInThread(server_);
    }
    ~LoopbackServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Server& server() { return server_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace qx::testing
