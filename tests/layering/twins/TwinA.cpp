// One half of a planted fault for the one-definition check: a class and a function
// whose names the other half defines too, differently.
#include <memory>

namespace qx::layering {

class Twin {
public:
    virtual ~Twin() = default;
    virtual int answer() const { return 1; }
};

int twice() {
    return 1;
}

std::unique_ptr<Twin> makeFirstTwin() {
    return std::make_unique<Twin>();
}

}  // namespace qx::layering
