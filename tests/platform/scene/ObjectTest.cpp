/*
 * Checks how objects are built from JSON, called back over their lifetime, and moved between
 * parents. Witness components append a line to a shared journal at each callback, and the tests
 * take the journal and compare the exact order. The fixture registers the component types and
 * supplies a lamp template before any test spawns JSON that names them. Other tests compare
 * resolved fields and poses with worked values, or match the place named in a DataError.
 */
#include <gmock/gmock.h>

#include "platform/scene/Installer.h"
#include "support/platform/TestWorld.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

class Witness : public Component {
public:
    // Keeps the address of the shared journal. This must run before any other callback, since Note
    // dereferences the pointer unchecked.
    void Construct(Journal& journal) {
        _journal = &journal;
        Note("inject");
    }

    FIELDS(Witness, (Component));

protected:
    void Note(std::string_view what) { _journal->push_back(fmt::format("{} {}", what, GetObject().Name())); }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal* _journal = nullptr;
};

class NumberedWitness : public Witness {
public:
    // Runs after Witness::Construct, which sets the journal that Note needs, so "inject Unit"
    // precedes "number 2 Unit". The number comes from the nearest scope that holds an int.
    void Construct(int number) { Note(fmt::format("number {}", number)); }
};

class NumberInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override { scope.Keep<int>(_number); }

private:
    // Filled from the JSON key "number", without the underscore.
    int _number = 0;
    FIELDS(NumberInstaller, (Installer), _number);
};

// The values are separate bits, so "Dim|Warm" reads as 1 | 2 = 3.
enum class Glow { Dim = 1, Warm = 2 };
ENUM_NAMES(Glow, Dim, Warm);

struct Lamp : Component {
    Object* Bulb = nullptr;
    Handle<Lamp> Twin;
    Glow Mode = Glow::Dim;
    Color Tint;
    float Watts = 40;
    TemplateRef Spark;
    FIELDS(Lamp, (Component), Bulb, Twin, Mode, Tint, Watts, Spark);
};

class Objects : public testing::Test {
protected:
    Objects() {
        world.Types().Add<Witness, NumberedWitness, NumberInstaller, Lamp>();
        world.ProjectScope().Share(journal);
        // The "watts" parameter defaults to null, which leaves Lamp's own 40 in place, while
        // "tint" has a real default. Bulb sits 3 above Pole, the height that the position checks
        // build on.
        world.GetAssets().Provide("templates/street/Lamp.json", R"({
            "parameters": {"watts": null, "tint": "#f00"},
            "components": {"Lamp": {"Bulb": "Bulb", "Watts": "$watts", "Tint": "$tint"}},
            "children": [{"name": "Pole", "children": [{"name": "Bulb", "position": [0, 3, 0]}]}, {"name": "Sign"}]})");
    }

    // Returns the entries so far and empties the journal, so each check sees just what happened
    // since the last one.
    Journal Taken() { return std::exchange(journal, {}); }

    // Declared before the world and so destroyed after it: a callback during the world's teardown
    // still has a journal to write to.
    Journal journal;
    Testing::TestWorld world;
};

TEST_F(Objects, AreBuiltWholeThenInjectedThenCreatedThenEnabled) {
    Object& top = world.SpawnJson(R"({"name": "A", "components": {"Witness": {}}, "children": [
        {"name": "Off", "active": false, "components": {"Witness": {}}}, {"name": "B", "components": {"Witness": {}}}]})");
    // Injection covers the whole tree, the inactive Off included, before the first create. Off
    // gets neither create nor enable until it becomes active.
    EXPECT_THAT(Taken(),
                ElementsAre("inject A", "inject Off", "inject B", "create A", "create B", "enable A", "enable B"));
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("first A", "first B", "frame A", "frame B"));
    EXPECT_EQ(world.FindAll<Witness>().size(), 2);

    top.SetActive(false);
    // Neither this nor the next change is journalled: Off still has an inactive parent, and B's
    // witness is already disabled through that parent.
    top.FindNamed("Off")->SetActive(true);
    top.FindNamed("B")->Get<Witness>().SetEnabled(false);
    world.RunFrames();
    EXPECT_THAT(Taken(), ElementsAre("disable A", "disable B"));
    top.SetActive(true);
    world.RunFrames();
    // Off catches up on its create and first frame. A is enabled again without repeating either,
    // and B stays silent because its own enabled flag is off.
    EXPECT_THAT(Taken(), ElementsAre("create Off", "enable A", "enable Off", "first Off", "frame A", "frame Off"));
}

