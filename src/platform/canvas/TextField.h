#pragma once

#include <string>

#include "platform/assets/Asset.h"
#include "platform/canvas/Controls.h"
#include "platform/canvas/Label.h"

namespace Platform {

class Input;

/// A line of text that the player types into. A tap gives it the focus and a tap elsewhere takes it away; while it
/// has the focus it takes typing, Backspace, Delete, Home, End and the arrows, and Enter lets it go.
class TextField : public Touchable {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    const Stream<std::string>& Changed() const { return _changed; }
    bool IsFocused() const { return _focused; }
    /// Where the caret stands, in bytes of the text.
    std::size_t Caret() const { return _caret; }

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside, bool cancelled) override;
    /// The canvas gives and takes the focus.
    void SetFocused(bool focused);
    /// The canvas hands it this frame's typing while it has the focus.
    void Type(const Input& input);

    FIELDS(TextField, (Touchable), _label, _placeholder, _caretMark, _limit, _text);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Show();

    Label* _label = nullptr;
    /// Shown while the text is empty.
    Object* _placeholder = nullptr;
    /// Blinks at the caret while it has the focus.
    Element* _caretMark = nullptr;
    /// The most characters that it takes; 0 for any number.
    int _limit = 0;
    std::string _text;
    std::size_t _caret = 0;
    bool _focused = false;
    float _blink = 0;
    Stream<std::string> _changed;
};

/// A button that opens a list of choices under it; a tap on one picks it and closes the list, a tap elsewhere only
/// closes it. `caption` shows the choice; the list's rows are copies of the template `row`, made in `content`.
class DropDown : public Button {
public:
    const Property<int>& Selected() const { return _selected; }
    void Select(int index);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    bool IsOpen() const { return _open; }
    Object* List() const { return _list; }
    void SetOpen(bool open);

    FIELDS(DropDown, (Button), _caption, _list, _content, _row, _options, _chosen);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void MakeRows();
    void ShowCaption();

    Label* _caption = nullptr;
    /// The panel that opens, inactive at first.
    Object* _list = nullptr;
    /// Where rows go, inside the panel.
    Object* _content = nullptr;
    /// The template of a row: a button with a label on it or below it.
    TemplateRef _row;
    std::vector<std::string> _options;
    int _chosen = 0;
    Property<int> _selected{0};
    bool _open = false;
    std::vector<Object*> _rows;
    Object* _listParent = nullptr;
    /// Whether the list lies under the canvas's root rather than under its own parent.
    bool _lifted = false;
    Subscriptions _rowClicks;
};

}  // namespace Platform
