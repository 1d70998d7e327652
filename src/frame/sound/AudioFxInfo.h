#pragma once

#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Fields.h"
#include "platform/core/RandomSource.h"
#include "records/Namespaces.h"

namespace Game::Sound {

/// Something that names the mixer group its sounds go to.
class IAudioMixerGroupSource {
public:
    virtual ~IAudioMixerGroupSource() = default;
    /// A group of the mixer by name; empty for none.
    virtual const std::string& Channel() const = 0;
    virtual void FixChannel(std::string newChannel) = 0;
};

}  // namespace Game::Sound

namespace Game::Common::ToolsExtensions {

/// A sound that an object makes: alternatives, one picked at random per play, and the group they go to.
class AudioFxInfo : public Sound::IAudioMixerGroupSource {
public:
    bool HasClips() const { return !_clips.empty(); }
    const std::string& Channel() const override { return _audioChannel; }
    void FixChannel(std::string newChannel) override { _audioChannel = std::move(newChannel); }
    /// None when there are no clips.
    Asset<SoundClip> GetClip(RandomSource& random) const {
        if (_clips.empty()) return {};
        return _clips[static_cast<size_t>(random.Below(static_cast<int>(_clips.size())))];
    }

private:
    std::string _audioChannel;
    std::vector<Asset<SoundClip>> _clips;

public:
    FIELDS(AudioFxInfo, (), _audioChannel, _clips);
};

}  // namespace Game::Common::ToolsExtensions
