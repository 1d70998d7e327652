#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Platform {

class World;

/// Makes a world's sounds heard. The world plays them all the same without one.
class AudioDevice {
public:
    enum class Output {
        Speakers,  ///< The system's default output, followed when it changes. With none: one warning, then silence.
        Loopback,  ///< No hardware; `Record` hands out what would be heard.
    };

    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();

    /// Call once a frame. A clip is synthesised in the background when it is first played and joins in when ready.
    void Present(World& world);

    /// The next `frames` of a loopback device, as left and right samples in turn.
    std::vector<float> Record(size_t frames);

    /// Holds every voice where it is, as while the game is out of sight.
    void SetPaused(bool paused);

    /// Opens the output afresh, as happens by itself when the system's default output changes. What was playing goes
    /// on from where it has got to.
    void Reopen();

private:
    class Connection;
    class OutputWatch;

    Output _output;
    bool _paused = false;
    std::unique_ptr<Connection> _connection;
    std::unique_ptr<OutputWatch> _watch;
};

}  // namespace Platform
