/*
 * Runs an editable text and a button that opens a list of choices. Type applies a batch of
 * keystrokes to a copy of the text, stores it, tells listeners and has Show bring label,
 * placeholder and caret up to date; OnFrame just blinks the caret. The drop-down builds its rows
 * on opening, moves the list under the canvas root while open and returns it on closing. _open and
 * _lifted record the state of the list, and the teardown methods go by them.
 */
#include "platform/canvas/TextField.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Layout.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/text/RichText.h"

namespace Platform {
namespace {

/// The start of the character before `at`.
std::size_t PreviousStart(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    // Steps back over UTF-8 continuation bytes, whose top bits are 10: from the end of a two-byte
    // character at the start of the text it passes 1 and stops at 0.
    do --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

std::size_t NextStart(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    NextCharacter(text, at);
    return at;
}

std::size_t CountCharacters(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) NextCharacter(text, at);
    return count;
}

}  // namespace

void TextField::OnCreate() {
    // What the player types is shown as typed, tags and all.
    if (_label) _label->SetMarkup(false);
    _caret = _text.size();
    Show();
}

void TextField::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    // The caret counts bytes, and a shorter text would leave it past the end.
    _caret = std::min(_caret, _text.size());
    Show();
    _changed.Emit(_text);
}

void TextField::OnPress(const Pointer&) {}

void TextField::OnRelease(const Pointer&, bool inside, bool cancelled) {
    if (inside && !cancelled) GetWorld().Get<CanvasSystem>().Focus(this);
}

void TextField::SetFocused(bool focused) {
    _focused = focused;
    _caret = _text.size();
    _blink = 0;
    Show();
}

void TextField::Type(const Input& input) {
    // Works on copies, so that a batch of several keystrokes tells the listeners once, and not at
    // all if the text ends as it was.
    std::string text = _text;
    std::size_t caret = std::min(_caret, text.size());
    bool entered = false;
    for (const Keystroke& stroke : input.Keystrokes()) {
        if (!stroke.Pressed) {
            std::string typed;
            for (const char byte : stroke.Text) {
                if (byte != '\n' && byte != '\r') typed += byte;
            }
            if (_limit > 0) {
                // Counted in characters, not bytes: with a limit of 10 and 8 there, typing 5 at
                // once keeps the first 2, cut at a character's end. A limit of 0 means none.
                std::size_t room =
                    _limit > static_cast<int>(CountCharacters(text)) ? _limit - CountCharacters(text) : 0;
                std::size_t end = 0;
                for (; end < typed.size() && room > 0; --room) NextCharacter(typed, end);
                typed.resize(end);
            }
            text.insert(caret, typed);
            caret += typed.size();
            continue;
        }
        switch (*stroke.Pressed) {
            case Key::Backspace:
                if (caret > 0) {
                    const std::size_t start = PreviousStart(text, caret);
                    text.erase(start, caret - start);
                    caret = start;
                }
                break;
            case Key::Delete:
                if (caret < text.size()) text.erase(caret, NextStart(text, caret) - caret);
                break;
            case Key::Left: caret = PreviousStart(text, caret); break;
            case Key::Right: caret = NextStart(text, caret); break;
            case Key::Home: caret = 0; break;
            case Key::End: caret = text.size(); break;
            case Key::Enter: entered = true; break;
            default: break;
        }
    }
    const bool moved = caret != _caret;
    // Stored before the emit, so that a listener that calls SetText has the new caret clamped to
    // its text.
    _caret = caret;
    if (text != _text) {
        _text = std::move(text);
        _changed.Emit(_text);
    }
    // Restarts the blink in its visible half, so the caret can be seen while it moves.
    if (moved) _blink = 0;
    Show();
    // Focus is given up last, when the whole batch has been applied and shown, keys after Enter
    // included.
    if (entered) GetWorld().Get<CanvasSystem>().Focus(nullptr);
}

void TextField::Show() {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);
    if (!_caretMark || !_label) return;
    _caretMark->GetObject().SetActive(_focused && _blink < 0.5f);
    if (!_focused) return;
    // The caret stands after the text before it; the label is set from the left.
    const float before =
        _label->MeasureText(GetWorld().Get<CanvasSystem>(), std::string_view(_text).substr(0, _caret)).x;
    _caretMark->SetAnchor({0, 0.5f});
    _caretMark->SetPosition({before + 2, 0});
}

