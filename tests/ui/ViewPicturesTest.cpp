/*
 * Popups, a toast, the settings and a notice are shown one after another over a backdrop and
 * written out as pictures for a person to look at. Only two things are judged by the test itself:
 * the draw calls of one frame with the prompt open, and that the log holds no problems at the end.
 * Between pictures all views are hidden and time is run on, so that one does not linger in the
 * next.
 */
#include <gmock/gmock.h>

#include "app/ProjectInstaller.h"
#include "frame/views/ViewService.h"
#include "platform/assets/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Gl.h"
#include "platform/window/Bitmap.h"
#include "platform/window/Window.h"
#include "support/game/PassedTutorial.h"
#include "support/platform/PictureFolder.h"
#include "support/platform/TestWorld.h"
#include "ui/popups/Popups.h"

namespace Game {
namespace {

/// Each view as a player sees it, over the title screen, drawn without a display at half the screen's size.
class ViewPictures : public testing::Test {
protected:
    bool Compose() {
        world.GetAssets().Provide("scenes/TestBackdrop.json", R"({"children": [
            {"name": "Backdrop", "components": {"Canvas": {}, "Element": {}}, "children": [
              {"name": "Art", "components": {"Element": {"anchorMin": 0, "anchorMax": 1, "size": 0},
                                             "Image": {"sprite": "title_art"}}}]},
            {"name": "Screen", "extends": "ViewLayers"}]})");
        ::Testing::SetTutorialAside(world);
        Installers::ComposeProject(world, {});
        world.LoadSceneNow("TestBackdrop");
        return true;
    }

    /// Writes the picture as it stands and says where.
    std::string Picture(const std::string& name) {
        // Draws again on each call, so the capture shows the world as it is now and not the frame
        // of an earlier picture.
        renderer.Draw(pixels);
        const std::string file = pictures.Write(renderer.Capture(), name).string();
        // Puts the path into the test's report under the picture's name, which is why each name
        // should be used once in a test.
        RecordProperty(name, file);
        return file;
    }

    // Comes first because the window's size is read from it. The window in turn stands before the
    // renderer, and Compose before the service reference, as members are built in this order.
    const glm::ivec2 pixels{540, 1169};
    Window window{{.Title = "Views", .Size = pixels, .Offscreen = true}};
    Testing::TestWorld world;
    bool composed = Compose();
    Renderer renderer{world};
    Testing::PictureFolder pictures;
    ViewService& views = world.ProjectScope().Get<ViewService>();
};

TEST_F(ViewPictures, PopupsNoticesAndSettings) {
    views.ShowView<PromptPopupView>(
        PromptPopupViewData("Are You Sure?", "When you exit the game, you will lose your current loot", [] {}));
    // A tenth of a second catches the prompt while it is still appearing; the picture after the
    // next half second shows it at rest.
    world.RunSeconds(0.1f);
    Picture("PromptRising");
    world.RunSeconds(0.5f);
    Picture("Prompt");
    // The counter keeps adding up, so the cost of a single frame is the difference taken around
    // one Draw.
    const long long before = Gl::Drawn().DrawCalls;
    renderer.Draw(pixels);
    // The popup over the picture behind it stays within a few batches.
    EXPECT_LE(Gl::Drawn().DrawCalls - before, 8);
    RecordProperty("promptDrawCalls", static_cast<int>(Gl::Drawn().DrawCalls - before));
    views.HideAllViews();
    world.RunSeconds(0.5f);

    views.ShowView<InfoPopupView>(InfoPopupViewData(
        "User Agreement",
        "By playing you agree that the frontier is dangerous.\n\nSaves stay on this device unless a server is set.\n\n"
        "Energy restores over time; missions cost energy to start.",
        1));
    world.RunSeconds(0.3f);
    TextMessageView* toast = views.GetPooledView<TextMessageView>();
    toast->Set("Get enough hero cards");
    toast->SetParent(views.GetHolder("popup"));
    world.RunSeconds(0.5f);
    Picture("InfoWithToast");
    views.HideAllViews();
    // Longer than the other waits, because the toast goes by its own time and must be gone as well
    // before the settings are pictured.
    world.RunSeconds(3);

    views.ShowView<SettingsView>();
    world.RunSeconds(0.6f);
    Picture("Settings");
    views.HideAllViews();
    world.RunSeconds(0.5f);

    FullScreenTextMessageData notice;
    notice.Body = "暂无广告";
    views.ShowView<FullScreenTextMessageView>(notice);
    world.RunSeconds(0.6f);
    Picture("Notice");
    // Checked last so that it covers every view shown above.
    EXPECT_TRUE(world.Logs.TakeProblems().empty());
}

}  // namespace
}  // namespace Game
