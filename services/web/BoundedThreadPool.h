#pragma once
// A few threads and a queue that refuses work once it holds enough: the slow, CPU-bound jobs
// (password hashing) wait here, on threads of their own, instead of in front of everything else,
// and a flood of them is turned away at once rather than queued for minutes.
#include <atomic>
#include <cstddef>
#include <functional>

#include <boost/asio/thread_pool.hpp>

namespace web {

class BoundedThreadPool {
public:
    // maxPending counts the jobs running and waiting.
    BoundedThreadPool(int threads, std::size_t maxPending);

    // False, and the job is dropped, when maxPending jobs are already taken in.
    bool TryPost(std::function<void()> job);
    // Waits for the jobs taken in.
    void Join();

private:
    boost::asio::thread_pool pool_;
    const std::size_t maxPending_;
    std::atomic<std::size_t> pending_{0};
};

}  // namespace web
