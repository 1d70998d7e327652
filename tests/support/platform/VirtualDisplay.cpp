/*
 * Runs an Xvfb server for the life of an object and plays the user's input through xdotool. The
 * constructor learns the display's number over a pipe and puts it in `DISPLAY`, which programs
 * started later inherit. The destructor ends the server and puts the old value back. Since the
 * environment belongs to the whole process, displays that overlap must go in reverse order of
 * their making.
 */
#include "support/platform/VirtualDisplay.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/window/Window.h"
#include "support/platform/Programs.h"

namespace Testing {

std::optional<std::string> VirtualDisplay::Missing() {
    for (const auto& [program, package] : {std::pair{"Xvfb", "xvfb"}, std::pair{"xdotool", "xdotool"}}) {
        if (!IsInstalled(program)) return fmt::format("{} is not installed: apt-get install {}", program, package);
    }
    return std::nullopt;
}

VirtualDisplay::VirtualDisplay(glm::ivec2 size) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("Cannot make a pipe");
    // Xvfb picks a free display itself and writes its number once it takes connections.
    _server = StartProgram({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                            fmt::format("{}x{}x24", size.x, size.y), "-nolisten", "tcp",
                            // Else the server starts afresh whenever its last client has gone, and turns the next away.
                            "-noreset"},
                           {.KeepOpen = ready[1]});
    // With the test's own copy closed, the read below meets the end of the pipe if Xvfb exits
    // without writing, instead of waiting forever.
    close(ready[1]);
    std::string number;
    char letter;
    while (read(ready[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(ready[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");

    // Saved before it is overwritten; an unset variable stays nullopt, so that the destructor
    // unsets it again.
    if (const char* old = std::getenv("DISPLAY")) _oldDisplay = old;
    setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(_server, SIGTERM);
    // Reaps the server, so no zombie process is left and it has ended before `DISPLAY` changes
    // back.
    waitpid(_server, nullptr, 0);
    _oldDisplay ? setenv("DISPLAY", _oldDisplay->c_str(), 1) : unsetenv("DISPLAY");
}

std::string VirtualDisplay::Xdotool(const std::vector<std::string>& arguments) const {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("Cannot make a pipe");
    std::vector<std::string> line = {"xdotool"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const pid_t child = StartProgram(line, {.Output = output[1]});
    // The read loop ends only when every write end is closed, this one included.
    close(output[1]);
    std::string printed;
    char buffer[256];
    // Drained before waitpid: a child that fills the pipe would block on writing and never exit.
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, count);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(fmt::format("xdotool {} failed", fmt::join(arguments, " ")));
    }
    return printed;
}

void VirtualDisplay::MoveMouse(const Platform::Window& window, const std::string& windowId, glm::vec2 screenSize,
                               glm::vec2 point, std::vector<std::string> then) const {
    const glm::ivec2 pixels = window.PixelSize();
    const Platform::Letterbox box(pixels, screenSize);
    // Scales the point into the letterbox, still counting from the bottom; xdotool counts from the
    // top, hence the flip below. With a box of 400x800 at (0, 100) in a window 1000 high, point
    // (50, 100) of a 200x400 screen becomes (100, 300), sent as 100 and 699.
    const glm::vec2 fromBottom = glm::vec2(box.Corner) + point / screenSize * glm::vec2(box.Size);
    std::vector<std::string> line = {"mousemove", "--window", windowId, std::to_string(static_cast<int>(fromBottom.x)),
                                     std::to_string(pixels.y - 1 - static_cast<int>(fromBottom.y))};
    line.insert(line.end(), then.begin(), then.end());
    Xdotool(line);
}

}  // namespace Testing
