/*
 * Maps three commands onto the secret store: arguments are checked before the store is touched,
 * and the store's own errors go back unchanged.
 */
#include "secret_plugin.hpp"

namespace zahlenhain::shell {

namespace {

// Success carries no data, so it becomes JSON null.
invoke_result answered(const status& done) {
    if (!done.ok()) {
        return done.failure();
    }
    return invoke_payload::of_json(nullptr);
}

// The refusal never repeats the value: it may be a secret.
error invalid_value(std::string_view why) {
    return fail(error_code::invalid_argument,
                "invalid args `value` for command `store`: " + std::string(why));
}

} // namespace

std::optional<invoke_result> secret_plugin::handle(std::string_view command,
                                                   const invoke_call& call) const {
    if (command == "load") {
        auto loaded = store_->load();
        if (!loaded.ok()) {
            return loaded.failure();
        }
        const auto& secret = loaded.value();
        return invoke_payload::of_json(secret ? nlohmann::json(*secret) : nlohmann::json(nullptr));
    }
    if (command == "store") {
        const auto value = call.args.find("value");
        // On args that are not an object find also gives end(), so this one test covers them, and
        // is_string runs only on an existing value.
        if (value == call.args.end() || !value->is_string()) {
            return invalid_value("missing or not a string");
        }
        const auto& secret = value->get_ref<const std::string&>();
        // The size counts UTF-8 bytes, not characters: 65,536 pass, 65,537 are refused.
        if (secret.empty() || secret.size() > max_secret_size) {
            return invalid_value("empty or longer than 64 KiB");
        }
        return answered(store_->store(secret));
    }
    if (command == "clear") {
        return answered(store_->clear());
    }
    // Nothing, unlike an error, says that the command is not handled here.
    return std::nullopt;
}

} // namespace zahlenhain::shell
