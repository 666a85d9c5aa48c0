#pragma once

#include <memory>

#include "platform/net/ITcpSocket.h"

namespace qx::net {

// ITcpSocket on QTcpSocket; a QCoreApplication must exist. Nagle's delay is off,
// since the protocols on top send small request frames and wait for the answer.
class QtTcpSocket final : public ITcpSocket {
public:
    QtTcpSocket();
    ~QtTcpSocket() override;

    void connectToHost(const std::string& host, std::uint16_t port) override;
    void write(std::span<const std::uint8_t> bytes) override;
    void close() override;
    void abort() override;
    State state() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class QtTcpSocketFactory final : public ITcpSocketFactory {
public:
    std::unique_ptr<ITcpSocket> createSocket() override { return std::make_unique<QtTcpSocket>(); }
};

}  // namespace qx::net
