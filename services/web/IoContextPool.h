#pragma once
// One io_context per thread. A connection lives on one of them for its whole life, so its
// handlers never need a strand, and the threads never queue behind a shared scheduler lock —
// with one io_context run by many threads that lock, not the work, limits the request rate.
#include <cstddef>
#include <memory>
#include <vector>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

namespace web {

class IoContextPool {
public:
    explicit IoContextPool(int threads);

    boost::asio::io_context& First() { return *contexts_.front(); }
    // Round robin, for spreading new connections.
    boost::asio::io_context& Next();

    // Runs every context, one on the calling thread and one on each thread of its own, until Stop.
    void Run();
    // From any thread.
    void Stop();

private:
    using WorkGuard = boost::asio::executor_work_guard<boost::asio::io_context::executor_type>;
    std::vector<std::unique_ptr<boost::asio::io_context>> contexts_;
    std::vector<WorkGuard> guards_;
    std::size_t next_ = 0;
};

}  // namespace web
