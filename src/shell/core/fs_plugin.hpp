#pragma once
// The file-system command plug-in "fs": mkdir, write_file, exists, read_file and remove, each on
// a path that passes the scope check first and then acts through the data folder's descriptor,
// beneath which the kernel keeps it. Error texts name the path as the page gave it.

#include "data_folder.hpp"
#include "path_scope.hpp"
#include "plugin.hpp"

namespace zahlenhain::shell {

struct path_args {
    std::string path; // as the page gave it
    std::optional<int> base_dir;
    nlohmann::json options = nlohmann::json::object();
};

class fs_plugin final : public plugin {
public:
    explicit fs_plugin(path_guard guard)
        : guard_(std::move(guard)), folder_(guard_.app_data_dir()) {}

    std::string_view name() const noexcept override { return "fs"; }
    std::optional<invoke_result> handle(std::string_view command,
                                        const invoke_call& call) const override;

private:
    struct target {
        path_args args;
        scoped_path path;
    };
    result<target> checked(result<path_args> args) const;
    result<target> resolve(std::string_view command, const invoke_call& call) const;

    invoke_result mkdir(const invoke_call& call) const;
    invoke_result write_file(const invoke_call& call) const;
    invoke_result exists(const invoke_call& call) const;
    invoke_result read_file(const invoke_call& call) const;
    invoke_result remove(const invoke_call& call) const;

    path_guard guard_;
    data_folder folder_;
};

} // namespace zahlenhain::shell
