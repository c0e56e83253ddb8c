/*
 * Admits a job by raising a shared counter before queueing it and lowers the counter once the job
 * has returned.
 */
#include "services/web/BoundedThreadPool.h"

#include <boost/asio/post.hpp>

namespace web {

BoundedThreadPool::BoundedThreadPool(int threads, std::size_t maxPending)
    : pool_(std::size_t(threads > 0 ? threads : 1)), maxPending_(maxPending ? maxPending : 1) {}

bool BoundedThreadPool::TryPost(std::function<void()> job) {
    if (pending_.fetch_add(1) >= maxPending_) {
        // Gives back the place counted above, since a refused job never runs to do so.
        --pending_;
        return false;
    }
    boost::asio::post(pool_, [this, job = std::move(job)] {
        job();
        --pending_;
    });
    return true;
}

void BoundedThreadPool::Join() { pool_.join(); }

}  // namespace web
