#pragma once
// Errors are values: every core operation answers with a result that carries either its value or
// a code and a short lower-case message naming the operation and the object.

#include <string>
#include <utility>
#include <variant>

namespace zahlenhain::shell {

enum class error_code {
    invalid_argument,
    invalid_request,
    invalid_key,
    not_allowed,
    not_found,
    forbidden_path,
    io_error,
    decode_failed,
    random_failed,
};

struct error {
    error_code code;
    std::string message;
};

struct none {};

template <class T> class [[nodiscard]] result {
public:
    result(T value) : state_(std::move(value)) {}
    result(error failure) : state_(std::move(failure)) {}

    bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const error& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, error> state_;
};

using status = result<none>;

inline error fail(error_code code, std::string message) {
    return error{code, std::move(message)};
}

} // namespace zahlenhain::shell
