/*
 * Turns an asset as written into a full tree, with parameters filled in and the assets it extends
 * worked in. Expand opens one file, settles its arguments and hands the tree to Apply, which calls
 * Expand again for a base and itself, through ApplyChildren and ApplyOverride, for nested objects.
 * Later layers win: first the base, then the node's own keys, then its children, then its
 * overrides. The stack of trees being expanded is shared by the whole recursion and catches
 * cycles.
 */
#include "platform/assets/Inheritance.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/assets/Assets.h"

namespace Platform {
namespace {

// Files in these folders describe objects and get parameters, children and overrides; elsewhere
// such keys are plain data.
bool HoldsObjects(std::string_view folder) {
    return folder == TemplateFolder || folder == SceneFolder || folder == ModelFolder;
}

void Substitute(Json& value, const Json& arguments) {
    if (value.Text().starts_with('$')) {
        // The argument replaces the whole value and keeps its kind: "$size" with an argument of 3
        // becomes the number 3. A name that is no parameter stays as text.
        if (const Json* argument = arguments.Find(std::string_view(value.Text()).substr(1))) value = *argument;
        return;
    }
    // Runs backwards because removing a key moves the later items down, which leaves the indexes
    // still to come intact.
    for (size_t index = value.Size(); index-- > 0;) {
        Json& item = value.Items()[index];
        const bool wasParameter = item.IsText();
        Substitute(item, arguments);
        // A parameter left at null takes its key away, so that the field keeps its default.
        if (wasParameter && item.IsNull() && value.IsObject()) value.Remove(std::string(value.Keys()[index]));
    }
}

/// A child's place in its parent's list.
struct Place {
    // Null when no such descendant was found.
    Json* Siblings = nullptr;
    size_t Index = 0;

    Json& Node() const { return Siblings->Items()[Index]; }
};

// Searches depth first, a child before what is below it and that before the next sibling; the
// first match wins. The node itself is not considered.
Place FindDescendant(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    for (size_t index = 0; children && index < children->Size(); ++index) {
        Json& child = children->Items()[index];
        if (child.Get("name").Text() == name) return {children, index};
        if (const Place below = FindDescendant(child, name); below.Siblings) return below;
    }
    return {};
}

}  // namespace

Json Inheritance::Expand(std::string_view folder, std::string_view address, const Reader* user) {
    const Source source = _open(folder, address);
    if (!source.Tree.IsObject()) return source.Tree;
    // If A extends B and B extends A, A is still on the stack when it is reached again. The
    // outermost call has no user and starts with an empty stack.
    if (user && std::ranges::count(_expanding, &source.Tree) > 0) user->Fail(source.File + " extends itself");

    // The declared values are defaults: with "size": 1 in the file, a user's "with" of "size": 3
    // gives 3. Names that the file does not declare are refused.
    Json arguments = source.Tree.Get("parameters");
    if (user && user->Has("with")) {
        const Reader with = user->At("with");
        for (size_t index = 0; index < with.ObjectSize(); ++index) {
            const Reader argument = with.At(index);
            if (!arguments.Find(argument.Key())) argument.Fail(source.File + " has no such parameter");
            arguments.Set(argument.Key(), argument.Value());
        }
    }

    Json written = source.Tree;
    // A state machine has parameters of another kind, so only objects take them.
    if (HoldsObjects(folder)) {
        written.Remove("parameters");
        // Done before Apply, so a "with" inside this file can pass its own arguments on to a base.
        Substitute(written, arguments);
        // Without a name of its own the object is called after its file, "Lamp" for
        // "templates/ui/Lamp.json", and not after its base.
        if (!written.Find("name")) written.Set("name", std::filesystem::path(source.File).stem().string());
    }

    const ReadContext context{.Source = source.File};
    Json expanded = Json::Object();
    _expanding.push_back(&source.Tree);
    Apply(expanded, Reader(written, context), folder);
    // Taken off again, so that siblings can extend the same template.
    _expanding.pop_back();
    return expanded;
}

void Inheritance::Apply(Json& target, const Reader& node, std::string_view folder) {
    const size_t keys = node.ObjectSize();
    if (node.Has("extends")) {
        const std::string& base = node.At("extends").Text();
        // Objects extend templates, or the models that templates dress.
        std::string_view baseFolder = HoldsObjects(folder) ? TemplateFolder : folder;
        if (HoldsObjects(folder) && !_assets.Has(baseFolder, base) && _assets.Has(ModelFolder, base))
            baseFolder = ModelFolder;
        if (!_assets.Has(baseFolder, base)) node.At("extends").Fail(fmt::format("no \"{}\" in {}", base, baseFolder));
        // Replaces the target as a whole: an inherited child or overridden object that is given
        // "extends" loses what it had before.
        target = Expand(baseFolder, base, &node);
    } else if (node.Has("with")) {
        node.At("with").Fail("needs \"extends\" beside it");
    }

    Json plain = Json::Object();
    for (size_t index = 0; index < keys; ++index) {
        const std::string& key = node.Value().Keys()[index];
        const bool aboutObjects = HoldsObjects(folder) && (key == "children" || key == "overrides");
        if (key != "extends" && key != "with" && !aboutObjects) plain.Set(key, node.Value().Items()[index]);
    }
    // The keys left out of the merge are handled apart, as children are matched by name.
    target.Merge(plain);
    if (!HoldsObjects(folder)) return;

    if (node.Has("children")) ApplyChildren(target, node.At("children"));
    // Overrides come last, so they can reach both inherited children and those just added.
    if (node.Has("overrides")) {
        const Reader overrides = node.At("overrides");
        for (size_t index = 0; index < overrides.ObjectSize(); ++index) ApplyOverride(target, overrides.At(index));
    }
}

void Inheritance::ApplyChildren(Json& target, const Reader& children) {
    Json& list = target.Find("children") ? *target.Find("children") : target.Set("children", Json::Array());
    // Only inherited children are matched by name; two new ones with the same name both stay.
    const size_t inherited = list.Size();
    for (size_t index = 0; index < children.ArraySize(); ++index) {
        const Reader child = children.At(index);
        const Json& name = child.Value().Get("name");
        // Found anew for each child, since adding to the list may move its items.
        const auto end = list.Items().begin() + static_cast<std::ptrdiff_t>(inherited);
        const auto same = std::find_if(list.Items().begin(), end,
                                       [&](const Json& other) { return name.IsText() && other.Get("name") == name; });
        // A namesake is changed in place and keeps its position; a child without a name is always
        // added.
        Apply(same != end ? *same : list.Add(Json::Object()), child, TemplateFolder);
    }
}

void Inheritance::ApplyOverride(Json& target, const Reader& change) {
    Place place;
    Json* node = &target;
    for (std::string_view rest = change.Key();;) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        // Each step may skip levels: "Arm/Hand" finds the first Arm below the target, then the
        // first Hand at any depth below that Arm.
        place = FindDescendant(*node, name);
        if (!place.Siblings) change.Fail(fmt::format("no object \"{}\" to override", name));
        node = &place.Node();
        if (name.size() == rest.size()) break;
        rest.remove_prefix(name.size() + 1);
    }

    // Null removes the object together with everything below it.
    if (change.Value().IsNull()) {
        place.Siblings->Items().erase(place.Siblings->Items().begin() + static_cast<std::ptrdiff_t>(place.Index));
        return;
    }
    // Copied first, because "extends" in the change would bring in the name of the base; an object
    // keeps its name unless the change gives one.
    const Json name = node->Get("name");
    Apply(*node, change, TemplateFolder);
    if (!change.Has("name")) node->Set("name", name);
}

}  // namespace Platform
