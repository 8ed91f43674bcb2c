/*
 * Keeps one secret per application identifier in the desktop's secret service through libsecret.
 * Storing, loading and clearing use the same schema and attribute, so they all address the same
 * item. Service errors become io_error results, whereas a secret that was never stored is an
 * ordinary empty result.
 */
#include "secret_service_store.hpp"

#include "gobject_handle.hpp"
#include "shell/core/secret_plugin.hpp"

#include <libsecret/secret.h>

namespace zahlenhain::shell::gtk {

namespace {

constexpr const char* application_attribute = "application";
constexpr const char* item_label = "Zahlenhain: Anmeldung beim Server der Lerngruppe";

// libsecret's password string, wiped and freed with it.
inline void free_secret(char* secret) {
    secret_password_free(secret);
}
using secret_handle = handle<char, free_secret>;

// One item per user, found by the application's identifier; libsecret's calls block until the
// service answers, which is fine on the worker pool where the plug-ins' commands run.
class secret_service_store final : public secret_store {
public:
    // The identifier "a.b" gives the schema name "a.b.SignInTokens". schema_ points into
    // schema_name_, so that string must stay unchanged for the store's lifetime. The unused
    // attribute slots are zeroed, which ends the list.
    explicit secret_service_store(std::string identifier)
        : identifier_(std::move(identifier)), schema_name_(identifier_ + ".SignInTokens") {
        schema_.name = schema_name_.c_str();
        schema_.flags = SECRET_SCHEMA_NONE;
        schema_.attributes[0] = {application_attribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    }

    result<std::optional<std::string>> load() const override {
        GError* raw = nullptr;
        secret_handle secret(secret_password_lookup_sync(
            &schema_, nullptr, &raw, application_attribute, identifier_.c_str(), nullptr));
        // A null secret can mean an error or no stored item, so the error is checked first.
        if (raw != nullptr) {
            return failure(error_handle(raw));
        }
        if (!secret) {
            return std::optional<std::string>();
        }
        return std::optional<std::string>(secret.get());
    }

    status store(const std::string& secret) const override {
        GError* raw = nullptr;
        // An item with the same attributes is replaced, so repeated calls do not pile up entries.
        // The final null ends the attribute list.
        secret_password_store_sync(&schema_, SECRET_COLLECTION_DEFAULT, item_label, secret.c_str(),
                                   nullptr, &raw, application_attribute, identifier_.c_str(),
                                   nullptr);
        if (raw != nullptr) {
            return failure(error_handle(raw));
        }
        return none{};
    }

    status clear() const override {
        GError* raw = nullptr;
        secret_password_clear_sync(&schema_, nullptr, &raw, application_attribute,
                                   identifier_.c_str(), nullptr);
        // Only a reported error counts as failure; clearing when nothing is stored succeeds.
        if (raw != nullptr) {
            return failure(error_handle(raw));
        }
        return none{};
    }

private:
    // The service's own words; they never contain the secret.
    static error failure(const error_handle& raw) {
        // Dereferences the error, so callers pass a handle that is not empty.
        return fail(error_code::io_error,
                    std::string("protected storage unavailable: ") + raw.get()->message);
    }

    std::string identifier_;
    std::string schema_name_;
    SecretSchema schema_{};
};

} // namespace

plugin_factory secret_plugin_init() {
    return [](const plugin_environment& environment) -> std::unique_ptr<plugin> {
        return std::make_unique<secret_plugin>(
            std::make_unique<secret_service_store>(environment.identifier));
    };
}

} // namespace zahlenhain::shell::gtk
