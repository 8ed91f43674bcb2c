#pragma once

#include "ipc.hpp"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zahlenhain::shell {

// A named group of commands, called as "plugin:" + name + "|" + command.
class plugin {
public:
    virtual ~plugin() = default;
    virtual std::string_view name() const noexcept = 0;
    // Nothing when the plug-in has no handler for the command.
    virtual std::optional<invoke_result> handle(std::string_view command,
                                                const invoke_call& call) const = 0;
};

class dispatcher {
public:
    void add(std::unique_ptr<plugin> entry) { plugins_.push_back(std::move(entry)); }
    // "Command X not found" when no plug-in takes the command.
    invoke_result dispatch(const invoke_call& call) const;

private:
    std::vector<std::unique_ptr<plugin>> plugins_;
};

} // namespace zahlenhain::shell
