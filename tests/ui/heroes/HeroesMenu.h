#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "records/Enums.h"
#include "support/platform/TestWorld.h"

namespace Game::UI::Views {
class HeroesViewPanel;
class ItemsViewPanel;
class HeroItemView;
}  // namespace Game::UI::Views

namespace Game::Testing {

/// The text of the label at that path below the root.
std::string TextOf(Platform::Object& root, std::string_view path);
bool IsActive(Platform::Object& root, std::string_view path);

/// The game as the program starts it, past the tutorial, on the heroes tab of the menu, played by taps on the
/// centres of what the player sees. A data folder, when given, outlives it for restarts.
class HeroesMenu {
public:
    explicit HeroesMenu(const std::filesystem::path& folder = {});

    template <class T>
    T& Get() {
        return World.ProjectScope().Get<T>();
    }
    /// A finger down on the centre of the object's rectangle and up again a frame later; fails when the object is
    /// not the topmost thing there that takes the touch.
    void Tap(Platform::Object& target);
    /// The same for an object of the heroes screen, by its path there.
    void TapScreen(std::string_view path);
    Platform::Object& Screen(std::string_view path);
    /// The active view of that class, if any.
    template <class View>
    View* Shown() {
        for (View* view : World.FindAll<View>()) {
            if (view->GetObject().IsActive()) return view;
        }
        return nullptr;
    }
    ::Game::UI::Views::HeroesViewPanel& Panel();
    ::Game::UI::Views::ItemsViewPanel& Items();
    ::Game::UI::Views::HeroItemView& CardOf(std::string_view itemId);
    int Held(CurrencyType type);
    /// A weapon item of that record, new in the inventory; its id.
    std::string AddItem(std::string_view configId);

    ::Testing::TestWorld World;
};

}  // namespace Game::Testing
