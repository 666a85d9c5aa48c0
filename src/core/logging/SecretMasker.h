#pragma once

#include <string>
#include <string_view>

namespace qx::logging {

// What a secret is written as.
inline constexpr std::string_view kMaskedValue = "***";

// Whether a key names a secret: auth keys, session keys, ids and secret keys,
// access and purchase tokens, passwords and receipts (letter case ignored).
bool isSecretKey(std::string_view key);

// Replaces the value of every secret key by "***": in JSON text at any depth,
// also in JSON that is itself a string inside JSON (escaped quotes), and in URL
// query fields ("?authKey=...&"). Text without secrets comes back unchanged.
std::string maskSecrets(std::string_view text);
// Same, in place; returns whether anything was masked.
bool maskSecretsInPlace(std::string& text);

}  // namespace qx::logging