TEST_F(Objects, GetTheNearestScopeAndTheOldSceneGoesBeforeTheNewIsInjected) {
    world.LoadSceneJson(R"({"name": "Old", "components": {"Witness": {}}})");
    // Parented to the root and not to the scene, so the handle must still be set after the scene
    // changes.
    const Handle<Object> lasting = &world.NewObject("Lasting", &world.Root());
    world.GetAssets().Provide("scenes/New.json", R"({"components": {"NumberInstaller": {"number": 1}}, "children": [
        {"name": "Unit", "active": false, "components": {"NumberedWitness": {}, "NumberInstaller": {"number": 2}}},
        {"name": "Prop", "active": false, "components": {"NumberedWitness": {}}}]})");
    // Drops the entries written while Old was spawned.
    Taken();

    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_TRUE(world.LoadScene("New"));
    // LoadScene has accepted the scene, but the switch waits for the next frame, so nothing is
    // journalled yet.
    EXPECT_THAT(Taken(), ElementsAre());
    world.RunFrames();
    // Unit takes 2 from its own installer, and Prop falls back to the scene's 1. Both are
    // inactive, so no create follows.
    EXPECT_THAT(Taken(), ElementsAre("disable Old", "destroy Old", "inject Unit", "number 2 Unit", "inject Prop",
                                     "number 1 Prop"));
    EXPECT_EQ(world.SceneName(), "New");
    EXPECT_TRUE(lasting);
}

TEST_F(Objects, ComeFromTemplatesThatExtendPlaceAndOverride) {
    // A copy lists its position, then optionally a turn in degrees and a scale. In Big, the child
    // "Pole" changes the template's Pole, "Nest" is added, and the null override removes "Sign".
    Object& street = world.SpawnJson(R"({"layer": "Enemy", "children": [
        {"extends": "Lamp", "copies": [[1, 0, 0], [5, 0, 0, 90, 2]]},
        {"name": "Big", "extends": "Lamp", "with": {"watts": 100, "tint": "#00ff00/0.5"},
         "components": {"Lamp": {"Mode": "Dim|Warm", "Twin": "Lamp"}},
         "children": [{"name": "Pole", "scale": 2}, {"name": "Nest"}],
         "overrides": {"Pole/Bulb": {"position": [0, 4, 0]}, "Sign": null}}]})");

    const std::vector<Lamp*> lamps = street.FindAllBelow<Lamp>();
    ASSERT_EQ(lamps.size(), 3);
    EXPECT_EQ(lamps[0]->Bulb->Position(), Vec3(1, 3, 0));
    // The second copy has scale 2, so its bulb hangs at 3 * 2 = 6.
    EXPECT_NEAR(Distance(lamps[1]->Bulb->Position(), Vec3(5, 6, 0)), 0, 1e-5);
    EXPECT_NEAR(Distance(lamps[1]->GetObject().Forward(), WorldRight), 0, 1e-5);
    EXPECT_EQ(lamps[0]->Watts, 40);
    EXPECT_EQ(lamps[0]->Bulb->Layer(), world.GetAssets().Layer("Enemy"));

    const Lamp& big = *lamps[2];
    // The override lifts the bulb to 4 and Pole's scale of 2 doubles that to 8.
    EXPECT_EQ(big.Bulb->Position(), Vec3(0, 8, 0));
    EXPECT_EQ(big.Watts, 100);
    EXPECT_EQ(big.Tint, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(static_cast<int>(big.Mode), 3);
    // The path "Lamp" is resolved outside Big, to the first copy.
    EXPECT_EQ(big.Twin, lamps[0]);
    EXPECT_EQ(big.GetObject().ChildCount(), 2);
    EXPECT_EQ(big.GetObject().FindNamed("Sign"), nullptr);
}

