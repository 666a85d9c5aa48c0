#pragma once

#include <string>
#include <string_view>

namespace qx::logging {

// What a secret is written as.
inline constexpr std::string_view kMaskedValue = "***";

// Whether a key names a secret: auth keys, session keys, ids and secret keys,
// access and purchase tokens, passwords, receipts and the payment proofs sent for
// verification (letter case ignored).
bool isSecretKey(std::string_view key);

// Replaces the value of every secret key by "***": in JSON text at any depth, with
// double or single quotes, also in JSON that is itself a string inside JSON
// (escaped quotes), and in every "key=value" pair wherever it stands (URL query
// fields, form bodies, plain text). Text without secrets comes back unchanged.
std::string maskSecrets(std::string_view text);
// Same, in place; returns whether anything was masked.
bool maskSecretsInPlace(std::string& text);

}  // namespace qx::logging
