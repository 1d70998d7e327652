/*
 * Keeps handlers in a doubly linked list that holds a reference to each. A handler that ends while
 * a walk is under way stays linked until the last walk is over and sweeps it out, so no walk loses
 * its place.
 */
#include "platform/reactive/HandlerList.h"

namespace Platform {

void HandlerList::Node::OnEnd() {
    if (!_list) return;
    --_list->_count;
    if (_list->_walks > 0) {
        _list->_hasEnded = true;
    } else {
        _list->Unlink(this);
    }
}

Subscription HandlerList::Add(Node* node, bool first) {
    node->Retain();
    node->_list = this;
    node->_serial = ++_serial;
    node->_previous = first ? nullptr : _last;
    node->_next = first ? _first : nullptr;
    (node->_previous ? node->_previous->_next : _first) = node;
    (node->_next ? node->_next->_previous : _last) = node;
    ++_count;
    return Subscription(node);
}

void HandlerList::EndAll() {
    Walk walk(*this);
    while (Node* node = walk.Next()) node->End();
}

void HandlerList::Unlink(Node* node) {
    (node->_previous ? node->_previous->_next : _first) = node->_next;
    (node->_next ? node->_next->_previous : _last) = node->_previous;
    node->_list = nullptr;
    // Drop has to come before Release, which may free the node.
    node->Drop();
    node->Release();
}

void HandlerList::Sweep() {
    // Counts as a walk, because dropping a handler may end others.
    ++_walks;
    // The flag is cleared before each pass, so a handler that ends because another is dropped
    // brings on one more pass.
    while (std::exchange(_hasEnded, false)) {
        for (Node* node = _first; node;) {
            Node* current = std::exchange(node, node->_next);
            if (current->HasEnded()) Unlink(current);
        }
    }
    --_walks;
}

}  // namespace Platform
