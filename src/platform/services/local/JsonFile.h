#pragma once

#include "platform/storage/SafeFile.h"

#include <nlohmann/json_fwd.hpp>

namespace pelvorn {

/// One JSON object in a `SafeFile`.
class JsonFile {
public:
    explicit JsonFile(std::filesystem::path path);

    /// An empty object when there is no good version.
    nlohmann::json read() const;
    bool write(const nlohmann::json& object) const;

private:
    SafeFile file_;
};

/// The member of a JSON object, or the fallback when it is missing or of another type.
std::string textIn(const nlohmann::json& object, const char* key);
double numberIn(const nlohmann::json& object, const char* key, double fallback);
/// A whole number is written without a fraction.
nlohmann::json jsonNumber(double value);

} // namespace pelvorn
