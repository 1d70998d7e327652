#include "platform/animation/AnimationClip.h"

#include "platform/animation/Words.h"
#include "platform/assets/Assets.h"

namespace Platform {
namespace {

constexpr std::array<std::string_view, ChannelCount> ChannelNames = {"x",  "y",  "z",  "rx",    "ry",    "rz",
                                                                     "sx", "sy", "sz", "shown", "alpha", "flash"};

std::vector<Channel> ChannelsNamed(std::string_view name, const Reader& place) {
    if (name == "s") return {Channel::ScaleX, Channel::ScaleY, Channel::ScaleZ};
    const auto found = std::ranges::find(ChannelNames, name);
    if (found == ChannelNames.end()) place.Fail(fmt::format("the channels are s {}", fmt::join(ChannelNames, " ")));
    return {static_cast<Channel>(found - ChannelNames.begin())};
}

void ReadTrack(const Reader& in, AnimationClip& clip) {
    const size_t dot = in.Key().rfind('.');
    const std::string joint(dot == std::string_view::npos ? "" : in.Key().substr(0, dot));
    const Curve keys =
        Words::Parsing(in, [&] { return Curve(in.Value().IsNumber() ? in.Value().ToText() : in.Text(), clip.Loop); });
    for (const Channel channel : ChannelsNamed(in.Key().substr(dot + 1), in)) {
        std::erase_if(clip.Tracks, [&](const auto& track) { return track.Joint == joint && track.Moves == channel; });
        clip.Tracks.push_back({joint, channel, keys});
    }
}

AnimationClip::Event ReadEvent(const Reader& in) {
    const auto words = Words::Split(in.Text());
    if (words.size() < 2 || words.size() > 3) in.Fail("expected a time, a name and perhaps an argument");
    const float progress = Words::Parsing(in, [&] { return Words::Number(words[0]); });
    if (progress < 0 || progress > 1) in.Fail("an event's time is a share of the clip, from 0 to 1");
    return {progress, std::string(words[1]), std::string(words.size() > 2 ? words[2] : "")};
}

std::shared_ptr<const AnimationClip> ReadClip(const Reader& in, const ClipSet& known) {
    if (in.Value().IsText()) return known.Get(in.Text(), in);
    Words::RequireKeysAmong(in, {"like", "length", "loop", "keys", "events"});

    auto clip = std::make_shared<AnimationClip>();
    if (in.Has("like")) *clip = *known.Get(in.At("like").Text(), in.At("like"));
    Words::ReadIfPresent(in, "length", clip->Length);
    Words::ReadIfPresent(in, "loop", clip->Loop);
    if (clip->Length <= 0) in.At("length").Fail("must be above 0");
    Words::ForEach(in, "keys", [&](const Reader& track) { ReadTrack(track, *clip); });
    if (in.Has("events")) clip->Events.clear();
    Words::ForEach(in, "events", [&](const Reader& event) { clip->Events.push_back(ReadEvent(event)); });
    std::ranges::stable_sort(clip->Events, {}, &AnimationClip::Event::Progress);
    return clip;
}

}  // namespace

std::vector<size_t> AnimationClip::ListJoints(std::vector<std::string>& joints) const {
    std::vector<size_t> places;
    for (const Track& track : Tracks) {
        places.push_back(std::ranges::find(joints, track.Joint) - joints.begin());
        if (places.back() == joints.size()) joints.push_back(track.Joint);
    }
    return places;
}

void ClipSet::ReadFrom(const Reader& in) {
    Words::ForEach(in, "clipsFrom", [this](const Reader& address) {
        const auto shared = address.As<Asset<ClipSet>>();
        for (const auto& [name, clip] : shared->Clips) Clips[name] = clip;
    });
    // Swaps come last, so that a file can point an inherited name at a clip that it adds itself.
    for (const bool swaps : {false, true}) {
        Words::ForEach(in, "clips", [&](const Reader& clip) {
            if (clip.Value().IsText() == swaps) Clips[std::string(clip.Key())] = ReadClip(clip, *this);
        });
    }
}

const std::shared_ptr<const AnimationClip>& ClipSet::Get(std::string_view name, const Reader& place) const {
    const auto found = Clips.find(name);
    if (found == Clips.end()) place.Fail(fmt::format("no clip \"{}\"", name));
    return found->second;
}

}  // namespace Platform
