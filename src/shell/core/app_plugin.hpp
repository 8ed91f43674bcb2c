#pragma once
// The shell's built-in "app" commands that report what the host is.

#include "plugin.hpp"

#include <optional>
#include <string>

namespace zahlenhain::shell {

struct app_info {
    std::string name;
    std::string version;
    std::string identifier;
    std::optional<std::string> bundle_type; // nothing for a build that was not packaged
};

class app_plugin final : public plugin {
public:
    explicit app_plugin(app_info info) : info_(std::move(info)) {}

    std::string_view name() const noexcept override { return "app"; }
    std::optional<invoke_result> handle(std::string_view command,
                                        const invoke_call& call) const override;

private:
    app_info info_;
};

} // namespace zahlenhain::shell
