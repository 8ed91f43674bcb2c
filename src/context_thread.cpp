/*
 * Runs build_context on a POSIX thread with a chosen stack size and hands the result back to the
 * caller. The caller's thread_job carries the descriptor in and the context out, and the caller
 * waits for the thread before reading it. Failures while building are reported on the thread and
 * leave the context empty, whereas failures to set up or start the thread are raised in the
 * caller.
 */
#include "context_thread.hpp"

#include "context.hpp"
#include "fatal.hpp"

#include <cstring>
#include <pthread.h>
#include <string>

namespace zahlenhain {

namespace {

struct thread_job {
    shell::asset_descriptor descriptor;
    std::optional<shell::app_context> context;
};

// No exception may leave a pthread start routine, so failures are reported here and show only as
// an empty context.
void* build(void* argument) {
    auto& job = *static_cast<thread_job*>(argument);
    // The kernel keeps 15 characters of a thread name; reports carry the full name.
    const std::string short_name(context_thread_name.substr(0, 15));
    pthread_setname_np(pthread_self(), short_name.c_str());
    try {
        job.context = build_context(job.descriptor);
    } catch (const fatal_error& failure) {
        report_fatal(context_thread_name, failure);
    } catch (const std::exception& failure) {
        report_fatal(context_thread_name, fatal_error(failure.what(), "context.cpp", 0));
    }
    return nullptr;
}

// pthread attributes with their destroy call tied to scope.
class thread_attributes {
public:
    thread_attributes() { ok_ = pthread_attr_init(&attributes_) == 0; }
    thread_attributes(const thread_attributes&) = delete;
    thread_attributes& operator=(const thread_attributes&) = delete;
    ~thread_attributes() {
        if (ok_) {
            pthread_attr_destroy(&attributes_);
        }
    }
    // Null when initialisation failed, which is also when the destructor skips the destroy call.
    pthread_attr_t* get() noexcept { return ok_ ? &attributes_ : nullptr; }

private:
    pthread_attr_t attributes_{};
    bool ok_ = false;
};

// Takes the number as an argument because pthread calls return their error instead of setting
// errno.
[[noreturn]] void cannot_create(int number) {
    ZAHLENHAIN_FATAL(
        "unable to create thread with 8MiB stack: " + std::string(std::strerror(number)) +
        " (os error " + std::to_string(number) + ")");
}

} // namespace

std::optional<shell::app_context> build_context_on_thread(shell::asset_descriptor descriptor) {
    thread_attributes attributes;
    if (attributes.get() == nullptr) {
        cannot_create(ENOMEM);
    }
    // Reserves address space only; pages are committed as the stack grows.
    if (const int failure = pthread_attr_setstacksize(attributes.get(), context_thread_stack)) {
        cannot_create(failure);
    }
    thread_job job{descriptor, std::nullopt};
    pthread_t thread{};
    if (const int failure = pthread_create(&thread, attributes.get(), build, &job)) {
        cannot_create(failure);
    }
    // The job lives on this stack frame, so the thread must be finished before the context is read
    // or the function returns.
    pthread_join(thread, nullptr);
    return std::move(job.context);
}

} // namespace zahlenhain
