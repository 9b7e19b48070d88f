/*
 * Keeps a mutex-guarded queue of callbacks and the id of the thread that counts as main. Other
 * threads append with Post, and Drain runs the waiting batch in order. The first touch of the
 * queue sets the owner, which ClaimCurrentThread can replace.
 */
#include "Platform/Engine/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform/Engine/Log.h"

namespace Engine {

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> items;
  std::atomic<std::thread::id> owner{std::this_thread::get_id()};
};

Queue& TheQueue() {
  static Queue q;
  return q;
}

// Claims the thread that runs static initialisation (the process's main thread).
[[maybe_unused]] const bool kClaimed = (TheQueue(), true);

}  // namespace

void MainThread::Post(std::function<void()> fn) {
  if (!fn) return;
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.push_back(std::move(fn));
}

void MainThread::RunOrPost(std::function<void()> fn) {
  if (IsMainThread()) {
    if (fn) fn();
  } else {
    Post(std::move(fn));
  }
}

bool MainThread::IsMainThread() { return TheQueue().owner.load() == std::this_thread::get_id(); }

void MainThread::ClaimCurrentThread() { TheQueue().owner.store(std::this_thread::get_id()); }

void MainThread::Drain() {
  Queue& q = TheQueue();
  // Most frames have nothing posted; an empty deque still allocates, so none is made then.
  std::unique_lock lock(q.mutex);
  if (q.items.empty()) return;
  std::deque<std::function<void()>> batch;
  // The batch is taken under the lock but run after unlocking, so a callback may call Post without
  // deadlock; what it posts waits for the next Drain.
  batch.swap(q.items);
  lock.unlock();
  for (auto& fn : batch) {
    // Caught per callback, so one that throws does not stop the rest of the batch.
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Exception(e, "MainThread.Post");
    } catch (...) {
      Log::ExceptionText("Unknown exception in MainThread.Post");
    }
  }
}

void MainThread::DiscardPending() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  q.items.clear();
}

std::size_t MainThread::PendingCount() {
  Queue& q = TheQueue();
  std::lock_guard lock(q.mutex);
  return q.items.size();
}

}  // namespace Engine
