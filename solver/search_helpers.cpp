#include "solver/search_helpers.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The helper threads and the task they are asked to share. Its one instance lives as long as
// the process and joins its threads when it ends.
class HelperPool {
  public:
    HelperPool() = default;
    HelperPool(const HelperPool&) = delete;
    HelperPool& operator=(const HelperPool&) = delete;

    ~HelperPool()
    {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) {
            thread.join();
        }
    }

    void Run(unsigned helpers, const std::function<void()>& task)
    {
        {
            std::unique_lock lock(mutex_);
            if (task_ != nullptr) {
                lock.unlock();
                task(); // another search is spread already: this one runs here alone
                return;
            }
            Grow(helpers);
            task_ = &task;
            places_ = helpers;
            ++generation_;
        }
        wake_.notify_all();
        task();
        std::unique_lock lock(mutex_);
        // From now on no helper starts the task; wait for those that did.
        places_ = 0;
        done_.wait(lock, [this] { return running_ == 0; });
        task_ = nullptr;
    }

  private:
    // Starts helper threads until there are `count`; fewer when the system refuses more. Called
    // with the lock held, before the task they are started for is posted: they take that one.
    void Grow(unsigned count)
    {
        while (threads_.size() < count) {
            try {
                threads_.emplace_back([this, seen = generation_] { Serve(seen); });
            } catch (const std::system_error&) {
                return;
            }
        }
    }

    // `seen`: the last task generation this thread need not look at.
    void Serve(unsigned seen)
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return ending_ || generation_ != seen; });
            if (ending_) {
                return;
            }
            seen = generation_;
            if (places_ == 0) {
                continue; // woke too late: the task is over
            }
            --places_;
            ++running_;
            const std::function<void()>& task = *task_;
            lock.unlock();
            task();
            lock.lock();
            if (--running_ == 0) {
                done_.notify_all();
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_; // a task to share, or the end
    std::condition_variable done_; // the last helper running the task has finished
    std::vector<std::thread> threads_;
    const std::function<void()>* task_ = nullptr;
    unsigned places_ = 0;  // helpers that may still start the task
    unsigned running_ = 0; // helpers running it
    unsigned generation_ = 0;
    bool ending_ = false;
};

} // namespace

void RunWithHelpers(unsigned helpers, const std::function<void()>& task)
{
    if (helpers == 0) {
        task();
        return;
    }
    static HelperPool pool;
    pool.Run(helpers, task);
}
