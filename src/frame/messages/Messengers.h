#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/reactive/Stream.h"
#include "records/Namespaces.h"

namespace Game::Common::EventSystem {

namespace Detail {
/// A small number per message type, so that a bus finds a type's handlers by index.
int NextMessageSlot();
template <class Message>
int MessageSlot() {
    static const int slot = NextMessageSlot();
    return slot;
}
}  // namespace Detail

/// Hands messages of one family to their subscribers at once, in subscription order. A message type travels on the
/// bus whose marker it derives from, and is its own key: raising a derived message as its base reaches the base's
/// handlers only. A handler may end its own or others' subscriptions, subscribe more or raise again while it runs; a
/// delivery calls exactly the handlers that were subscribed when it began and still are. Delivering allocates nothing.
template <class Marker>
class Messenger {
public:
    Messenger() = default;
    Messenger(const Messenger&) = delete;
    Messenger& operator=(const Messenger&) = delete;

    /// Subscribes an object's method, which takes the message or nothing. With `highPriority` it goes ahead of those
    /// already there. The same method of the same object is subscribed once: a second call returns an empty
    /// subscription and changes nothing.
    template <class Message, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method,
                                                                              bool highPriority = false) {
        Stream<Message>& stream = StreamOf<Message>();
        if (stream.Has(owner, method)) return {};
        return stream.Subscribe(owner, method, highPriority);
    }

    /// Subscribes a callable, which takes the message or nothing. Callables have no identity, so each call adds one.
    template <class Message, class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) Subscription
        Subscribe(Callback callback, bool highPriority = false) {
        return StreamOf<Message>().Subscribe(std::move(callback), highPriority);
    }

    /// Delivers the message to its type's handlers; an exception from one leaves the delivery at once.
    template <class Message>
    void RaiseEvent(const Message& message = {}) {
        static_assert(std::is_base_of_v<Marker, Message>, "The message does not travel on this bus");
        const auto slot = static_cast<size_t>(Detail::MessageSlot<Message>());
        if (slot >= _channels.size() || !_channels[slot]) return;
        static_cast<Channel<Message>&>(*_channels[slot]).Messages.Emit(message);
    }

    template <class Message>
    int SubscriberCount() const {
        const auto slot = static_cast<size_t>(Detail::MessageSlot<Message>());
        if (slot >= _channels.size() || !_channels[slot]) return 0;
        return static_cast<const Channel<Message>&>(*_channels[slot]).Messages.SubscriberCount();
    }

    /// Over every message type: a bus left as it was found has as many as before.
    int TotalSubscriberCount() const {
        int total = 0;
        for (const auto& channel : _channels) total += channel ? channel->Count() : 0;
        return total;
    }

private:
    struct AnyChannel {
        virtual ~AnyChannel() = default;
        virtual int Count() const = 0;
    };
    template <class Message>
    struct Channel final : AnyChannel {
        int Count() const override { return Messages.SubscriberCount(); }
        Stream<Message> Messages;
    };

    template <class Message>
    Stream<Message>& StreamOf() {
        static_assert(std::is_base_of_v<Marker, Message>, "The message does not travel on this bus");
        const auto slot = static_cast<size_t>(Detail::MessageSlot<Message>());
        if (slot >= _channels.size()) _channels.resize(slot + 1);
        if (!_channels[slot]) _channels[slot] = std::make_unique<Channel<Message>>();
        return static_cast<Channel<Message>&>(*_channels[slot]).Messages;
    }

    std::vector<std::unique_ptr<AnyChannel>> _channels;
};

}  // namespace Game::Common::EventSystem

namespace Game::GameMessages {
/// Messages between the services and rules of the whole run.
struct IGameEvent {};
class GameMessenger : public ::Game::Common::EventSystem::Messenger<IGameEvent> {};
}  // namespace Game::GameMessages

namespace Game::UI::Messenger {
/// Messages between the screens, popups and the rules that open them.
struct IUiEvent {};
class UiMessenger : public ::Game::Common::EventSystem::Messenger<IUiEvent> {};
}  // namespace Game::UI::Messenger

namespace Game::Battle::Messages {
/// Messages of one battle, from its start to its end.
struct IBattleEvent {};
class BattleMessenger : public ::Game::Common::EventSystem::Messenger<IBattleEvent> {};
}  // namespace Game::Battle::Messages

namespace Game::BattleUnit {
/// Messages about one unit: the hero, a shadow ally or an enemy.
struct IUnitEvent {};
class UnitMessenger : public ::Game::Common::EventSystem::Messenger<IUnitEvent> {};
}  // namespace Game::BattleUnit

namespace Game::Battle::Weapons {
/// Messages between a weapon's view and the additions on its object.
struct IWeaponViewEvent {};
class WeaponViewMessenger : public ::Game::Common::EventSystem::Messenger<IWeaponViewEvent> {};
}  // namespace Game::Battle::Weapons
