#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Stream.h"
#include "records/Namespaces.h"

namespace Game::Services {

/// Models by id, in the order they were added. Heroes and items are kept in these.
template <class T>
class DataModelsContainer {
public:
    using Model = std::shared_ptr<T>;

    const std::vector<Model>& List() const { return _dataModels; }
    const Stream<Model>& OnAdd() const { return _onAdd; }
    const Stream<Model>& OnRemove() const { return _onRemove; }

    /// Ignored for an id already present.
    void Add(const std::string& id, Model model) {
        if (GetById(id)) return;
        _dataModels.push_back(model);
        _onAdd.Emit(model);
    }

    void Remove(std::string_view id) {
        const auto found = std::ranges::find_if(_dataModels, [&](const Model& model) { return model->Id() == id; });
        if (found == _dataModels.end()) return;
        Model removed = *found;
        _dataModels.erase(found);
        _onRemove.Emit(removed);
    }

    /// None for an empty id or one not present.
    Model GetById(std::string_view id) const {
        if (id.empty()) return nullptr;
        const auto found = std::ranges::find_if(_dataModels, [&](const Model& model) { return model->Id() == id; });
        return found == _dataModels.end() ? nullptr : *found;
    }

    /// Empties it without telling anyone.
    void Reset() { _dataModels.clear(); }

private:
    std::vector<Model> _dataModels;
    Stream<Model> _onAdd;
    Stream<Model> _onRemove;
};

}  // namespace Game::Services
