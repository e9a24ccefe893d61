#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pelvorn {

/// A listener's handle: the listener is called for as long as the handle is kept. It may outlive its signal.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<bool> connected) : connected_(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            connected_ = std::move(other.connected_);
        }
        return *this;
    }
    ~Connection() { disconnect(); }

    void disconnect() {
        if (const auto connected = connected_.lock()) {
            *connected = false;
        }
        connected_.reset();
    }
    bool isConnected() const { return !connected_.expired(); }

private:
    std::weak_ptr<bool> connected_;
};

/// Calls its listeners in the order they connected, without allocating. A listener may disconnect any listener or
/// destroy the signal; one that connects during an emission is first called by the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    Connection connect(Listener listener) {
        if (!state_) {
            state_ = std::make_shared<State>();
        }
        state_->sweep();
        const auto& slot = state_->slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Connection(std::shared_ptr<bool>(slot, &slot->connected));
    }

    void disconnectAll() {
        if (state_) {
            for (const auto& slot : state_->slots) {
                slot->connected = false;
            }
            state_.reset();
        }
    }

    void emit(Args... args) const {
        emitUntil([] { return false; }, args...);
    }

    /// Stops before the first listener at which `stopped()` holds.
    template <class Predicate>
    void emitUntil(const Predicate& stopped, Args... args) const {
        if (!state_) {
            return;
        }
        const Emission emission(state_);
        const auto& slots = emission.state->slots;
        for (std::size_t i = 0, count = slots.size(); i < count && !stopped(); ++i) {
            if (const Slot& slot = *slots[i]; slot.connected) {
                slot.listener(args...);
            }
        }
    }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        int emissions = 0;

        void sweep() {
            if (emissions == 0) {
                std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
            }
        }
    };

    /// Keeps the listeners alive and in place while they are being called.
    struct Emission {
        std::shared_ptr<State> state;

        explicit Emission(std::shared_ptr<State> emitting) : state(std::move(emitting)) { ++state->emissions; }
        Emission(const Emission&) = delete;
        ~Emission() {
            --state->emissions;
            state->sweep();
        }
    };

    std::shared_ptr<State> state_;
};

} // namespace pelvorn
