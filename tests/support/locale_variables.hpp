// Every locale variable of the environment unset for the life of the object,
// then put back as it was: a test sets only the ones its case names.
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace quillaro {

class ClearedLocaleVariables {
public:
    ClearedLocaleVariables() {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    ~ClearedLocaleVariables() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    ClearedLocaleVariables(const ClearedLocaleVariables&) = delete;
    ClearedLocaleVariables& operator=(const ClearedLocaleVariables&) = delete;

private:
    static constexpr const char* kVariables[] = {
        "LC_ALL",       "LC_PAPER",       "LC_MONETARY",       "LC_NUMERIC", "LC_TIME",  "LC_CTYPE",
        "LC_MESSAGES",  "LC_COLLATE",     "LC_NAME",           "LC_ADDRESS", "LANG",     "LANGUAGE",
        "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LOCPATH"};
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace quillaro
