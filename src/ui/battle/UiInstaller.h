#pragma once

#include "platform/assets/Asset.h"
#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Game {

/// The battle interface's installer, on a mission scene's root: the reader of the finger that the overlay's touch
/// targets (the move stick) listen to, and, when it names their templates and root, the health bars over the units.
class UiInstaller final : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(UiInstaller, (Installer), _enemyBarTemplate, _heroBarTemplate, _healthBarRoot);

private:
    TemplateRef _enemyBarTemplate;
    TemplateRef _heroBarTemplate;
    Object* _healthBarRoot = nullptr;
};

}  // namespace Game