void TextField::OnFrame() {
    if (!_focused) return;
    _blink += Clock().RealDelta();
    // One cycle lasts a second: the caret shows below 0.5 and hides from there on.
    if (_blink >= 1) _blink -= 1;
    if (_caretMark) _caretMark->GetObject().SetActive(_blink < 0.5f);
}

void DropDown::OnCreate() {
    Button::OnCreate();
    if (_list) _listParent = _list->Parent();
    // The upper bound is held at 0 or more, since std::clamp needs it not to lie below the lower
    // one, even with no options.
    _selected.Set(std::clamp(_chosen, 0, std::max(0, static_cast<int>(_options.size()) - 1)));
    ShowCaption();
    Own(Clicked().Subscribe([this] { SetOpen(!_open); }));
}

void DropDown::OnDisable() {
    Button::OnDisable();
    // A list left open would stay on the screen when its screen goes. It is only hidden here, where the hierarchy is
    // being walked, and goes back to its place at the next opening or with the drop-down.
    if (_open) {
        // _lifted keeps its value here, because a lifted list still lies under the root and
        // OnDestroy has to know.
        _open = false;
        _list->SetActive(false);
        GetWorld().Get<CanvasSystem>().OpenDropDown(nullptr);
    }
}

void DropDown::OnDestroy() {
    // A list that lies under the canvas's root goes with the drop-down all the same.
    if (_list && _lifted) _list->Destroy();
}

void DropDown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    for (Object* row : _rows) row->Destroy();
    _rows.clear();
    _rowClicks.Clear();
    // A choice past the new end moves to the last option: 7 becomes 2 among 3. With no options
    // Select refuses 0, so ShowCaption is called separately to clear the old caption.
    Select(std::min(_selected.Value(), std::max(0, static_cast<int>(_options.size()) - 1)));
    ShowCaption();
}

void DropDown::Select(int index) {
    if (index < 0 || index >= static_cast<int>(_options.size())) return;
    _chosen = index;
    _selected.Set(index);
    ShowCaption();
}

void DropDown::ShowCaption() {
    if (_caption) _caption->SetText(_chosen < static_cast<int>(_options.size()) ? _options[_chosen] : "");
}

void DropDown::MakeRows() {
    if (!_content || !_row || _rows.size() == _options.size()) return;
    World& world = GetWorld();
    // Starts after the rows that exist, so only missing ones are spawned; each click handler keeps
    // its own copy of index.
    for (std::size_t index = _rows.size(); index < _options.size(); ++index) {
        Object& row = world.Spawn(_row.Address, {.Parent = _content});
        _rows.push_back(&row);
        if (Label* label = row.FindBelow<Label>()) label->SetText(_options[index]);
        if (Button* button = row.Find<Button>()) {
            _rowClicks += (button->Clicked().Subscribe([this, index] {
                Select(static_cast<int>(index));
                SetOpen(false);
            }));
        }
    }
}

void DropDown::SetOpen(bool open) {
    if (!_list || open == _open) return;
    _open = open;
    CanvasSystem& canvas = GetWorld().Get<CanvasSystem>();
    if (open) {
        MakeRows();
        for (std::size_t index = 0; index < _rows.size(); ++index) {
            if (Label* label = _rows[index]->FindBelow<Label>()) label->SetText(_options[index]);
        }
        // Lifted to the top of its canvas, so that nothing drawn later covers it, and hung under the button.
        const Rect own = GetObject().Get<Element>().ScreenRect();
        if (Object* root = canvas.CanvasRootOf(GetObject())) {
            _list->SetParent(root, Keep::LocalPose);
            _lifted = true;
        }
        _list->SetActive(true);
        // The rows may be new and the list was hidden, so the layout runs before its height is
        // read below.
        canvas.LayOut();
        if (Element* element = _list->Find<Element>()) {
            // Where there is no room below, it opens upwards.
            const bool below = own.Y >= element->Size().y;
            element->SetPivot({0.5f, below ? 1.0f : 0.0f});
            element->PlaceAt({own.Center().x, below ? own.Y : own.Max().y});
        }
        canvas.OpenDropDown(this);
    } else {
        _list->SetActive(false);
        _list->SetParent(_listParent, Keep::LocalPose);
        _lifted = false;
        canvas.OpenDropDown(nullptr);
    }
}

}  // namespace Platform
