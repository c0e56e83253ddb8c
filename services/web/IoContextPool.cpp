/*
 * Spreads connections over io_contexts that are each run by one thread, the first by the caller of
 * Run.
 */
#include "services/web/IoContextPool.h"

#include <pthread.h>

#include <thread>

namespace web {

IoContextPool::IoContextPool(int threads) {
    for (int i = 0; i < (threads > 0 ? threads : 1); ++i) {
        // Hint 1: exactly one thread runs this context.
        contexts_.push_back(std::make_unique<boost::asio::io_context>(1));
        // Without a guard, run would return as soon as its context had no work.
        guards_.push_back(boost::asio::make_work_guard(*contexts_.back()));
    }
}

// next_ is unguarded, so calls must not overlap; three contexts are handed out as 0, 1, 2, 0.
boost::asio::io_context& IoContextPool::Next() {
    boost::asio::io_context& context = *contexts_[next_];
    next_ = (next_ + 1) % contexts_.size();
    return context;
}

void IoContextPool::Run() {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < contexts_.size(); ++i)
        threads.emplace_back([context = contexts_[i].get()] {
            pthread_setname_np(pthread_self(), "io");
            context->run();
        });
    contexts_.front()->run();
    for (std::thread& thread : threads) thread.join();
}

void IoContextPool::Stop() {
    for (auto& context : contexts_) context->stop();
}

}  // namespace web
