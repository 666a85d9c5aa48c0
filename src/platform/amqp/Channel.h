#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/amqp/Methods.h"
#include "platform/amqp/Types.h"

namespace qx::amqp {

class Connection;

// One AMQP channel. Made by Connection::openChannel() and owned by the caller; it may
// outlive its connection (it is then closed). Operations made before the broker's
// open-ok are held and sent once the channel is open. Replies come back through the
// callbacks, in the order of the requests; a failure closes the channel, and closed()
// then names the failed method. On a closed channel every call does nothing and no
// callback runs.
class Channel {
public:
    enum class State { Opening, Open, Closing, Closed };

    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    std::uint16_t id() const { return id_; }
    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }

    sigc::signal<void()>& opened() { return opened_; }
    // Once, whoever closed it. Not raised when the client closes the whole connection.
    sigc::signal<void(const ChannelCloseInfo&)>& closed() { return closed_; }

    void queueDeclare(const std::string& queue, const QueueDeclareOptions& options,
                      std::function<void(const QueueDeclareResult&)> onOk = {});
    void queueBind(const std::string& queue, const std::string& exchange, const std::string& routingKey,
                   std::function<void()> onOk = {}, const FieldTable& arguments = {});
    void queueUnbind(const std::string& queue, const std::string& exchange, const std::string& routingKey,
                     std::function<void()> onOk = {}, const FieldTable& arguments = {});
    // onDelivery gets every message of the consumer; onOk gets its tag once the broker
    // confirms it.
    void basicConsume(const std::string& queue, const ConsumeOptions& options,
                      std::function<void(const Delivery&)> onDelivery,
                      std::function<void(const std::string& consumerTag)> onOk = {});
    void basicCancel(const std::string& consumerTag, std::function<void()> onOk = {});
    // Sends the method, the content header and the body cut to the connection's
    // frame-max. Throws std::invalid_argument for a name over 255 bytes.
    void basicPublish(std::string_view exchange, std::string_view routingKey,
                      const BasicProperties& properties, std::string_view body, bool mandatory = false,
                      bool immediate = false);
    // channel.close with code 200; closed() follows the broker's close-ok.
    void close();

private:
    friend class Connection;
    struct Pending {
        MethodId expected;
        std::function<void(const Method&)> onReply;
    };
    using Consumer = std::shared_ptr<std::function<void(const Delivery&)>>;
    // A reply the broker sent that breaks the protocol; the connection closes with it.
    struct Fault {
        std::uint16_t code;
        std::string text;
    };
    enum class Content { None, Header, Body };

    Channel(Connection& connection, std::uint16_t id);

    void request(const Method& m, MethodId expected, std::function<void(const Method&)> onReply);
    void send(const Method& m);
    void flushHeld();

    // From the connection, with what it decoded; the channel may take the contents
    // (swapping in storage of its own for the next decode). A fault is found before any
    // callback runs.
    std::optional<Fault> onMethod(Method& m);
    // Where the content header's properties go: the message being put together when a
    // header is awaited, else nothing (the header is out of place).
    BasicProperties* headerTarget() { return content_ == Content::Header ? &delivery_->properties : nullptr; }
    std::optional<Fault> onHeader(std::uint64_t bodySize);
    std::optional<Fault> onBody(std::span<const std::uint8_t> payload);
    void onConnectionEnded(const ChannelCloseInfo* notify);
    void finishContent();
    void detach();

    Connection* connection_;
    std::uint16_t id_;
    State state_ = State::Opening;
    std::deque<Pending> pending_;
    std::vector<std::vector<std::uint8_t>> held_;  // frames sent before open-ok
    std::map<std::string, Consumer> consumers_;
    std::deque<Consumer> consumersAwaitingTag_;

    Content content_ = Content::None;
    bool contentIsReturn_ = false;
    // The message being assembled, kept from one to the next so its storage serves
    // again; a handler that ends the channel still holds it until it returns.
    std::shared_ptr<Delivery> delivery_ = std::make_shared<Delivery>();
    std::uint64_t bodyRemaining_ = 0;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    sigc::signal<void()> opened_;
    sigc::signal<void(const ChannelCloseInfo&)> closed_;
};

}  // namespace qx::amqp
