// The other half of the planted fault: the same names as TwinA.cpp, other content.
#include <memory>

namespace qx::layering {

class Twin {
public:
    virtual ~Twin() = default;
    virtual int answer() const { return 2; }
    virtual int question() const { return 3; }
};

int twice() {
    return 2;
}

std::unique_ptr<Twin> makeSecondTwin() {
    return std::make_unique<Twin>();
}

}  // namespace qx::layering
