/*
 * Catch-all GET and POST handlers pass requests from the server's threads to one function, which
 * records each and answers from a table of routes keyed by exact path. The test's thread fills
 * that table and reads the record, so one mutex guards both, along with the closing flag. A hung
 * request sleeps on a condition variable until its route is released or the destructor runs.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// A real HTTP server on 127.0.0.1, on a thread the test owns. Each route answers as the test
// says; every request that reached it is recorded. A route may hang until the server goes, to
// stand for an endpoint that never answers.
class LoopbackServer {
  public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        bool hang = false;
    };
    struct Received {
        std::string method;
        std::string path;
        std::string body;
        std::string contentType;
    };

    // A plain HTTP server, or the one given (a TLS server, say).
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->Get(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Handle(req, res);
        });
        server_->Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Handle(req, res);
        });
        // Binding before the thread starts makes the port known here and lets a failure throw
        // while there is no thread to join.
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("the loopback server cannot bind");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        {
            // Set under the mutex, so a handler that has just tested the flag cannot fall asleep
            // after the notify and miss it. Hung handlers must wake before the join, which would
            // otherwise wait for them.
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        release_.notify_all();
        server_->stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Route(const std::string& path, Answer answer) {
        const std::lock_guard lock(mutex_);
        routes_[path] = std::move(answer);
    }
    // Routes that hang answer now (with their status and body).
    void ReleaseHanging() {
        {
            const std::lock_guard lock(mutex_);
            // Clears the flag for good: later requests to these routes answer at once too, until
            // Route sets a hanging answer again.
            for (auto& [path, answer] : routes_) {
                answer.hang = false;
            }
        }
        release_.notify_all();
    }
    std::vector<Received> Requests() const {
        const std::lock_guard lock(mutex_);
        return received_;
    }
    std::vector<Received> RequestsTo(const std::string& path) const {
        std::vector<Received> found;
        // Works on the copy from Requests, which takes the lock itself; locking here as well would
        // deadlock, as the mutex is not recursive.
        for (const Received& r : Requests()) {
            if (r.path == path) {
                found.push_back(r);
            }
        }
        return found;
    }

  private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        // Recorded before the lookup and the wait, so a test also sees requests that get a 404 or
        // still hang.
        received_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type")});
        const auto it = routes_.find(req.path);
        if (it == routes_.end()) {
            res.status = 404;
            return;
        }
        release_.wait(lock, [&] { return closing_ || !routes_[req.path].hang; });
        // Looked up after the wait, which gives up the mutex, so an answer replaced meanwhile is
        // the one sent.
        const Answer& answer = routes_[req.path];
        res.status = answer.status;
        res.set_content(answer.body, answer.contentType.c_str());
    }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable release_;
    std::map<std::string, Answer> routes_;
    std::vector<Received> received_;
    bool closing_ = false;
};

}  // namespace testing_support