TEST_F(Objects, FromAMalformedAssetAreRefusedByFileAndPlace) {
    // Wraps the given fields in a Lamp on a child named Post. A named child appears in the message
    // as children[Post], an unnamed one by its index.
    const auto inLamp = [](std::string fields) {
        return R"({"children": [{"name": "Post", "components": {"Lamp": {)" + fields + "}}}]}";
    };
    // Order matters: the case that extends "Fixture9" must stay ninth, because the file name is
    // numbered by position in this list.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": }", "parse error at line 2"},
        {R"({"postion": [0, 0, 0]})", "postion: unknown key"},
        {R"({"position": [0, 0]})", "position: expected 3 numbers"},
        {R"({"layer": "Sky"})", "layer: unknown layer"},
        {R"({"components": {"Lump": {}}})", "components.Lump: unknown type"},
        {R"({"extends": "Nothing"})", "extends: no \"Nothing\""},
        {R"({"extends": "Lamp", "with": {"volts": 1}})", "with.volts: templates/street/Lamp.json has no such"},
        {R"({"extends": "Lamp", "overrides": {"Roof": {}}})", "overrides.Roof: no object"},
        {R"({"children": [{"extends": "Fixture9"}]})", "children[0]: templates/Fixture9.json extends itself"},
        {inLamp(R"("Volts": 1)"), "children[Post].components.Lamp.Volts: unknown field"},
        {inLamp(R"("Watts": "many")"), "children[Post].components.Lamp.Watts: expected a number"},
        {inLamp(R"("Mode": "Cold")"), "children[Post].components.Lamp.Mode: \"Cold\" is none of Dim Warm"},
        {inLamp(R"("Tint": "#12")"), "children[Post].components.Lamp.Tint: \"#12\" is neither"},
        {inLamp(R"("Bulb": "Gone")"), "children[Post].components.Lamp.Bulb: no object"},
        {inLamp(R"("Twin": "..")"), "children[Post].components.Lamp.Twin: \"..\" has no Lamp"},
        {inLamp(R"("Spark": "Gone")"), "children[Post].components.Lamp.Spark: no template"},
    };
    int number = 0;
    for (const auto& [json, problem] : cases) {
        const std::string expected = fmt::format("templates/Fixture{}.json: {}", ++number, problem);
        EXPECT_THAT([&] { world.SpawnJson(json); }, testing::ThrowsMessage<DataError>(HasSubstr(expected)));
    }
    // A refused asset leaves no half-built object in the scene.
    EXPECT_EQ(world.SceneRoot().ChildCount(), 0);
}

TEST_F(Objects, KeepTheirPoseAcrossParents) {
    Object& cart = world.SpawnJson(R"({"position": [10, 0, 0], "rotation": 90, "scale": 2})");
    Object& crate = world.NewObject("Crate");
    crate.SetPosition({12, 0, 0});
    crate.SetParent(&cart);
    // The crate is 2 to the cart's right in world space. Dividing by the scale of 2 and undoing
    // the 90 degree turn gives (0, 0, 1).
    EXPECT_NEAR(Distance(crate.LocalPosition(), Vec3(0, 0, 1)), 0, 1e-5);
    EXPECT_NEAR(Angle(crate.Rotation(), NoRotation), 0, 1e-3);

    const unsigned revision = crate.Revision();
    cart.SetLocalRotation(NoRotation);
    // With the turn gone, the local (0, 0, 1) counts double along z: 10 + 0, 0, 0 + 2.
    EXPECT_NEAR(Distance(crate.Position(), Vec3(10, 0, 2)), 0, 1e-5);
    // Turning the parent must change the child's revision too, although the child itself was not
    // touched.
    EXPECT_NE(crate.Revision(), revision);

    const Vec3 angles(20, -130, 45);
    EXPECT_NEAR(Distance(EulerAngles(EulerRotation(angles)), angles), 0, 1e-3);
}

}  // namespace
}  // namespace Platform
