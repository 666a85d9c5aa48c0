/*
 * Runs one AMQP channel as a state machine driven from two sides: callers make requests, and the
 * connection feeds in decoded methods, headers and body frames. Replies carry no request number,
 * so pending_ matches them by order, and consumersAwaitingTag_ keeps step with the consume
 * requests in it. An incoming message moves content_ from None through Header and Body back to
 * None, filling delivery_ until finishContent() hands it on. Callbacks may destroy the channel or
 * its connection, so no path touches a member after running one.
 */
#include "platform/amqp/Channel.h"

#include <stdexcept>

#include "platform/amqp/Connection.h"

namespace qx::amqp {
namespace {

std::string unexpected(const Method& m, std::uint16_t channel) {
    return std::string("unexpected ") + methodName(methodId(m)) + " on channel " + std::to_string(channel);
}

}  // namespace

Channel::Channel(Connection& connection, std::uint16_t id) : connection_(&connection), id_(id) {}

// The flag tells Connection::end(), which may be walking its channels higher up the stack, to skip
// this one. A channel in Closing has already sent its close, so it only gives up its number.
Channel::~Channel() {
    *alive_ = false;
    if (connection_ != nullptr) {
        // The broker's close-ok then lands on a retired number and is dropped.
        if (state_ == State::Opening || state_ == State::Open) {
            connection_->sendMethod(id_, method::ChannelClose{reply::kSuccess, "Goodbye", 0, 0});
        }
        connection_->unregister(id_);
    }
}

// Ends the channel for good; a second call changes nothing. Callbacks of unanswered requests are
// dropped without being run. Once unregistered, later frames for this number are dealt with by the
// connection alone.
void Channel::detach() {
    if (connection_ != nullptr) {
        connection_->unregister(id_);
        connection_ = nullptr;
    }
    state_ = State::Closed;
    pending_.clear();
    held_.clear();
    consumers_.clear();
    consumersAwaitingTag_.clear();
    content_ = Content::None;
}

void Channel::send(const Method& m) {
    if (connection_ == nullptr || state_ == State::Closed || state_ == State::Closing) {
        return;
    }
    // While open-ok is awaited the frame is encoded at once and only its sending is put off, so a
    // name that is too long throws to the caller here and not later out of flushHeld().
    try {
        if (state_ == State::Opening) {
            std::vector<std::uint8_t> frame;
            connection_->encodeMethodFrame(frame, id_, m);
            held_.push_back(std::move(frame));
        } else {
            connection_->sendMethod(id_, m);
        }
    } catch (const CodecException& e) {
        throw std::invalid_argument(e.what());
    }
}

void Channel::request(const Method& m, MethodId expected, std::function<void(const Method&)> onReply) {
    if (connection_ == nullptr || state_ == State::Closed || state_ == State::Closing) {
        return;
    }
    // Sent first, queued second: if send() throws, pending_ keeps no entry for a reply that will
    // not come, which would put all later matches out of step.
    send(m);
    pending_.push_back(Pending{expected, std::move(onReply)});
}

void Channel::flushHeld() {
    auto held = std::move(held_);
    held_.clear();
    for (const auto& frame : held) {
        connection_->write(frame);
    }
}

void Channel::queueDeclare(const std::string& queue, const QueueDeclareOptions& options,
                           std::function<void(const QueueDeclareResult&)> onOk) {
    method::QueueDeclare m;
    m.queue = queue;
    m.passive = options.passive;
    m.durable = options.durable;
    m.exclusive = options.exclusive;
    m.autoDelete = options.autoDelete;
    m.arguments = options.arguments;
    // The request takes its place in pending_ even without an onOk, since the broker's reply must
    // still be matched. onMethod() compares the method id before it runs the callback, so std::get
    // finds the type it asks for.
    request(m, {method::QueueDeclareOk::kClassId, method::QueueDeclareOk::kMethodId},
            [onOk = std::move(onOk)](const Method& reply) {
                if (onOk) {
                    const auto& ok = std::get<method::QueueDeclareOk>(reply);
                    onOk(QueueDeclareResult{ok.queue, ok.messageCount, ok.consumerCount});
                }
            });
}

void Channel::queueBind(const std::string& queue, const std::string& exchange, const std::string& routingKey,
                        std::function<void()> onOk, const FieldTable& arguments) {
    method::QueueBind m;
    m.queue = queue;
    m.exchange = exchange;
    m.routingKey = routingKey;
    m.arguments = arguments;
    request(m, {method::QueueBindOk::kClassId, method::QueueBindOk::kMethodId},
            [onOk = std::move(onOk)](const Method&) {
                if (onOk) {
                    onOk();
                }
            });
}

void Channel::queueUnbind(const std::string& queue, const std::string& exchange,
                          const std::string& routingKey, std::function<void()> onOk,
                          const FieldTable& arguments) {
    method::QueueUnbind m;
    m.queue = queue;
    m.exchange = exchange;
    m.routingKey = routingKey;
    m.arguments = arguments;
    request(m, {method::QueueUnbindOk::kClassId, method::QueueUnbindOk::kMethodId},
            [onOk = std::move(onOk)](const Method&) {
                if (onOk) {
                    onOk();
                }
            });
}

void Channel::basicConsume(const std::string& queue, const ConsumeOptions& options,
                           std::function<void(const Delivery&)> onDelivery,
                           std::function<void(const std::string& consumerTag)> onOk) {
    // request() makes the same test but returns silently, so without this one a closed channel
    // would go on collecting handlers in consumersAwaitingTag_.
    if (connection_ == nullptr || state_ == State::Closed || state_ == State::Closing) {
        return;
    }
    method::BasicConsume m;
    m.queue = queue;
    m.consumerTag = options.consumerTag;
    m.noLocal = options.noLocal;
    m.noAck = options.noAck;
    m.exclusive = options.exclusive;
    m.arguments = options.arguments;
    request(m, {method::BasicConsumeOk::kClassId, method::BasicConsumeOk::kMethodId},
            [onOk = std::move(onOk)](const Method& reply) {
                if (onOk) {
                    onOk(std::get<method::BasicConsumeOk>(reply).consumerTag);
                }
            });
    // Queued only after request() has taken the method, so both queues keep the same order: with
    // two consumes waiting, the first consume-ok takes the first handler. If request() throws,
    // neither queue has grown.
    consumersAwaitingTag_.push_back(
        std::make_shared<std::function<void(const Delivery&)>>(std::move(onDelivery)));
}

void Channel::basicCancel(const std::string& consumerTag, std::function<void()> onOk) {
    // The handler stays in consumers_ until cancel-ok arrives, so messages the broker sent before
    // that still reach it.
    request(method::BasicCancel{consumerTag, false},
            {method::BasicCancelOk::kClassId, method::BasicCancelOk::kMethodId},
            [onOk = std::move(onOk)](const Method&) {
                if (onOk) {
                    onOk();
                }
            });
}

void Channel::basicPublish(std::string_view exchange, std::string_view routingKey,
                           const BasicProperties& properties, std::string_view body, bool mandatory,
                           bool immediate) {
    if (connection_ == nullptr || state_ == State::Closed || state_ == State::Closing) {
        return;
    }
    // The frames are built in place, in a new held entry while opening and otherwise in the
    // connection's shared output buffer, whose storage is reused from one message to the next.
    std::vector<std::uint8_t>& out = state_ == State::Opening ? held_.emplace_back() : connection_->out_;
    out.clear();
    try {
        // Method, header and body frames share one buffer and leave in one write, so no other
        // frame can fall between them.
        connection_->encodePublishFrame(out, id_, exchange, routingKey, mandatory, immediate);
        connection_->encodeContent(out, id_, properties, body);
    } catch (const CodecException& e) {
        // encodeContent() can throw after the method frame is already complete, and encodeFrame()
        // undoes only its own frame, so the whole buffer is emptied. While opening, the held entry
        // goes too, or flushHeld() would later write an empty one.
        out.clear();
        if (state_ == State::Opening) {
            held_.pop_back();
        }
        throw std::invalid_argument(e.what());
    }
    if (state_ == State::Open) {
        connection_->write(out);
    }
}

void Channel::close() {
    if (connection_ == nullptr || (state_ != State::Opening && state_ != State::Open)) {
        return;
    }
    // Replies that still arrive for these requests are ignored by onMethod(). The handlers in
    // consumers_ stay until detach(), but finishContent() gives them nothing once the state is
    // Closing.
    pending_.clear();
    held_.clear();
    consumersAwaitingTag_.clear();
    // Goes out directly even while opening, past held_. The open-ok may then arrive after it,
    // which is why onMethod() ignores one in Closing.
    connection_->sendMethod(id_, method::ChannelClose{reply::kSuccess, "Goodbye", 0, 0});
    state_ = State::Closing;
}

std::optional<Channel::Fault> Channel::onMethod(Method& m) {
    // From a deliver or return until the last byte of its body, the channel may receive only
    // content frames.
    if (content_ != Content::None) {
        return Fault{reply::kUnexpectedFrame, unexpected(m, id_) + " while content was expected"};
    }
    if (std::holds_alternative<method::ChannelOpenOk>(m)) {
        if (state_ == State::Closing) {
            return std::nullopt;
        }
        if (state_ != State::Opening) {
            return Fault{reply::kCommandInvalid, unexpected(m, id_)};
        }
        state_ = State::Open;
        // Held frames go out in call order before opened() is raised, so anything its handlers
        // send comes after them.
        flushHeld();
        opened_.emit();
        return std::nullopt;
    }
    if (const auto* close = std::get_if<method::ChannelClose>(&m)) {
        connection_->sendMethod(id_, method::ChannelCloseOk{});
        // Copied out of m, which belongs to the connection, before any handler can free it. A
        // broker close that crosses our own is answered as well and reported as the broker's;
        // detach() then retires the number, so a close-ok still on its way does not raise closed()
        // again.
        const ChannelCloseInfo info{ChannelCloseInfo::Initiator::Broker, close->replyCode, close->replyText,
                                    close->classId, close->methodId};
        detach();
        closed_.emit(info);
        return std::nullopt;
    }
    if (std::holds_alternative<method::ChannelCloseOk>(m)) {
        if (state_ != State::Closing) {
            return Fault{reply::kCommandInvalid, unexpected(m, id_)};
        }
        detach();
        closed_.emit(ChannelCloseInfo{ChannelCloseInfo::Initiator::Client, reply::kSuccess, "Goodbye", 0, 0});
        return std::nullopt;
    }
    if (const auto* flow = std::get_if<method::ChannelFlow>(&m)) {
        connection_->sendMethod(id_, method::ChannelFlowOk{flow->active});
        return std::nullopt;
    }
    if (std::holds_alternative<method::BasicDeliver>(m) || std::holds_alternative<method::BasicReturn>(m)) {
        // Header and body go into delivery_; a handler further up may still read the last one.
        if (delivery_.use_count() > 1) {
            delivery_ = std::make_shared<Delivery>();
        }
        // A returned message is assembled like a delivery so that its frames are consumed in
        // order; finishContent() then drops it.
        content_ = Content::Header;
        contentIsReturn_ = std::holds_alternative<method::BasicReturn>(m);
        if (auto* deliver = std::get_if<method::BasicDeliver>(&m)) {
            Delivery& d = *delivery_;
            std::swap(d.consumerTag, deliver->consumerTag);
            d.deliveryTag = deliver->deliveryTag;
            d.redelivered = deliver->redelivered;
            std::swap(d.exchange, deliver->exchange);
            std::swap(d.routingKey, deliver->routingKey);
        }
        return std::nullopt;
    }
    if (const auto* cancel = std::get_if<method::BasicCancel>(&m)) {
        // A delivery that still names this tag finds no handler and is dropped.
        consumers_.erase(cancel->consumerTag);
        if (!cancel->noWait) {
            connection_->sendMethod(id_, method::BasicCancelOk{cancel->consumerTag});
        }
        return std::nullopt;
    }
    const MethodId id = methodId(m);
    const bool isReply =
        std::holds_alternative<method::QueueDeclareOk>(m) || std::holds_alternative<method::QueueBindOk>(m) ||
        std::holds_alternative<method::QueueUnbindOk>(m) ||
        std::holds_alternative<method::BasicConsumeOk>(m) || std::holds_alternative<method::BasicCancelOk>(m);
    if (!isReply) {
        return Fault{reply::kCommandInvalid, unexpected(m, id_)};
    }
    if (state_ == State::Closing) {
        return std::nullopt;  // answers to requests dropped by close()
    }
    // Replies must come in the order of the requests. After a declare and then a bind, the front
    // entry expects declare-ok, so a bind-ok arriving first is a fault and is not matched with the
    // second entry.
    if (pending_.empty() || pending_.front().expected != id) {
        return Fault{reply::kCommandInvalid, unexpected(m, id_) + " (no such request waiting)"};
    }
    // Taken off the queue before it runs, because the callback may make new requests or destroy
    // the channel and the queue with it.
    auto onReply = std::move(pending_.front().onReply);
    pending_.pop_front();
    if (const auto* ok = std::get_if<method::BasicConsumeOk>(&m)) {
        if (!consumersAwaitingTag_.empty()) {
            // The handler is bound to its tag before onOk runs and before the next frame is read,
            // so a delivery right behind the consume-ok finds it.
            consumers_[ok->consumerTag] = std::move(consumersAwaitingTag_.front());
            consumersAwaitingTag_.pop_front();
        }
    } else if (const auto* cancelOk = std::get_if<method::BasicCancelOk>(&m)) {
        consumers_.erase(cancelOk->consumerTag);
    }
    if (onReply) {
        // The connection's decode storage may go with the connection inside the callback.
        const Method reply = std::move(m);
        onReply(reply);
    }
    return std::nullopt;
}

std::optional<Channel::Fault> Channel::onHeader(std::uint64_t bodySize) {
    if (content_ != Content::Header) {
        return Fault{reply::kUnexpectedFrame, "unexpected content header on channel " + std::to_string(id_)};
    }
    // The announced size is checked before any of the body is stored, so an oversized message is
    // turned down without taking memory for it.
    const std::uint64_t limit = connection_->parameters_.maxBodySize;
    if (bodySize > limit) {
        return Fault{reply::kFrameError, "message body of " + std::to_string(bodySize) +
                                             " bytes exceeds the limit of " + std::to_string(limit)};
    }
    delivery_->body.clear();
    bodyRemaining_ = bodySize;
    // An empty message has no body frames, so it is finished here; waiting for one would make the
    // next method a fault.
    if (bodyRemaining_ == 0) {
        finishContent();
    } else {
        // The header's word is good for at most 1 MiB (1u << 20 bytes) up front. A body of 5 MiB
        // starts with that and grows as its frames arrive.
        delivery_->body.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(bodyRemaining_, 1u << 20)));
        content_ = Content::Body;
    }
    return std::nullopt;
}

