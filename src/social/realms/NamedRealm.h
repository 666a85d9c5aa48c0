#pragma once

#include <string>

namespace qx::social {

// A realm whose names are its own REALM and SOCIAL_NET_TYPE constants, over the base
// that signs it in.
template <class Self, class Base>
class NamedRealm : public Base {
public:
    using Base::Base;

    std::string realm() const override { return Self::REALM; }
    std::string socialNetType() const override { return Self::SOCIAL_NET_TYPE; }
};

}  // namespace qx::social
