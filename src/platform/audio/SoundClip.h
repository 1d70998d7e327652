#pragma once

#include <memory>
#include <string_view>

namespace Platform {

class Arrangement;
class Reader;

/// A sound or a piece of music under `sounds/`; as a field it is an `Asset<SoundClip>`. Loading only checks the
/// recipe. The samples are made by an `AudioDevice`, when they are first to be heard.
class SoundClip {
public:
    static constexpr std::string_view AssetFolder = "sounds";

    /// In seconds, at pitch 1.
    float Length() const { return _length; }
    const std::shared_ptr<const Arrangement>& GetArrangement() const { return _arrangement; }

    void ReadFrom(const Reader& in);

private:
    std::shared_ptr<const Arrangement> _arrangement;
    float _length = 0;
};

}  // namespace Platform