std::optional<Channel::Fault> Channel::onBody(std::span<const std::uint8_t> payload) {
    if (content_ != Content::Body) {
        return Fault{reply::kUnexpectedFrame, "unexpected content body on channel " + std::to_string(id_)};
    }
    // With a body size of 10, a first frame of 6 bytes leaves 4, so a second frame of 5 is a fault
    // and none of it is appended.
    if (payload.size() > bodyRemaining_) {
        return Fault{reply::kFrameError,
                     "content body longer than its header says on channel " + std::to_string(id_)};
    }
    delivery_->body.append(reinterpret_cast<const char*>(payload.data()), payload.size());
    bodyRemaining_ -= payload.size();
    if (bodyRemaining_ == 0) {
        finishContent();
    }
    return std::nullopt;
}

void Channel::finishContent() {
    // Reset before the handler runs, since the channel may be gone when it returns.
    content_ = Content::None;
    if (contentIsReturn_ || state_ != State::Open) {
        return;
    }
    const auto it = consumers_.find(delivery_->consumerTag);
    if (it == consumers_.end() || !*it->second) {
        return;
    }
    // The handler may end the channel; what it runs on is held past that.
    const Consumer consumer = it->second;
    const std::shared_ptr<const Delivery> delivery = delivery_;
    (*consumer)(*delivery);
}

void Channel::onConnectionEnded(const ChannelCloseInfo* notify) {
    // Connection::end() has already emptied its channel list, so the pointer is cleared first to
    // keep detach() from calling unregister(). A null notify means the client closed the
    // connection, and closed() stays silent.
    connection_ = nullptr;
    detach();
    if (notify != nullptr) {
        closed_.emit(*notify);
    }
}

}  // namespace qx::amqp
