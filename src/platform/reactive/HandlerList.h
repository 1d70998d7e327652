#pragma once

#include <cstdint>

#include "platform/reactive/Subscription.h"

namespace Platform {

/// The handlers of one stream. It may change while it is walked: a walk visits exactly the handlers that were there
/// at its start and still are, and no handler is freed before the last walk is over.
class HandlerList : public Counted {
public:
    class Node : public Activity {
    private:
        friend HandlerList;

        void OnEnd() final;
        /// Lets go of what the handler holds, once it has ended and no longer runs.
        virtual void Drop() = 0;

        HandlerList* _list = nullptr;
        Node* _previous = nullptr;
        Node* _next = nullptr;
        std::uint64_t _serial = 0;
    };

    class Walk {
    public:
        explicit Walk(HandlerList& list) : _list(&list), _newest(list._serial) { ++list._walks; }
        Walk(const Walk&) = delete;
        ~Walk() {
            if (--_list->_walks == 0 && _list->_hasEnded) _list->Sweep();
        }

        Node* Next() {
            do {
                _current = _current ? _current->_next : _list->_first;
            } while (_current && (_current->HasEnded() || _current->_serial > _newest));
            return _current;
        }

    private:
        Ref<HandlerList> _list;
        std::uint64_t _newest;
        Node* _current = nullptr;
    };

    Subscription Add(Node* node, bool first);
    void EndAll();
    int Count() const { return _count; }

private:
    void Unlink(Node* node);
    void Sweep();

    Node* _first = nullptr;
    Node* _last = nullptr;
    std::uint64_t _serial = 0;
    int _count = 0;
    int _walks = 0;
    bool _hasEnded = false;
};

}  // namespace Platform
