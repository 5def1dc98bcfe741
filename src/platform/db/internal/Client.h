#pragma once

#include <firebird/Interface.h>
#include <ibase.h>

#include <memory>

// The few things that every use of Firebird's client library needs.
namespace kq::client {

Firebird::IMaster* master();

/// Passed to every call; throws EDatabaseError when the call failed.
class Status : public Firebird::BaseStatusWrapper<Status> {
public:
    /// `connectionLost` is set when an error says that the server is gone.
    explicit Status(bool* connectionLost = nullptr);
    ~Status() override { status->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    static void checkException(Status* self);

private:
    bool* connectionLost_;
};

struct Release {
    void operator()(Firebird::IReferenceCounted* handle) const { handle->release(); }
};
template <typename T>
using Ref = std::unique_ptr<T, Release>;

/// Calls `free`, `close`, `commit` or the like. These release the handle only when they succeed.
template <typename T>
void finish(Ref<T>& handle, Status& status, void (T::*end)(Status*))
{
    (handle.get()->*end)(&status);
    static_cast<void>(handle.release());
}

/// The same for clean-up, where a failure only means that the server has already let go.
template <typename T>
void finishQuietly(Ref<T>& handle, Status& status, void (T::*end)(Status*)) noexcept
{
    try {
        if (handle)
            finish(handle, status, end);
    } catch (const std::exception&) {
        handle.reset();
    }
}

} // namespace kq::client
