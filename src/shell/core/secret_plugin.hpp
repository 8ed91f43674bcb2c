#pragma once
// The command plug-in "secret": one text the page keeps in the operating system's protected
// storage for the current user (the online mode's sign-in tokens). The host only carries the
// text; it never reads into it, writes it to disk itself or puts it into a message.

#include "plugin.hpp"

#include <memory>
#include <optional>
#include <string>

namespace zahlenhain::shell {

// The platform's protected storage for one secret text of this application.
class secret_store {
public:
    virtual ~secret_store() = default;
    // Nothing when no secret is stored.
    virtual result<std::optional<std::string>> load() const = 0;
    virtual status store(const std::string& secret) const = 0;
    // Succeeds when nothing was stored either.
    virtual status clear() const = 0;
};

// A secret is a pair of tokens a few kilobytes long; anything far larger is not one.
inline constexpr std::size_t max_secret_size = 64 * 1024;

// load: the text, or null when none is stored. store: args {"value": text}. clear: removes it.
class secret_plugin final : public plugin {
public:
    explicit secret_plugin(std::unique_ptr<secret_store> store) : store_(std::move(store)) {}

    std::string_view name() const noexcept override { return "secret"; }
    std::optional<invoke_result> handle(std::string_view command,
                                        const invoke_call& call) const override;

private:
    std::unique_ptr<secret_store> store_;
};

} // namespace zahlenhain::shell
